#pragma once
#include "archive/audit.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

namespace trail_view {

// The columns of the view, one per thing an entry records.
enum class Column { Time, UserHost, Site, Station, Kind, Target, OldValue, NewValue, Outcome, Detail, Source, Digest };
inline constexpr int kColumnCount = int(Column::Digest) + 1;

QString ColumnCaption(Column column);
// What a cell shows. The old value carries the time it was last read; the
// digest is shortened (its whole text is the cell's tip).
QString CellText(const archive::AuditEntry& entry, Column column);
// The whole text of a cell, for its tip.
QString CellTip(const archive::AuditEntry& entry, Column column);

inline constexpr int kShortDigest = 12;  // hex digits of the digest shown in the table

// The entries as a table; read only, as the trail is.
class TrailTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setEntries(QVector<archive::AuditEntry> entries);
    const QVector<archive::AuditEntry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<archive::AuditEntry> entries_;
};

}  // namespace trail_view
