/*
 * Shows the archive's alarms in a table that keeps itself up to date. ShowFor() finds or makes the
 * dialog of a parent window and gives it the callback that acknowledges an alarm. reload() opens
 * the archive, reads the alarms and rebuilds the rows; the timer, the refresh button, the checkbox
 * and a successful acknowledgement all lead to it. The id shown in column 0 ties a row to its
 * alarm, as acknowledgeSelected() reads it back from the cell.
 */
#include "alarm_list_dialog.h"

#include "alarm_acknowledging.h"
#include "form_logic.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {
namespace {

// In milliseconds: the list is read again every ten seconds.
constexpr int kReloadMs = 10000;

// Dividing by 10.0 keeps the fraction: 253 gives "25.3" and -5 gives "-0.5". No value gives an
// empty text, which is not the same as "0.0".
QString Tenths(const std::optional<int>& tenths)
{
    if (!tenths)
        return {};
    return QString::number(*tenths / 10.0, 'f', 1);
}

// An invalid time comes out as an empty text.
QString Local(const QDateTime& utc) { return utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

// A kind that is not listed is shown as the archive's own word, so a new one still appears. The
// table is built at each call, so the captions follow the translation installed at that moment.
QString AlarmListDialog::KindCaption(const QString& kind)
{
    const QHash<QString, QString> captions{
        {QStringLiteral("high"), QCoreApplication::translate("ui", "超上限")},
        {QStringLiteral("low"), QCoreApplication::translate("ui", "超下限")},
        {QStringLiteral("warning-high"), QCoreApplication::translate("ui", "接近上限（预警）")},
        {QStringLiteral("warning-low"), QCoreApplication::translate("ui", "接近下限（预警）")},
        {QStringLiteral("comm-lost"), QCoreApplication::translate("ui", "通讯中断")},
        {QStringLiteral("clock-drift"), QCoreApplication::translate("ui", "时钟偏差")},
        {QStringLiteral("archive-unwritable"), QCoreApplication::translate("ui", "存档无法写入")},
        {QStringLiteral("chain-broken"), QCoreApplication::translate("ui", "哈希链校验失败")},
        {QStringLiteral("data-gap"), QCoreApplication::translate("ui", "数据缺失")},
    };
    return captions.value(kind, kind);
}

// Falls back to the raw word as KindCaption() does. For display only: reload() decides by the raw
// state, so a translated caption cannot upset its count or colour.
QString AlarmListDialog::StateCaption(const QString& state)
{
    const QHash<QString, QString> captions{
        {QStringLiteral("normal"), QCoreApplication::translate("ui", "已恢复（未报警）")},
        {QStringLiteral("pending"), QCoreApplication::translate("ui", "延时中")},
        {QStringLiteral("active"), QCoreApplication::translate("ui", "报警中")},
        {QStringLiteral("acknowledged"), QCoreApplication::translate("ui", "已确认")},
        {QStringLiteral("cleared"), QCoreApplication::translate("ui", "已解除")},
    };
    return captions.value(state, state);
}

AlarmListDialog::AlarmListDialog(QString address, archive::Options options, QWidget* parent)
    : QDialog(parent), address_(std::move(address)), options_(std::move(options))
{
    // ShowFor() looks the dialog up by this very name; if the two differed, each call would make
    // another dialog.
    setObjectName(QStringLiteral("AlarmListDialog"));
    setWindowTitle(QCoreApplication::translate("ui", "报警列表"));
    resize(900, 420);
    activeOnly_ = new QCheckBox(QCoreApplication::translate("ui", "只显示报警中"), this);
    activeOnly_->setObjectName(QStringLiteral("chkActiveAlarmsOnly"));
    auto* refresh = new QPushButton(QCoreApplication::translate("ui", "刷新"), this);
    refresh->setObjectName(QStringLiteral("cmdReloadAlarms"));
    // The eight columns are tied by position to the labels below and to the cells in reload().
    // Column 0 has to stay the id, which acknowledgeSelected() reads, and column 4 the state,
    // which reload() colours.
    table_ = new QTableWidget(0, 8, this);
    table_->setObjectName(QStringLiteral("tblAlarms"));
    table_->setHorizontalHeaderLabels({QCoreApplication::translate("ui", "编号"), QCoreApplication::translate("ui", "记录仪"), QCoreApplication::translate("ui", "测点"),
                                       QCoreApplication::translate("ui", "类型"), QCoreApplication::translate("ui", "状态"), QCoreApplication::translate("ui", "开始时间"),
                                       QCoreApplication::translate("ui", "数值"), QCoreApplication::translate("ui", "确认")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    auto* acknowledge = new QPushButton(QCoreApplication::translate("ui::AlarmListDialog", "确认报警…"), this);
    acknowledge->setObjectName(QStringLiteral("cmdAcknowledgeAlarm"));
    // Nothing is selected yet; from here on the button follows the selection.
    acknowledge->setEnabled(false);
    connect(table_, &QTableWidget::itemSelectionChanged, acknowledge,
            [this, acknowledge] { acknowledge->setEnabled(!table_->selectedItems().isEmpty()); });
    connect(acknowledge, &QPushButton::clicked, this, &AlarmListDialog::acknowledgeSelected);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("lblAlarmListState"));
    auto* top = new QHBoxLayout;
    top->addWidget(activeOnly_);
    top->addStretch(1);
    top->addWidget(acknowledge);
    top->addWidget(refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(state_);
    timer_ = new QTimer(this);
    timer_->setInterval(kReloadMs);
    connect(timer_, &QTimer::timeout, this, &AlarmListDialog::reload);
    connect(refresh, &QPushButton::clicked, this, &AlarmListDialog::reload);
    connect(activeOnly_, &QCheckBox::toggled, this, &AlarmListDialog::reload);
    timer_->start();
    // Comes last, because reload() uses the checkbox, the table and the state label, which must
    // exist by then.
    reload();
}

AlarmListDialog* AlarmListDialog::ShowFor(FormLogic& form, QWidget* parent)
{
    // The parent must not be null. Only its direct children are searched, which gives one dialog
    // per parent; a closed dialog is merely hidden, so it is found again here, with the address
    // and options it was made with.
    auto* dialog = parent->findChild<AlarmListDialog*>(QStringLiteral("AlarmListDialog"), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new AlarmListDialog(form.archive.address(), form.archive.options(), parent);
    // Set at each call, so that a dialog found again uses the present form. The callback holds the
    // form by reference, so the form must live as long as the dialog can call it.
    dialog->setAcknowledge([&form](qint64 id) { return AcknowledgeAlarmFromWindow(form, id); });
    dialog->show();
    dialog->raise();
    // Brings a dialog found again up to date at once instead of at the timer's next turn.
    dialog->reload();
    return dialog;
}

void AlarmListDialog::acknowledgeSelected()
{
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    // Without a callback the dialog only shows alarms.
    if (selected.isEmpty() || !acknowledge_)
        return;
    // If several rows are selected, the row of the first selected item counts: one click
    // acknowledges one alarm.
    const QTableWidgetItem* idItem = table_->item(selected.first()->row(), 0);
    bool ok = false;
    // The id is copied out as a number before the callback runs, since a reload while its form is
    // open would delete the item. A missing cell or a text that is no number leaves ok false, and
    // nothing is acknowledged.
    const qint64 id = idItem ? idItem->text().toLongLong(&ok) : 0;
    if (ok && acknowledge_(id))
        reload();
}

void AlarmListDialog::reload()
{
    // Opened for this one reload and let go at its end, so nothing is held between reloads and a
    // failed opening is tried again at the next.
    archive::Opening opening = archive::Archive::openSource(address_, options_);
    if (!opening.archive) {
        state_->setText(QCoreApplication::translate("ui", "无法读取存档：%1").arg(opening.problem.message()));
        return;
    }
    const auto rows = opening.archive->alarms(activeOnly_->isChecked() ? archive::AlarmFilter::Active
                                                                      : archive::AlarmFilter::All);
    if (!rows.ok()) {
        state_->setText(QCoreApplication::translate("ui", "无法读取存档：%1").arg(rows.problem.message()));
        return;
    }
    // Cleared only after both the opening and the read have worked: on a failure the last rows
    // stay, with the reason in the state label.
    table_->setRowCount(0);
    int holding = 0;
    // Newest first: what needs the operator stands on top.
    for (auto it = rows.value.crbegin(); it != rows.value.crend(); ++it) {
        const archive::AlarmRow& row = *it;
        // Counts the state "active" alone: of three rows that are active, acknowledged and
        // cleared, the line below reports 3 in all and 1 holding.
        if (row.state == u"active")
            ++holding;
        // The row count before the insertion is the index of the new last row, so rows appear in
        // the order the loop visits them.
        const int r = table_->rowCount();
        table_->insertRow(r);
        // An alarm without a station is listed under the monitoring service, and point 0 gives an
        // empty cell. The last cell is filled only once the alarm is acknowledged.
        const QStringList cells{
            QString::number(row.id),
            row.station ? QString::number(*row.station) : QCoreApplication::translate("ui", "监控服务"),
            row.point ? QString::number(row.point) : QString(),
            KindCaption(row.kind),
            StateCaption(row.state),
            Local(row.since),
            Tenths(row.valueTenths),
            row.acknowledged() ? QCoreApplication::translate("ui", "%1 %2：%3").arg(row.ackUser, Local(row.ackAt), row.ackComment) : QString()};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 4 && row.state == u"active")
                item->setForeground(Qt::red);
            // Set on every cell of the row, so the detail shows wherever the pointer rests.
            if (!row.detail.isEmpty())
                item->setToolTip(row.detail);
            // The table takes ownership of the item and deletes it when the rows are cleared, so
            // no pointer to it may be kept across a reload.
            table_->setItem(r, c, item);
        }
    }
    state_->setText(QCoreApplication::translate("ui", "共 %1 条，报警中 %2 条（未确认）。确认：logger-tool alarm ack 编号 --comment 说明")
                        .arg(rows.value.size())
                        .arg(holding));
}

}  // namespace ui
