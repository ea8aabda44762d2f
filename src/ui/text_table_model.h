#pragma once
#include "writers/page_layout.h"

#include <QAbstractTableModel>

namespace ui {

// A table of texts for a view: the statistics, excursions and gaps of the
// analysis page, however many rows a range gives.
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(const writers::Table& table);
    const writers::Table& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    writers::Table table_;
};

}  // namespace ui
