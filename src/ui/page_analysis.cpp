// "数据分析": the choices of logger, range and points, and what they show.
#include "page_analysis.h"

#include "calibration_dialog.h"
#include "analysis/coverage_text.h"
#include "analysis_page/calibration_book.h"

#include "analysis_chart.h"
#include "form_logic.h"
#include "pages.h"
#include "text_table_model.h"
#include "widgets.h"

#include "analysis/format.h"
#include "analysis/wall_time.h"
#include "analysis_page/alarm_entry.h"
#include "analysis_page/columns_recording.h"
#include "analysis_page/point_infos.h"
#include "analysis_page/setting_entry.h"
#include "analysis_page/statistics_rows.h"
#include "analysis_page/archive_sentences.h"
#include "writers/report_tables.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QDateTimeEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace ui {

using analysis::TimeWindow;
using analysis_page::QuickRange;

namespace {

// Columns of the point list.
enum PointColumn { kShown, kCaption, kUnit, kLower, kUpper, kDelay, kSensors, kPointColumns };

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Both ends of the range come from here, so they share one format, down to the second, and are
// told apart by object name alone.
QDateTimeEdit* TimeEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QDateTimeEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(kTimeFormat);
    edit->setCalendarPopup(true);
    return edit;
}

// The view does not take ownership of the model: the page is the model's parent, and the view
// merely shows it. Cells cannot be edited and whole rows are selected, since the tables hold
// worked-out results.
QTableView* TableView(const QString& name, TextTableModel* model, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The row height follows the font with 6 pixels to spare: a font 16 pixels high gives rows of
    // 22.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    return view;
}

}  // namespace

// Builds the widgets first and connects the outside signals afterwards, so that a handler finds
// the widgets it writes to. No records are read here; that waits for refresh() or showEvent(),
// through loadLoggers().
AnalysisPage::AnalysisPage(FormLogic& form, QWidget* parent)
    : QWidget(parent), form_(form), activationKelvin_(analysis::kDefaultActivationKelvin)
{
    setObjectName(QStringLiteral("pageAnalysis"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildChoices());

    auto* upper = new QSplitter(Qt::Horizontal, this);
    upper->setObjectName(QStringLiteral("splitAnalysisPoints"));
    upper->addWidget(buildPoints());
    upper->addWidget(buildChart());
    // Extra width goes to the chart while the point list keeps its own; fillPoints() widens the
    // list when its columns need it.
    upper->setStretchFactor(1, 1);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splitAnalysisTables"));
    split->addWidget(upper);
    split->addWidget(buildTables());
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    layout->addWidget(buildExports());

    // The logger is remembered before refresh(), because showLoggers() picks its entry by
    // mergedLogger_. On a hidden page refresh() just marks the page stale, and the remembered
    // logger waits until the page is next shown.
    connect(&form_.archive, &analysis_page::ArchiveKeeper::merged, this, [this](const archive::MergeResult& merged) {
        mergedLogger_ = merged.logger;
        chainDue_ = true;
        refresh();
    });
    // An audit entry or serial event of the window's own lengthens the chain
    // too: checked again now when the page is shown, else when it is next.
    connect(&form_.trail, &archive_feed::Keeper::kept, this, [this] {
        // With a stale page nothing is started here, since loadLoggers() checks the chain itself
        // once the records are shown.
        chainDue_ = true;
        if (isVisible() && !stale_)
            checkChainWhenDue();
    });
    connect(&chain_, &analysis_page::ChainWatch::changed, this, &AnalysisPage::showChainState);
    // The signal reports changes, so the state at the start is put on the label by hand.
    showChainState(chain_.state());
}

// Waits for an export still under way, so that it does not outlast the page; closing can therefore
// take as long as the rest of that export.
AnalysisPage::~AnalysisPage()
{
    if (exporting_)
        exporting_->wait();
}

// Lays out two rows, the logger and units above, the time range and chain state below. The entries
// are filled in before the connections at the end are made, so filling them starts no handler
// while the chart and tables do not exist yet.
QWidget* AnalysisPage::buildChoices()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    loggers_ = new QComboBox(box);
    loggers_->setObjectName(QStringLiteral("cboAnalysisLogger"));
    loggers_->setMinimumContentsLength(14);
    loggerName_ = MakeEdit(QStringLiteral("txtLoggerName"), box, false);
    loggerName_->setPlaceholderText(QCoreApplication::translate("ui", "记录仪名称"));
    // The field stops taking characters at the archive's own limit for a name, so a name too long
    // is held back while it is typed.
    loggerName_->setMaxLength(archive::kMaxNameLength);
    auto* name = MakeButton(QStringLiteral("cmdNameLogger"), QCoreApplication::translate("ui", "命名"), box);
    scale_ = new QComboBox(box);
    scale_->setObjectName(QStringLiteral("cboTemperatureScale"));
    // The order counts: scale() takes index 1 for Fahrenheit and anything else for Celsius.
    scale_->addItems({analysis::kCelsiusUnit, analysis::kFahrenheitUnit});
    activation_ = MakeEdit(QStringLiteral("txtActivationKelvin"), box);
    // Starts from the same constant as activationKelvin_, so the field and the value used in the
    // statistics agree before the first edit.
    activation_->setText(QString::number(analysis::kDefaultActivationKelvin, 'f', 0));
    activation_->setToolTip(QCoreApplication::translate("ui", "平均动力学温度 MKT 的 ΔH/R，单位开尔文"));
    activation_->setMaximumWidth(90);
    grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "记录仪"), box), 0, 0);
    grid->addWidget(loggers_, 0, 1);
    grid->addWidget(loggerName_, 0, 2);
    grid->addWidget(name, 0, 3);
    grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "温度单位"), box), 0, 5);
    grid->addWidget(scale_, 0, 6);
    grid->addWidget(MakeLabel(QStringLiteral("ΔH/R (K)"), box), 0, 7);
    grid->addWidget(activation_, 0, 8);
    corrected_ = new QCheckBox(QCoreApplication::translate("ui", "校准后"), box);
    corrected_->setObjectName(QStringLiteral("chkCorrectedValues"));
    corrected_->setToolTip(QCoreApplication::translate("ui", "按各传感器的校准记录修正后的数值；存档中的原始读数不变"));
    auto* calibrations = MakeButton(QStringLiteral("cmdCalibrations"), QCoreApplication::translate("ui", "校准记录…"), box);
    grid->addWidget(corrected_, 0, 9);
    grid->addWidget(calibrations, 0, 10);

    quickRange_ = new QComboBox(box);
    quickRange_->setObjectName(QStringLiteral("cboQuickRange"));
    for (QuickRange range : analysis_page::kQuickRanges)
        quickRange_->addItem(analysis_page::QuickRangeText(range), int(range));
    // Each entry carries its range's number as item data, which quickRangePicked() turns back into
    // a QuickRange, so the entries may be reordered freely.
    quickRange_->setToolTip(QCoreApplication::translate("ui", "最近的小时和天数从该记录仪的最后一条记录往前算"));
    from_ = TimeEdit(QStringLiteral("dtpRangeFrom"), box);
    to_ = TimeEdit(QStringLiteral("dtpRangeTo"), box);
    auto* show = MakeButton(QStringLiteral("cmdShowRange"), QCoreApplication::translate("ui", "显示"), box);
    grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "范围"), box), 1, 0);
    grid->addWidget(quickRange_, 1, 1);
    auto* times = new QHBoxLayout;
    times->addWidget(MakeLabel(QCoreApplication::translate("ui", "从"), box));
    times->addWidget(from_);
    times->addWidget(MakeLabel(QCoreApplication::translate("ui", "至"), box));
    times->addWidget(to_);
    times->addWidget(show);
    times->addSpacing(16);
    // The chain's state in the room the row leaves; a long finding is whole in its tooltip.
    chainState_ = MakeLabel({}, box, QStringLiteral("lblChainState"));
    // Ignored keeps a long text from widening the row and with it the page; the label takes the
    // width that is left, at least 120 pixels.
    chainState_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    chainState_->setMinimumWidth(120);
    times->addWidget(chainState_, 1);
    auto* checkAgain = MakeButton(QStringLiteral("cmdCheckChain"), QCoreApplication::translate("ui", "重新校验"), box);
    checkAgain->setToolTip(QCoreApplication::translate("ui", "重新计算存档的哈希链，核对记录和条目未被改动"));
    times->addWidget(checkAgain);
    // Starts in column 2 and spans nine, so it ends under column 10, the calibration button.
    // Column 4 holds no widget of its own in the upper row and takes the stretch, which pushes the
    // units to the right.
    grid->addLayout(times, 1, 2, 1, 9);
    grid->setColumnStretch(4, 1);

    // activated and not currentIndexChanged: showLoggers() clears and refills this box, and no
    // load may start from the half-filled list. It calls loggerPicked() itself when the list is
    // complete.
    connect(loggers_, &QComboBox::activated, this, &AnalysisPage::loggerPicked);
    connect(name, &QPushButton::clicked, this, &AnalysisPage::nameLogger);
    connect(quickRange_, &QComboBox::activated, this, &AnalysisPage::quickRangePicked);
    connect(show, &QPushButton::clicked, this, &AnalysisPage::showRange);
    connect(checkAgain, &QPushButton::clicked, this, &AnalysisPage::checkChain);
    connect(scale_, &QComboBox::currentIndexChanged, this, &AnalysisPage::scaleChanged);
    connect(activation_, &QLineEdit::editingFinished, this, &AnalysisPage::activationEdited);
    connect(corrected_, &QCheckBox::toggled, this, &AnalysisPage::correctionChosen);
    connect(calibrations, &QPushButton::clicked, this, &AnalysisPage::openCalibrations);
    return box;
}

// Returns the box around the table, not the table. The splitter it is added to becomes its parent,
// and fillPoints() goes through that parent to set the widths.
QWidget* AnalysisPage::buildPoints()
{
    points_ = new QTableWidget(0, kPointColumns, this);
    points_->setObjectName(QStringLiteral("tblAnalysisPoints"));
    points_->setHorizontalHeaderLabels({QCoreApplication::translate("ui", "测点"), QCoreApplication::translate("ui", "名称"), QCoreApplication::translate("ui", "单位"),
                                        QCoreApplication::translate("ui", "下限"), QCoreApplication::translate("ui", "上限"),
                                        QCoreApplication::translate("ui", "延时(分)"), QCoreApplication::translate("ui", "传感器序列号")});
    points_->horizontalHeaderItem(kLower)->setToolTip(QCoreApplication::translate("ui", "按所选温度单位；空为不设"));
    points_->horizontalHeaderItem(kUpper)->setToolTip(QCoreApplication::translate("ui", "按所选温度单位；空为不设"));
    points_->horizontalHeaderItem(kDelay)->setToolTip(QCoreApplication::translate("ui", "短于延时的超限列出，但不计为报警"));
    points_->horizontalHeaderItem(kSensors)->setToolTip(
        QCoreApplication::translate("ui", "范围内在用的传感器，取自范围前后最近的序列号表读数；未确认：没有读数覆盖该范围"));
    points_->verticalHeader()->setVisible(false);
    points_->verticalHeader()->setDefaultSectionSize(points_->fontMetrics().height() + 6);
    points_->setMinimumWidth(120);
    // cellChanged also comes when the program sets a cell, which is why fillPoints() holds
    // filling_ while it writes and pointEdited() returns at once when that is set.
    connect(points_, &QTableWidget::cellChanged, this, &AnalysisPage::pointEdited);
    connect(points_, &QTableWidget::currentCellChanged, this, &AnalysisPage::showAlarmSetting);

    // Beside the limits: the hysteresis and warning band the monitor's
    // alarms use, for the point of the current row, in the point's own unit.
    pointsBox_ = new QWidget(this);
    auto* layout = new QVBoxLayout(pointsBox_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(points_, 1);
    auto* row = new QHBoxLayout;
    alarmPoint_ = new QLabel(pointsBox_);
    alarmPoint_->setObjectName(QStringLiteral("lblAlarmSettingPoint"));
    hysteresis_ = new QLineEdit(pointsBox_);
    hysteresis_->setObjectName(QStringLiteral("txtPointHysteresis"));
    hysteresis_->setToolTip(QCoreApplication::translate("ui", "报警在数值回到限值以内这么多之后才解除；按测点单位，空为不设"));
    warningBand_ = new QLineEdit(pointsBox_);
    warningBand_->setObjectName(QStringLiteral("txtPointWarningBand"));
    warningBand_->setToolTip(QCoreApplication::translate("ui", "在每个限值以内这么宽处先发预警；按测点单位，空为不设"));
    row->addWidget(alarmPoint_);
    row->addWidget(new QLabel(QCoreApplication::translate("ui", "回差"), pointsBox_));
    row->addWidget(hysteresis_);
    row->addWidget(new QLabel(QCoreApplication::translate("ui", "预警带"), pointsBox_));
    row->addWidget(warningBand_);
    layout->addLayout(row);
    connect(hysteresis_, &QLineEdit::editingFinished, this, &AnalysisPage::alarmSettingEdited);
    connect(warningBand_, &QLineEdit::editingFinished, this, &AnalysisPage::alarmSettingEdited);
    // No row is current yet, so this leaves both fields empty and disabled until a point is
    // picked.
    showAlarmSetting();
    return pointsBox_;
}

// The chart reports the text for the readout by signal, so the label needs no code in the page;
// the reset button likewise goes straight to the chart.
QWidget* AnalysisPage::buildChart()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    chart_ = new AnalysisChart(box);
    chart_->setObjectName(QStringLiteral("chartAnalysis"));
    chart_->setMinimumSize(200, 150);
    layout->addWidget(chart_, 1);
    auto* row = new QHBoxLayout;
    readout_ = MakeLabel({}, box, QStringLiteral("lblChartReadout"));
    auto* reset = MakeButton(QStringLiteral("cmdChartReset"), QCoreApplication::translate("ui", "复位"), box);
    reset->setToolTip(QCoreApplication::translate("ui", "显示整个范围"));
    row->addWidget(readout_, 1);
    row->addWidget(reset);
    layout->addLayout(row);
    connect(chart_, &AnalysisChart::readout, readout_, &QLabel::setText);
    connect(reset, &QPushButton::clicked, chart_, &AnalysisChart::reset);
    return box;
}

// The models are made once and kept as members. showFigures() replaces their contents, so the
// views and their settings survive each new range.
QWidget* AnalysisPage::buildTables()
{
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabAnalysisTables"));
    statistics_ = new TextTableModel(this);
    excursions_ = new TextTableModel(this);
    gaps_ = new TextTableModel(this);
    tabs->addTab(TableView(QStringLiteral("tblStatistics"), statistics_, tabs), QCoreApplication::translate("ui", "统计"));
    tabs->addTab(TableView(QStringLiteral("tblExcursions"), excursions_, tabs), QCoreApplication::translate("ui", "超限"));
    tabs->addTab(TableView(QStringLiteral("tblGaps"), gaps_, tabs), QCoreApplication::translate("ui", "记录间断"));
    tabs->setMinimumHeight(80);
    return tabs;
}

// Each table entry pairs a button with a member function, so another export needs one more line
// here and its method. The buttons are also kept in exportButtons_, where other methods can reach
// them together.
QWidget* AnalysisPage::buildExports()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        QString caption;
        void (AnalysisPage::*run)();
    } buttons[] = {
        {"cmdExportCsv", QCoreApplication::translate("ui", "导出CSV"), &AnalysisPage::exportCsv},
        {"cmdExportExcel", QCoreApplication::translate("ui", "导出Excel"), &AnalysisPage::exportExcel},
        {"cmdExportReport", QCoreApplication::translate("ui", "导出报告"), &AnalysisPage::exportReport},
    };
    for (const auto& b : buttons) {
        auto* button = MakeButton(QString::fromLatin1(b.name), b.caption, box);
        connect(button, &QPushButton::clicked, this, b.run);
        exportButtons_.append(button);
        row->addWidget(button);
    }
    status_ = MakeLabel({}, box, QStringLiteral("lblAnalysisStatus"));
    status_->setWordWrap(true);
    row->addWidget(status_, 1);
    return box;
}

// Marks the page out of date and reloads at once just when it can be seen. For a hidden page the
// work is put off to showEvent(), so several merges in a row cost one load.
void AnalysisPage::refresh()
{
    stale_ = true;
    if (isVisible())
        loadLoggers();
}

// A stale page loads its loggers, which ends with the chain check when one is due. Otherwise the
// records stand and a check that became due while the page was hidden is made up for.
void AnalysisPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_)
        loadLoggers();
    else
        checkChainWhenDue();
}

void AnalysisPage::setStatus(const QString& text) { status_->setText(text); }

// Starts a check whether or not one is due, as the button asks for. The watch is given the
// archive's address and options, and its findings come back through its changed signal to
// showChainState().
void AnalysisPage::checkChain()
{
    if (!form_.archive.archive()) {
        setStatus(analysis_page::ArchiveProblemText(form_.archive.openingProblem()));
        return;
    }
    chain_.check(form_.archive.address(), form_.archive.options());
}

void AnalysisPage::showChainState(const analysis_page::ChainState& state)
{
    chainState_->setText(analysis_page::ChainStateText(state));
    chainState_->setToolTip(analysis_page::ChainStateDetail(state));
    // Both a broken chain and a check that failed are shown in red. Any other stage clears the
    // style sheet, so the label returns to its normal colour after an earlier finding.
    const bool broken = state.stage == analysis_page::ChainState::Stage::Broken
                        || state.stage == analysis_page::ChainState::Stage::Failed;
    chainState_->setStyleSheet(broken ? QStringLiteral("color: #c00000;") : QString());
}

// Depends on the order of the two entries in buildChoices(); with nothing selected the index is -1
// and the answer is Celsius.
analysis::TemperatureScale AnalysisPage::scale() const
{
    return scale_->currentIndex() == 1 ? analysis::TemperatureScale::Fahrenheit : analysis::TemperatureScale::Celsius;
}

// Rebuilds the logger from the entry's data, a list of id, station and name in the order
// showLoggers() writes them. Both places have to change together. The second member of the result
// stays empty, so callers can rely on id, station and name alone.
std::optional<archive::Logger> AnalysisPage::pickedLogger() const
{
    if (loggers_->currentIndex() < 0)
        return std::nullopt;
    const QVariantList entry = loggers_->currentData().toList();
    // An entry without the full list counts as no logger, which keeps the indexing below in range.
    if (entry.size() < 3)
        return std::nullopt;
    return archive::Logger{entry[0].toLongLong(), {}, entry[1].toInt(), entry[2].toString()};
}

void AnalysisPage::loadLoggers()
{
    // Cleared before the archive is asked for, so a failure to open is reported once and not tried
    // again at each showing; the next refresh() sets it again.
    stale_ = false;
    archive::Archive* store = form_.archive.archive();
    if (!store) {
        setStatus(analysis_page::ArchiveProblemText(form_.archive.openingProblem()));
        return;
    }
    showLoggers(*store);
    // Checked once the range is read, so that the check's reading of the
    // whole archive does not slow the page's own.
    checkChainWhenDue();
}

// The flag gathers whatever made a check due since the last one, so several merges or audit
// entries lead to a single check. It is cleared before the check starts, and an entry kept later
// sets it anew.
void AnalysisPage::checkChainWhenDue()
{
    if (!chainDue_)
        return;
    chainDue_ = false;
    checkChain();
}

void AnalysisPage::showLoggers(const archive::Archive& store)
{
    const archive::Answer<QVector<archive::Logger>> loggers = store.loggers();
    // Leaves before the list is touched: the old entries stay, and mergedLogger_ keeps its wish
    // for the next attempt.
    if (!loggers.ok()) {
        setStatus(analysis_page::ArchiveRefusalText(loggers.problem, QCoreApplication::translate("ui", "记录仪未能读出")));
        return;
    }
    const std::optional<archive::Logger> before = pickedLogger();
    // Has to be settled before clear(), which drops the current entry. A logger just merged or
    // named wins over the one picked before: with mergedLogger_ 7 and 3 picked, 7 is wanted; at
    // the next reload mergedLogger_ is 0 and the entry then current is kept. 0 stands for no wish.
    const qint64 wanted = mergedLogger_ ? mergedLogger_ : before ? before->id : 0;
    mergedLogger_ = 0;
    loggers_->clear();
    int pick = 0;
    for (const archive::Logger& logger : loggers.value) {
        // Compared before the entry is added, so count() is the index it is about to get: with two
        // entries in the list the third gets 2. If no id matches, pick stays 0 and the first
        // logger is shown.
        if (logger.id == wanted)
            pick = loggers_->count();
        loggers_->addItem(analysis_page::LoggerTitle(logger), QVariantList{logger.id, logger.station, logger.name});
    }
    if (loggers.value.isEmpty()) {
        setStatus(QCoreApplication::translate("ui", "记录存档 %1 中还没有记录：一键读取或处理数据后，记录自动存入。")
                      .arg(QDir::toNativeSeparators(store.path())));
        return;
    }
    // setCurrentIndex does not emit activated, so the picked logger is loaded by the call that
    // follows.
    loggers_->setCurrentIndex(pick);
    loggerPicked();
}

// Puts the logger's name into the edit field and goes on to the quick range, which is worked out
// anew because its times depend on the logger's own records.
void AnalysisPage::loggerPicked()
{
    const std::optional<archive::Logger> logger = pickedLogger();
    loggerName_->setText(logger ? logger->name : QString());
    quickRangePicked();
}

// Turns the chosen quick range into times by way of what the archive holds for this logger, writes
// them into the two editors and loads them. The times in the editors are replaced, also when this
// is reached through a reload of the logger list.
void AnalysisPage::quickRangePicked()
{
    archive::Archive* store = form_.archive.archive();
    const std::optional<archive::Logger> logger = pickedLogger();
    if (!store || !logger)
        return;
    analysis_page::RangeFacts facts;
    const archive::Answer<archive::Archive::Span> span = store->span(logger->id);
    // A logger without records has no valid first time, and facts.records then stays unset, so
    // that RangeOf() is not handed a made-up window.
    if (span.ok() && span.value.first.isValid())
        facts.records = TimeWindow{analysis::WallMs(span.value.first), analysis::WallMs(span.value.last)};
    const archive::Answer<QVector<archive::MergeEntry>> merges = store->mergeLog(logger->id, 50);
    // Merges without a valid first time are passed over. The first entry that has one is taken, in
    // the order mergeLog() returns them, among the 50 asked for.
    for (const archive::MergeEntry& merge : merges.value)
        if (merge.first.isValid()) {
            facts.lastMerge = TimeWindow{analysis::WallMs(merge.first), analysis::WallMs(merge.last)};
            break;
        }
    const auto window =
        analysis_page::RangeOf(QuickRange(quickRange_->currentData().toInt()), facts);
    if (!window) {
        setStatus(QCoreApplication::translate("ui", "%1 在存档中没有记录。").arg(analysis_page::LoggerTitle(*logger)));
        return;
    }
    // Setting the editors starts no load, since showRange() hangs on its button; the load follows
    // explicitly.
    from_->setDateTime(analysis::WallDateTime(window->from));
    to_->setDateTime(analysis::WallDateTime(window->to));
    load(*window);
}

void AnalysisPage::showRange()
{
    const TimeWindow window{analysis::WallMs(from_->dateTime()), analysis::WallMs(to_->dateTime())};
    // Equal times pass and ask for a single moment; just a start after the end is refused, before
    // anything shown has changed.
    if (window.from > window.to) {
        form_.ctx.tell(QCoreApplication::translate("ui", "起始时间晚于结束时间，请重新选择范围。"));
        return;
    }
    load(window);
}

// The one path by which a range reaches the page: records first, then sensors, calibrations, the
// point list, chart, tables and at last the status line. The order matters, as each step reads
// members that an earlier one has set.
void AnalysisPage::load(const TimeWindow& window)
{
    archive::Archive* store = form_.archive.archive();
    const std::optional<archive::Logger> logger = pickedLogger();
    if (!store || !logger)
        return;
    const archive::Problem problem = study_.load(*store, *logger, window, form_.shared.SensorKind);
    // On a refusal the list, chart and tables are left showing what they showed before, and just
    // the status line changes.
    if (!problem.ok()) {
        setStatus(analysis_page::ArchiveRefusalText(problem, QCoreApplication::translate("ui", "记录未能读出")));
        return;
    }
    QVector<int> numbers;
    for (const analysis::PointInfo& point : study_.points())
        numbers.append(point.number);
    // Must come before readCalibrations(), which matches calibration records to points through
    // sensors_, and before fillPoints(), which shows the serials. A problem here does not stop the
    // load; it is added to the status line at the end.
    sensors_ = analysis_page::ReadRangeSensors(*store, logger->id, window, numbers);
    readCalibrations(*store);
    fillPoints();
    // The statistics are worked out while the chart is drawn, on a copy of
    // the shown points that shares their records and nothing else.
    analysis::AnalysisOptions options;
    options.activationKelvin = activationKelvin_;
    options.interval = study_.interval();
    options.range = window;
    // The capture is made on this thread, before the work starts, and the options go in by value,
    // so the worker touches neither study_ nor the page. The correction has been set by
    // readCalibrations() by then, so the figures match the values in the chart.
    QFuture<analysis::Analysis> figures = QtConcurrent::run(
        [shown = study_.shownRecording(), options] { return analysis::Analyse(shown, options); });
    // false drops the zoom of the earlier range, which need not lie within the new one.
    showCharts(false);
    // result() blocks until the worker is done, so from here on the chart and the tables belong to
    // the same range.
    showFigures(figures.result());
    const analysis::Recording& r = study_.recording();
    // With no records the first branch is taken, so first() and last() are not called on an empty
    // list. The four-argument and five-argument texts go into one arg() call, which fills the
    // markers in one pass, so a percent sign in a logger's title is not taken for a marker.
    QString told = r.records() == 0 ? QCoreApplication::translate("ui", "%1：所选范围内没有记录。").arg(analysis_page::LoggerTitle(*logger))
                                    : QCoreApplication::translate("ui", "%1：%2 条记录，%3 至 %4，记录间隔 %5")
                                          .arg(analysis_page::LoggerTitle(*logger), QString::number(r.records()),
                                               analysis::FormatWallTime(r.times.first()),
                                               analysis::FormatWallTime(r.times.last()),
                                               analysis::FormatDuration(study_.interval()));
    if (r.records() > 0)
        told += QCoreApplication::translate("ui", "；") + analysis::CoverageLines(study_.analyse(activationKelvin_).coverage).join(QCoreApplication::translate("ui", "；"));
    if (study_.corrected())
        told += QCoreApplication::translate("ui", "；数值为校准后");
    if (!sensors_.problem.ok())
        told += u' ' + analysis_page::ArchiveRefusalText(sensors_.problem, QCoreApplication::translate("ui", "传感器序列号未能读出"));
    setStatus(told);
}

void AnalysisPage::fillPoints()
{
    // Sized to the contents once the rows are in, not at every cell.
    filling_ = true;
    // No repainting while the rows are replaced. Resizing is set to Interactive next, so that
    // widths are worked out once by resizeColumnsToContents() below.
    points_->setUpdatesEnabled(false);
    points_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const QVector<analysis::PointInfo> points = study_.points();
    points_->setRowCount(int(points.size()));
    // Row n shows entry n of study_.points(). pointEdited() and alarmSettingPoint() index that
    // list by row, so sorting or filtering the table would break them.
    for (int row = 0; row < points.size(); ++row) {
        const analysis::PointInfo& point = points[row];
        const analysis_page::PointEntry entry = analysis_page::EntryOf(point, scale());
        auto* shown = new QTableWidgetItem(QString::number(point.number));
        // No editable flag: the number can be ticked but not typed over. The number is also kept
        // as user data, from which pointEdited() reads the ticked points.
        shown->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        shown->setCheckState(study_.shown().contains(point.number) ? Qt::Checked : Qt::Unchecked);
        shown->setData(Qt::UserRole, point.number);
        const archive::PointSensors* sensors = sensors_.of(point.number);
        shown->setToolTip(QCoreApplication::translate("ui", "传感器序列号：") + analysis_page::SensorsText(sensors) + u'\n'
                          + analysis_page::SensorsDetail(sensors));
        points_->setItem(row, kShown, shown);
        // In the order of the columns kCaption to kDelay, since the loop takes texts[column -
        // kCaption]: for kUpper, 4 - 1 = 3 gives entry.upper. A column added between them needs
        // its text at the same place.
        const QString texts[] = {entry.caption, entry.unit, entry.lower, entry.upper, entry.delayMinutes};
        for (int column = kCaption; column <= kDelay; ++column)
            points_->setItem(row, column, new QTableWidgetItem(texts[column - kCaption]));
        auto* serials = new QTableWidgetItem(analysis_page::SensorsText(sensors) +
                                             analysis_page::CalibrationMark(calibrations_, point.number));
        // Serials come from the archive's readings, so the cell can be selected but not edited;
        // pointEdited() ignores this column as well.
        serials->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        QString detail = analysis_page::SensorsDetail(sensors);
        if (const QString calibrated = analysis_page::CalibrationDetail(calibrations_, point.number); !calibrated.isEmpty())
            detail += u'\n' + calibrated;
        serials->setToolTip(detail);
        if (calibration::AnyNeedsAttention(calibrations_, point.number))
            serials->setForeground(QColor(180, 60, 0));
        points_->setItem(row, kSensors, serials);
    }
    // Every column as wide as its header and its cells, and the list widened
    // to show them all, up to half the page beside the chart (beyond, it
    // scrolls), so the sensors and their header are not cut off.
    points_->resizeColumnsToContents();
    // Room for both frame edges and for the scroll bar, whether or not it shows, so that its
    // appearing does not cover the last column.
    int width = 2 * points_->frameWidth() + points_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < points_->columnCount(); ++column)
        width += points_->columnWidth(column);
    if (auto* split = qobject_cast<QSplitter*>(pointsBox_->parentWidget())) {
        const QList<int> sizes = split->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        // With columns needing 700 pixels in a splitter of 1200, wanted is 600; a list 400 wide
        // then becomes 600 and the chart 600. A list already wider, perhaps dragged so by the
        // user, is left alone. Before the first layout total may be 0, and nothing is set.
        const int wanted = std::min(width, total / 2);
        if (total > 0 && sizes.value(0) < wanted)
            split->setSizes({wanted, total - wanted});
    }
    points_->setUpdatesEnabled(true);
    // Released after the last cell is written; from here on a changed cell counts as an edit by
    // the user.
    filling_ = false;
    showAlarmSetting();
}

// Gives the number of the point the alarm fields belong to, or 0 when there is none. A result
// other than 0 also tells the callers that the archive is open, and they use its pointer without
// asking again.
int AnalysisPage::alarmSettingPoint() const
{
    const int row = points_->currentRow();
    const QVector<analysis::PointInfo> points = study_.points();
    // The archive is asked last: asking opens it, and the page has none to open before a logger is shown.
    if (study_.logger().station == 0 || row < 0 || row >= points.size() || !form_.archive.archive())
        return 0;
    return points[row].number;
}

// Fills the two fields from the archive, or empties and disables them when no point is current.
// setText does not emit editingFinished, so showing a value does not save it again.
void AnalysisPage::showAlarmSetting()
{
    const int point = alarmSettingPoint();
    analysis_page::AlarmEntry entry;
    if (point != 0) {
        const auto kept = analysis_page::KeptAlarmSetting(*form_.archive.archive(), study_.logger().station, point);
        entry = analysis_page::AlarmEntryOf(kept.value);
    }
    alarmPoint_->setText(point != 0 ? QCoreApplication::translate("ui", "测点 %1 报警：").arg(point)
                                    : QCoreApplication::translate("ui", "报警："));
    for (QLineEdit* edit : {hysteresis_, warningBand_})
        edit->setEnabled(point != 0);
    hysteresis_->setText(entry.hysteresis);
    warningBand_->setText(entry.warningBand);
}

// Either field ends up here, and both are saved together, so the one not edited is written back
// with the text it shows.
void AnalysisPage::alarmSettingEdited()
{
    const int point = alarmSettingPoint();
    if (point == 0)
        return;
    const QString refused = analysis_page::SaveAlarmEntry(*form_.archive.archive(), study_.logger().station, point,
                                                          {hysteresis_->text(), warningBand_->text()});
    // The fields show what is kept: the new values, or the old ones after a refusal.
    showAlarmSetting();
    if (!refused.isEmpty())
        form_.ctx.tell(refused);
}

// Needs study_ loaded and sensors_ read for the same range, because records are matched to points
// by the serials in use. It leaves the marks for the list in calibrations_ and passes the
// correction to study_; drawing is up to the caller.
void AnalysisPage::readCalibrations(const archive::Archive& store)
{
    const archive::Answer<QVector<archive::CalibrationRecord>> records = store.calibrations();
    if (!records.ok())
        setStatus(analysis_page::ArchiveRefusalText(records.problem, QCoreApplication::translate("ui", "校准记录未能读出")));
    calibrationRecords_ = records.value;
    QVector<int> numbers;
    for (const analysis::PointInfo& point : study_.points())
        numbers.append(point.number);
    calibrations_ = calibration::PointCalibrations(numbers, sensors_.points, calibrationRecords_, study_.window());
    study_.setCorrection(corrected_->isChecked(), calibrationRecords_, sensors_.points);
}

// Works from the calibration records and sensors already read, so switching back and forth does
// not go to the archive. The chart keeps its zoom, which lets the same stretch be compared with
// and without correction.
void AnalysisPage::correctionChosen()
{
    study_.setCorrection(corrected_->isChecked(), calibrationRecords_, sensors_.points);
    showCharts(true);
    showStatistics();
}

void AnalysisPage::openCalibrations()
{
    archive::Archive* store = form_.archive.archive();
    if (!store) {
        form_.ctx.tell(QCoreApplication::translate("ui", "校准记录：") + analysis_page::ArchiveProblemText(form_.archive.openingProblem()));
        return;
    }
    // The serials in use in the loaded range, each listed once though a sensor may appear in
    // several spans or points. Spans without a sensor are left out.
    QStringList serials;
    for (const archive::PointSensors& point : sensors_.points)
        for (const archive::SensorSpan& span : point.spans)
            if (!span.empty() && !serials.contains(archive::SerialText(span.serial)))
                serials << archive::SerialText(span.serial);
    // The entry is made when the dialog asks for it, so its time is that of the change and not of
    // the dialog's opening.
    CalibrationDialog dialog(*store, form_.ctx.dialogs, serials, [this] {
        archive::AuditEntry entry;
        entry.at = form_.ctx.clock.localNow();
        entry.source = QStringLiteral("window");
        return entry;
    }, this);
    // The right is asked for through this callback when the dialog calls it, so the list can be
    // opened without asking here first.
    dialog.setAdmit([this] { return form_.shared.admits(accounts::Action::ChangeCalibration); });
    dialog.exec();
    // Nothing is worked out again after a mere look. After a change the records are read first, as
    // the marks in the list, the chart and the statistics are all drawn from them.
    if (dialog.changed()) {
        readCalibrations(*store);
        fillPoints();
        showCharts(true);
        showStatistics();
    }
}

// Takes a changed cell to the study, the archive and the display. A tick changes which points are
// shown and stays within the study; a text is checked for permission and content first, and on a
// refusal fillPoints() puts the kept values back.
void AnalysisPage::pointEdited(int row, int column)
{
    if (filling_ || column == kSensors)
        return;
    // A copy of the list, so the point referred to below stays valid after setPoint() has changed
    // the study.
    const QVector<analysis::PointInfo> points = study_.points();
    if (row < 0 || row >= points.size())
        return;
    if (column == kShown) {
        QVector<int> shown;
        // The whole column is gathered anew and not just the changed row, so the study's list
        // always matches the ticks.
        for (int r = 0; r < points_->rowCount(); ++r)
            if (points_->item(r, kShown)->checkState() == Qt::Checked)
                shown.append(points_->item(r, kShown)->data(Qt::UserRole).toInt());
        study_.setShown(shown);
        showCharts(true);
        showStatistics();
        return;
    }

    // A caption or unit is kept in the archive too; limits are an administrator's.
    const bool limit = column == kLower || column == kUpper || column == kDelay;
    if (!form_.shared.admits(limit ? accounts::Action::ChangeLimits : accounts::Action::Read)) {
        fillPoints();
        return;
    }
    const analysis::PointInfo& point = points[row];
    // A cell without an item reads as empty text, so a missing item is not dereferenced.
    const auto text = [&](int c) { return points_->item(row, c) ? points_->item(row, c)->text() : QString(); };
    const analysis_page::PointEntry entry{text(kCaption), text(kUnit), text(kLower), text(kUpper), text(kDelay)};
    const analysis::PointInfo byDefault = study_.defaultPoint(point.number);
    // The texts are read in the scale now selected, the same one fillPoints() wrote them in. The
    // row is checked as a whole, so a limit is judged together with the others beside it.
    const analysis_page::EntryCheck checked = analysis_page::CheckEntry(point, byDefault, entry, scale());
    if (!checked.point) {
        form_.ctx.tell(checked.refusal);
        fillPoints();
        return;
    }
    // The study takes the point before the archive does, so a setting that cannot be stored still
    // holds for what is shown, and the message says so. The list is refilled from the study and
    // shows the entry as it was understood.
    study_.setPoint(*checked.point);
    fillPoints();
    if (archive::Archive* store = form_.archive.archive()) {
        const archive::Problem kept =
            store->setPointSetting(study_.logger().id, analysis_page::SettingOf(*checked.point, byDefault));
        if (!kept.ok())
            form_.ctx.tell(analysis_page::ArchiveRefusalText(kept, QCoreApplication::translate("ui", "测点设置只用于本次显示，未能存入存档")));
    }
    showCharts(true);
    showStatistics();
}

void AnalysisPage::nameLogger()
{
    // The name is kept in the archive: a login first, once it has accounts.
    if (!form_.shared.admits(accounts::Action::Read))
        return;
    archive::Archive* store = form_.archive.archive();
    const std::optional<archive::Logger> logger = pickedLogger();
    if (!store || !logger) {
        form_.ctx.tell(QCoreApplication::translate("ui", "请先选择一台记录仪。"));
        return;
    }
    // Named by station, not by id. The id that comes back goes into mergedLogger_, so the reload
    // picks this logger again; the reload also goes through the quick range and loads that range
    // anew.
    const archive::Answer<qint64> named = store->setLoggerName(logger->station, loggerName_->text());
    if (!named.ok()) {
        form_.ctx.tell(analysis_page::ArchiveRefusalText(named.problem, QCoreApplication::translate("ui", "记录仪名称未保存")));
        return;
    }
    mergedLogger_ = named.value;
    loadLoggers();
}

// The records are not read again: the limits in the list are written in the new scale, the chart
// converts its own lines, and the tables are rebuilt.
void AnalysisPage::scaleChanged()
{
    fillPoints();
    chart_->setScale(scale());
    showStatistics();
}

void AnalysisPage::activationEdited()
{
    const analysis_page::ActivationCheck checked = analysis_page::CheckActivation(activation_->text());
    if (!checked.kelvin) {
        // A refused text is replaced by the value still in use, with up to ten significant digits:
        // 10000.5 comes back as 10000.5 and 10000 without decimals.
        activation_->setText(QString::number(activationKelvin_, 'g', 10));
        form_.ctx.tell(checked.refusal);
        return;
    }
    // editingFinished also comes when Return is pressed on an unchanged field; the statistics are
    // then not worked out again.
    if (*checked.kelvin == activationKelvin_)
        return;
    activationKelvin_ = *checked.kelvin;
    showStatistics();
}

void AnalysisPage::showCharts(bool keepWindow)
{
    QVector<AnalysisChart::Line> lines;
    // Lines follow the order of the recording's series, restricted to the ticked points. The third
    // value is the point's number less one, so it does not depend on the others shown: point 5
    // gets 4 even as the first line.
    for (const analysis::Series& series : study_.recording().series)
        if (study_.shown().contains(series.point.number))
            lines.append({series, nullptr, series.point.number - 1});
    // Prepared for the shown points together before the loop asks for them one by one.
    study_.prepareReducers(study_.shown());
    for (AnalysisChart::Line& line : lines)
        line.reducer = study_.reducer(line.series.point.number);
    chart_->setLines(lines, study_.recordWindow(), study_.interval(), scale(), keepWindow);
    QVector<AnalysisChart::Marker> markers;
    // A marker names its line by position in lines, not by point number: with points 2 and 5
    // shown, a change at point 5 gets k = 1. A change at a point that is not shown matches no line
    // and gets no marker.
    for (const analysis_page::SerialChange& change : sensors_.changes)
        for (int k = 0; k < lines.size(); ++k)
            if (lines[k].series.point.number == change.point)
                markers.append({k, change.at, analysis_page::SerialChangeLabel(change),
                                analysis_page::SerialChangeText(change)});
    if (!markers.isEmpty())
        chart_->setMarkers(markers);
}

// Works out the figures on the calling thread from the study as it stands, for changes that need
// no new records; load() has its own worker for this and calls showFigures() directly.
void AnalysisPage::showStatistics() { showFigures(study_.analyse(activationKelvin_)); }

void AnalysisPage::showFigures(const analysis::Analysis& figures)
{
    // Emptied first, so nothing of an earlier range remains, and filled in full before the tables
    // are built from it. Statistics, excursions and gaps therefore share one recording, scale and
    // correction.
    input_ = {};
    input_.recording = study_.shownRecording();
    input_.analysis = figures;
    input_.range = study_.window();
    input_.scale = scale();
    input_.corrected = study_.corrected();
    input_.correctedValues = study_.correctedValues();
    input_.valuesAsRead = study_.valuesAsRead();
    statistics_->setTable(analysis_page::StatisticsRows(input_.analysis, input_.scale));
    excursions_->setTable(writers::ExcursionTable(input_));
    gaps_->setTable(writers::GapTable(input_));
}

// Made without a parent; adding the page to the tab widget gives it its owner.
QWidget* BuildAnalysisPage(FormLogic& form) { return new AnalysisPage(form); }

}  // namespace ui
