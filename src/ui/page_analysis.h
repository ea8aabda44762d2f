#pragma once
#include "analysis_page/chain_watch.h"
#include "analysis_page/quick_range.h"
#include "analysis_page/range_sensors.h"
#include "analysis_page/range_study.h"
#include "archive/entries.h"
#include "writers/report_input.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThread;

namespace ui {

class AnalysisChart;
class FormLogic;
class TextTableModel;

// "数据分析": a logger's records from the archive over a range, as a chart,
// statistics, excursions and gaps of the points picked, with the points'
// captions, units and limits kept per logger, and the exports of the range;
// the sensors of each point over the range (a change marked on the chart)
// and the state of the archive's hash chain, checked off the event loop.
class AnalysisPage : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisPage(FormLogic& form, QWidget* parent = nullptr);
    ~AnalysisPage() override;

    AnalysisChart* chart() const { return chart_; }
    const analysis_page::RangeStudy& study() const { return study_; }
    const analysis_page::RangeSensors& sensors() const { return sensors_; }
    // Each shown point's sensors with their calibrations over the range.
    const QVector<calibration::PointCalibration>& calibrations() const { return calibrations_; }
    const analysis_page::ChainWatch& chainWatch() const { return chain_; }

    // Reads the loggers and the range picked again: now when the page is
    // shown, else when it is shown next.
    void refresh();

signals:
    // After each export, with the file and whether it was written.
    void exportFinished(const QString& path, bool written);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildChoices();
    QWidget* buildPoints();
    QWidget* buildChart();
    QWidget* buildTables();
    QWidget* buildExports();

    void loadLoggers();
    void showLoggers(const archive::Archive& store);
    void loggerPicked();
    void quickRangePicked();
    void showRange();
    void load(const analysis::TimeWindow& window);
    void fillPoints();
    void pointEdited(int row, int column);
    // The hysteresis and warning band of the point of the list's current row.
    void showAlarmSetting();
    void alarmSettingEdited();
    int alarmSettingPoint() const;  // 0: no point picked
    void nameLogger();
    void scaleChanged();
    void activationEdited();
    void showCharts(bool keepWindow);
    void showStatistics();
    void showFigures(const analysis::Analysis& figures);
    void setStatus(const QString& text);
    void checkChain();
    void checkChainWhenDue();  // when the archive was opened, merged into or lengthened since the last check
    void showChainState(const analysis_page::ChainState& state);
    void readCalibrations(const archive::Archive& store);
    void correctionChosen();
    void openCalibrations();
    std::optional<archive::Logger> pickedLogger() const;
    analysis::TemperatureScale scale() const;

    // page_analysis_exports.cpp
    void exportCsv();
    void exportExcel();
    void exportReport();
    QString askFile(const QString& title, const QString& filter, const QString& suffix);
    // afterWritten: once the file is written, what else is to be done; its text is told with the export's.
    void runExport(const QString& path, std::function<bool(QString* error)> write,
                   std::function<QString()> afterWritten = {});

    FormLogic& form_;
    analysis_page::RangeStudy study_;
    writers::ReportInput input_;  // the shown points' recording and analysis
    analysis_page::RangeSensors sensors_;  // of the range's points
    QVector<archive::CalibrationRecord> calibrationRecords_;
    QVector<calibration::PointCalibration> calibrations_;
    analysis_page::ChainWatch chain_;
    bool chainDue_ = true;  // the archive was opened or merged into since the last check
    double activationKelvin_;
    bool stale_ = true;
    qint64 mergedLogger_ = 0;  // the logger of the latest merge, shown next
    bool filling_ = false;
    QThread* exporting_ = nullptr;

    QComboBox* loggers_;
    QLineEdit* loggerName_;
    QComboBox* quickRange_;
    QDateTimeEdit* from_;
    QDateTimeEdit* to_;
    QComboBox* scale_;
    QLineEdit* activation_;
    QCheckBox* corrected_;
    QTableWidget* points_;
    QWidget* pointsBox_;
    QLabel* alarmPoint_;
    QLineEdit* hysteresis_;
    QLineEdit* warningBand_;
    AnalysisChart* chart_;
    QLabel* readout_;
    TextTableModel* statistics_;
    TextTableModel* excursions_;
    TextTableModel* gaps_;
    QList<QPushButton*> exportButtons_;
    QLabel* status_;
    QLabel* chainState_;
};

}  // namespace ui
