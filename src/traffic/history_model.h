#pragma once
#include "filter.h"

#include <QAbstractTableModel>
#include <QList>

namespace traffic {

class History;
struct Entry;

// The rows of a history that a filter accepts, oldest first, for a table
// view. While active the model follows the history exchange by exchange;
// while not (the window closed) it holds no rows and is not told of any
// exchange, and it takes the history's rows afresh when it is made active.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit HistoryModel(const History& history, QObject* parent = nullptr);

    void setActive(bool active);
    bool active() const { return active_; }
    void setFilter(const OutcomeFilter& filter);
    const OutcomeFilter& filter() const { return filter_; }

    const Entry& entryAt(int row) const;
    // The rows given, in table order, as tab-separated lines.
    QString rowsText(QList<int> rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void rebuild();
    void evicting(qint64 seq);
    void recorded(qint64 seq);

    const History& history_;
    OutcomeFilter filter_ = OutcomeFilter::all();
    QList<qint64> seqs_;  // the sequence numbers of the rows
    bool active_ = false;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace traffic
