#pragma once
#include "traffic/history_model.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QTableView;

namespace panel {
struct Context;
}
namespace traffic {
class History;
}

namespace ui {

// "通讯记录": the exchanges kept by the traffic history as a table, with the
// counters, an outcome filter, copying of rows, saving as CSV and clearing.
// Not modal. While it is hidden its model holds no rows and follows nothing.
class TrafficWindow : public QWidget {
    Q_OBJECT
public:
    TrafficWindow(traffic::History& history, panel::Context& ctx, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showCounters();
    void copyRows();
    void saveCsv();
    void followNewRows(const QModelIndex& parent, int first, int last);

    traffic::History& history_;
    panel::Context& ctx_;
    traffic::HistoryModel model_;
    QTableView* table_;
    QComboBox* filter_;
    QList<QLabel*> counters_;  // one a outcome, in the order of traffic::kOutcomes
    QLabel* total_;
    QLabel* rate_;
    QLabel* status_;
    QMetaObject::Connection countersFollow_;
    bool atBottom_ = true;
};

}  // namespace ui
