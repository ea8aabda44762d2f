/*
 * Turns audit entries into the text of a read-only table. The model holds one vector of entries,
 * replaced whole by setEntries(); data() hands the entry and the column to CellText() for the cell
 * or to CellTip() for its tip. Rows follow the vector's order and columns the order of the Column
 * enum, since both are plain index casts: moving an enumerator moves its column.
 */
#include "trail_rows.h"

#include "trail_filter.h"

#include "archive/audit_words.h"

#include <QCoreApplication>

namespace trail_view {

namespace {

// An invalid time gives an empty text. A valid one is turned into the computer's time zone first,
// whatever zone the entry carries.
QString Local(const QDateTime& at) { return at.isValid() ? at.toLocalTime().toString(kTimeFormat) : QString(); }

}  // namespace

QString ColumnCaption(Column column)
{
    switch (column) {
    case Column::Time: return QCoreApplication::translate("trail_view", "时间");
    case Column::UserHost: return QCoreApplication::translate("trail_view", "用户@计算机");
    case Column::Site: return QCoreApplication::translate("trail_view", "地点");
    case Column::Station: return QCoreApplication::translate("trail_view", "站号");
    case Column::Kind: return QCoreApplication::translate("trail_view", "类型");
    case Column::Target: return QCoreApplication::translate("trail_view", "写入对象");
    case Column::OldValue: return QCoreApplication::translate("trail_view", "原值（上次读取）");
    case Column::NewValue: return QCoreApplication::translate("trail_view", "新值");
    case Column::Outcome: return QCoreApplication::translate("trail_view", "结果");
    case Column::Detail: return QCoreApplication::translate("trail_view", "详情");
    case Column::Source: return QCoreApplication::translate("trail_view", "来源");
    case Column::Digest: return QCoreApplication::translate("trail_view", "摘要");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new column gets no caption.
    return {};
}

QString CellText(const archive::AuditEntry& e, Column column)
{
    switch (column) {
    case Column::Time: return Local(e.at);
    case Column::UserHost: return e.user + u'@' + e.host;
    case Column::Site: return e.site;
    // A missing station leaves the cell empty instead of showing 0.
    case Column::Station: return e.station ? QString::number(*e.station) : QString();
    case Column::Kind: return KindCaption(e.kind);
    case Column::Target: return archive::AuditShown(e.target);
    case Column::OldValue:
        // What the tool last read there, never a value it assumed.
        if (!e.oldValue)
            return QStringLiteral("—");
        // Both texts go into one arg() call: a "%2" inside the old value is then kept as it is,
        // where chained calls would replace it.
        return e.oldValueReadAt.isValid() ? QCoreApplication::translate("trail_view", "%1（读于 %2）").arg(*e.oldValue, Local(e.oldValueReadAt))
                                          : *e.oldValue;
    case Column::NewValue: return archive::AuditShown(e.newValue);
    case Column::Outcome: return OutcomeCaption(e.outcome);
    case Column::Detail: return archive::AuditShown(e.detail);
    case Column::Source: return archive::AuditShown(e.source);
    // Cut only beyond 12 characters: a digest of 64 shows its first 12 and an ellipsis, one of
    // exactly 12 shows whole.
    case Column::Digest: return e.digest.size() > kShortDigest ? e.digest.left(kShortDigest) + QStringLiteral("…") : e.digest;
    }
    return {};
}

// Departs from CellText() in three columns: the digest is uncut, and kind and outcome give the
// archive's word in place of the translated caption.
QString CellTip(const archive::AuditEntry& e, Column column)
{
    switch (column) {
    case Column::Digest: return e.digest;
    case Column::Kind: return archive::KindWord(e.kind);
    case Column::Outcome: return archive::OutcomeWord(e.outcome);
    default: return CellText(e, column);
    }
}

void TrailTableModel::setEntries(QVector<archive::AuditEntry> entries)
{
    // The entries change between begin and end, so that attached views drop their old indexes and
    // ask for counts and cells again.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

// A valid parent is a cell, and the cells of a flat table have no children.
int TrailTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(entries_.size()); }

int TrailTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TrailTableModel::data(const QModelIndex& index, int role) const
{
    // Must stand before the lookup and the cast below: both rely on the index lying inside the
    // entries and the enum.
    if (!index.isValid() || index.row() >= entries_.size() || index.column() >= kColumnCount)
        return {};
    const archive::AuditEntry& e = entries_[index.row()];
    const Column column = Column(index.column());
    if (role == Qt::DisplayRole)
        return CellText(e, column);
    if (role == Qt::ToolTipRole)
        return CellTip(e, column);
    return {};
}

QVariant TrailTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < kColumnCount ? QVariant(ColumnCaption(Column(section))) : QVariant();
    // The entry's number, as the CSV and `logger-tool archive verify` name it.
    return section >= 0 && section < entries_.size() ? QVariant(entries_[section].id) : QVariant();
}

}  // namespace trail_view
