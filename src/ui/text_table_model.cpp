/*
 * Serves a stored copy of a table of texts to Qt's item views, read only. setTable replaces the
 * whole content inside a model reset, so views drop their old indexes and selection.
 */
#include "text_table_model.h"

namespace ui {

void TextTableModel::setTable(const writers::Table& table)
{
    beginResetModel();
    table_ = table;
    // The report's two-line cells read on one line in a table row.
    for (QString& title : table_.header)
        title.replace(u'\n', u' ');
    for (QStringList& row : table_.rows)
        for (QString& cell : row)
            cell.replace(u'\n', u' ');
    endResetModel();
}

// Views may ask for the children of a cell too; a flat table must answer 0 for a valid parent.
int TextTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(table_.rows.size()); }

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(table_.header.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= table_.rows.size())
        return {};
    const QStringList& row = table_.rows[index.row()];
    // Rows may be shorter than the header; their missing cells show as empty.
    if (role == Qt::DisplayRole)
        return index.column() < row.size() ? row[index.column()] : QString();
    // A column without an alignment entry falls back to the view's default.
    if (role == Qt::TextAlignmentRole && index.column() < table_.alignment.size())
        return QVariant::fromValue(table_.alignment[index.column()] | Qt::AlignVCenter);
    return {};
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < table_.header.size() ? table_.header[section] : QVariant();
}

}  // namespace ui
