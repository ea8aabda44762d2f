/*
 * Builds a window that lists the exchanges in a traffic::History, with counters above the table
 * and buttons to copy, save and clear. The table gets its rows from model_, which applies the
 * filter, while the counters are read straight from the history and so ignore it. Showing the
 * window activates the model and connects the counters to the recorded signal, and hiding it
 * undoes both. Copying and saving report to the status line, a failed save through the context
 * instead.
 */
#include "traffic_window.h"

#include "widgets.h"

#include "panel/context.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "writers/traffic_csv.h"
#include "traffic/history.h"
#include "traffic/row_text.h"

#include <QCoreApplication>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace ui {
namespace {

// objectNames of the counters, in the order of traffic::kOutcomes.
const char* const kCounterNames[] = {"lblTrafficComplete", "lblTrafficNoReply",   "lblTrafficCrcError",
                                     "lblTrafficException", "lblTrafficShort",     "lblTrafficStray",
                                     "lblTrafficMismatch",  "lblTrafficNotSent"};
// showCounters() pairs labels and outcomes by index, so a new outcome without a name here must
// stop the build.
static_assert(std::size(kCounterNames) == traffic::kOutcomeCount);

}  // namespace

// Qt::Window gives it a frame of its own even with a parent, which still owns it. history and ctx
// are kept as references and must outlive the window.
TrafficWindow::TrafficWindow(traffic::History& history, panel::Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), ctx_(ctx), model_(history)
{
    setObjectName(QStringLiteral("frmTraffic"));
    setWindowTitle(QCoreApplication::translate("ui", "通讯记录"));
    resize(Twips(15600), Twips(8400));

    auto* counters = new QHBoxLayout;
    total_ = MakeLabel({}, this, QStringLiteral("lblTrafficTotal"));
    counters->addWidget(total_);
    for (const char* name : kCounterNames) {
        counters_.append(MakeLabel({}, this, QString::fromLatin1(name)));
        counters->addWidget(counters_.last());
    }
    rate_ = MakeLabel({}, this, QStringLiteral("lblTrafficErrorRate"));
    counters->addWidget(rate_);
    counters->addStretch(1);

    filter_ = new QComboBox(this);
    filter_->setObjectName(QStringLiteral("cboTrafficFilter"));
    const QList<traffic::FilterChoice> choices = traffic::FilterChoices();
    for (const traffic::FilterChoice& choice : choices)
        filter_->addItem(choice.label);
    // Connected after the items are added, since the first addItem already changes the index and
    // would call setFilter during construction. The lambda keeps its own copy of choices, and
    // value() falls back to the first choice for an index of -1.
    connect(filter_, &QComboBox::currentIndexChanged, this,
            [this, choices](int index) { model_.setFilter(choices.value(index, choices.first()).filter); });
    auto* copy = MakeButton(QStringLiteral("cmdTrafficCopy"), QCoreApplication::translate("ui", "复制"), this);
    auto* save = MakeButton(QStringLiteral("cmdTrafficSave"), QCoreApplication::translate("ui", "保存CSV"), this);
    auto* clear = MakeButton(QStringLiteral("cmdTrafficClear"), QCoreApplication::translate("ui", "清除"), this);
    connect(copy, &QPushButton::clicked, this, &TrafficWindow::copyRows);
    connect(save, &QPushButton::clicked, this, &TrafficWindow::saveCsv);
    // The counters are connected to recorded alone, so after a clear they are refreshed by hand.
    // The old status text goes too, as it may speak of rows now gone.
    connect(clear, &QPushButton::clicked, this, [this] {
        history_.clear();
        status_->clear();
        showCounters();
    });
    auto* tools = new QHBoxLayout;
    tools->addWidget(MakeLabel(QCoreApplication::translate("ui", "结果"), this));
    tools->addWidget(filter_);
    tools->addStretch(1);
    tools->addWidget(copy);
    tools->addWidget(save);
    tools->addWidget(clear);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("trafficTable"));
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    // Set before the row height and column widths below, which are measured in this font.
    table_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    // The reply takes the width the others leave; a cell too narrow shows its whole text as a tip.
    const int widths[] = {24, 5, 7, 25, 0, 17, 9};  // characters a column
    const int em = table_->fontMetrics().horizontalAdvance(u'0');
    // widths needs an entry for each of the kColumnCount columns. With a digit 8 pixels wide the
    // first column gets 24 * 8 + 12 = 204 pixels.
    for (int c = 0; c < traffic::kColumnCount; ++c)
        table_->setColumnWidth(c, widths[c] * em + 12);
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->horizontalHeader()->setSectionResizeMode(int(traffic::Column::Reply), QHeaderView::Stretch);
    auto* copyKey = new QAction(table_);
    copyKey->setShortcut(QKeySequence::Copy);
    // Limits the shortcut to focus within the table; the action must also be added to the table,
    // or it never fires.
    copyKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyKey, &QAction::triggered, this, &TrafficWindow::copyRows);
    table_->addAction(copyKey);
    // New rows scroll into view while the operator is looking at the newest.
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { atBottom_ = value == table_->verticalScrollBar()->maximum(); });
    // Runs after the view's own handler, which setModel connected earlier, so the view knows the
    // new rows by then. A longer range alone sends no valueChanged, so atBottom_ still tells
    // whether the operator was at the end before they came.
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &TrafficWindow::followNewRows);

    status_ = MakeLabel({}, this, QStringLiteral("lblTrafficStatus"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(counters);
    layout->addLayout(tools);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    showCounters();
}

void TrafficWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    model_.setActive(true);
    // A second show without a hide between must not connect again, or each record would refresh
    // the counters twice.
    if (!countersFollow_)
        countersFollow_ = connect(&history_, &traffic::History::recorded, this, &TrafficWindow::showCounters);
    // Catches up with what was recorded while the window was hidden.
    showCounters();
    table_->scrollToBottom();
}

void TrafficWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    disconnect(countersFollow_);
    // An empty connection is what lets the next showEvent connect again.
    countersFollow_ = {};
    model_.setActive(false);
}

void TrafficWindow::showCounters()
{
    const traffic::Counters& c = history_.counters();
    total_->setText(QCoreApplication::translate("ui", "总数 %1").arg(c.total()));
    for (int i = 0; i < traffic::kOutcomeCount; ++i)
        counters_[i]->setText(
            QStringLiteral("%1 %2").arg(device::OutcomeWord(traffic::kOutcomes[i])).arg(c.count(traffic::kOutcomes[i])));
    // Without a value a dash is shown in place of the rate. The rate is a fraction: 0.025 shows as
    // "2.5%".
    const std::optional<double> rate = c.recentErrorRate();
    rate_->setText(rate ? QCoreApplication::translate("ui", "最近%1次错误率 %2% (%3/%4)")
                              .arg(traffic::Counters::kRecent)
                              .arg(*rate * 100, 0, 'f', 1)
                              .arg(c.recentErrors())
                              .arg(c.recentSent())
                        : QCoreApplication::translate("ui", "最近%1次错误率 —").arg(traffic::Counters::kRecent));
}

void TrafficWindow::followNewRows(const QModelIndex&, int, int)
{
    if (atBottom_)
        table_->scrollToBottom();
}

void TrafficWindow::copyRows()
{
    QList<int> rows;
    // The table uses model_ directly, without a proxy, so the view's row numbers go to rowsText()
    // as they are.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        status_->setText(QCoreApplication::translate("ui", "请先选中要复制的记录。"));
        return;
    }
    QGuiApplication::clipboard()->setText(model_.rowsText(rows));
    status_->setText(QCoreApplication::translate("ui", "已复制 %1 条记录。").arg(rows.size()));
}

void TrafficWindow::saveCsv()
{
    // The time, down to the second, keeps the names suggested for successive saves apart.
    const QString suggested = ctx_.path(
        QCoreApplication::translate("ui", "通讯记录_%1.csv").arg(ctx_.clock.localNow().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
    QString name = ctx_.dialogs.saveFile(QCoreApplication::translate("ui", "保存通讯记录"), QCoreApplication::translate("ui", "CSV 文件|*.csv"), suggested, true);
    if (name.isEmpty())
        return;
    if (!name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        name += QStringLiteral(".csv");
    // The export is made from the history with the current filter, whatever rows are selected.
    if (!ctx_.files.writeAll(name, writers::HistoryCsv(history_, model_.filter()))) {
        ctx_.tell(QCoreApplication::translate("ui", "通讯记录 %1 未能保存：%2").arg(QDir::toNativeSeparators(name), ctx_.files.lastError()));
        return;
    }
    status_->setText(QCoreApplication::translate("ui", "已保存 %1 条记录到 %2").arg(model_.rowCount()).arg(QDir::toNativeSeparators(name)));
}

}  // namespace ui
