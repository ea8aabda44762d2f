/*
 * Presents the filtered history as table rows by keeping a list of accepted sequence numbers and
 * reading the entries from the history on demand. Activating connects to the history's signals and
 * rebuilds the list; from then on an accepted exchange appends a row and an evicted one takes away
 * the first row. A new filter or a cleared history rebuilds the whole list. The history is held by
 * reference, so it must outlive the model's use of it.
 */
#include "history_model.h"

#include "history.h"
#include "row_text.h"

#include <algorithm>

namespace traffic {

HistoryModel::HistoryModel(const History& history, QObject* parent) : QAbstractTableModel(parent), history_(history) {}

void HistoryModel::setActive(bool active)
{
    // Without this early return a repeated activation would connect the signals twice and add each
    // new row twice.
    if (active == active_)
        return;
    active_ = active;
    if (active) {
        connections_ = {connect(&history_, &History::evicting, this, &HistoryModel::evicting),
                        connect(&history_, &History::recorded, this, &HistoryModel::recorded),
                        connect(&history_, &History::cleared, this, &HistoryModel::rebuild)};
    } else {
        for (const QMetaObject::Connection& c : std::as_const(connections_))
            disconnect(c);
        connections_.clear();
    }
    // Needed in both directions: when inactive, rebuild() only empties the rows.
    rebuild();
}

void HistoryModel::setFilter(const OutcomeFilter& filter)
{
    if (filter == filter_)
        return;
    filter_ = filter;
    rebuild();
}

void HistoryModel::rebuild()
{
    beginResetModel();
    seqs_.clear();
    if (active_)
        for (qint64 seq = history_.firstSeq(); seq < history_.endSeq(); ++seq)
            if (filter_.accepts(history_.entry(seq).outcome))
                seqs_.append(seq);
    endResetModel();
}

void HistoryModel::evicting(qint64 seq)
{
    // seqs_ ascends, so the oldest exchange can only be the first row; if the filter rejected it,
    // there is no row to remove.
    if (seqs_.isEmpty() || seqs_.first() != seq)
        return;
    beginRemoveRows({}, 0, 0);
    seqs_.removeFirst();
    endRemoveRows();
}

void HistoryModel::recorded(qint64 seq)
{
    if (!filter_.accepts(history_.entry(seq).outcome))
        return;
    const int row = int(seqs_.size());
    beginInsertRows({}, row, row);
    seqs_.append(seq);
    endInsertRows();
}

const Entry& HistoryModel::entryAt(int row) const { return history_.entry(seqs_.at(row)); }

QString HistoryModel::rowsText(QList<int> rows) const
{
    std::sort(rows.begin(), rows.end());
    // unique only drops neighbours, hence the sort before it: rows 5, 2, 5 become 2, 5.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<const Entry*> entries;
    for (int row : std::as_const(rows))
        if (row >= 0 && row < seqs_.size())
            entries.append(&entryAt(row));
    return RowsAsText(entries);
}

// The table is flat, so a valid parent has no rows beneath it.
int HistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(seqs_.size()); }

int HistoryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= seqs_.size() || index.column() >= kColumnCount)
        return {};
    const Column column = Column(index.column());
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && (column == Column::Request || column == Column::Reply)))
        return CellText(entryAt(index.row()), column);
    if (role == Qt::TextAlignmentRole && (column == Column::Station || column == Column::Duration))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return {};
    return ColumnTitle(Column(section));
}

}  // namespace traffic
