// "导出CSV", "导出Excel" and "导出报告" of the analysis page: the range and
// the shown points, written off the event loop (a year of 64 points is 34
// million cells), each file replaced only once it is complete.
#include "page_analysis.h"

#include "form_logic.h"

#include "analysis_page/columns_recording.h"
#include "platform/dialogs.h"
#include "report/csv_writer.h"
#include "report/pdf_report.h"
#include "report/xlsx_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace ui {

namespace {

// "站号1_2025-03-01_2025-03-07": the logger and the days of the range.
QString SuggestedName(const report::ReportInput& input)
{
    const auto day = [](qint64 ms) { return analysis::WallDateTime(ms).date().toString(Qt::ISODate); };
    const QString logger = input.recording.logger.trimmed().isEmpty()
                               ? QStringLiteral("站号%1").arg(input.recording.station)
                               : input.recording.logger.trimmed();
    QString name = logger + u'_' + day(input.range.from) + u'_' + day(input.range.to);
    // Only what every file system takes in a name.
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.isSpace())
            c = u'_';
    return name;
}

}  // namespace

QString AnalysisPage::askFile(const QString& title, const QString& filter, const QString& suffix)
{
    if (input_.recording.series.isEmpty() || input_.recording.records() == 0) {
        form_.ctx.tell(QStringLiteral("所选范围内没有要导出的记录或测点。"));
        return {};
    }
    if (exporting_) {
        form_.ctx.tell(QStringLiteral("上一次导出尚未完成，请稍候。"));
        return {};
    }
    const QString folder = QDir(form_.ctx.programFolder).filePath(QStringLiteral("data"));
    const QString initial = QDir(QFileInfo(folder).isDir() ? folder : form_.ctx.programFolder)
                                .filePath(SuggestedName(input_) + u'.' + suffix);
    QString path = form_.ctx.dialogs.saveFile(title, filter, initial, true);
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += u'.' + suffix;
    return path;
}

void AnalysisPage::runExport(const QString& path, std::function<bool(QString* error)> write)
{
    for (QPushButton* button : exportButtons_)
        button->setEnabled(false);
    const QString shown = QDir::toNativeSeparators(path);
    setStatus(QStringLiteral("正在导出 %1 …").arg(shown));
    auto error = std::make_shared<QString>();
    auto written = std::make_shared<bool>(false);
    exporting_ = QThread::create([write = std::move(write), error, written] { *written = write(error.get()); });
    connect(exporting_, &QThread::finished, this, [this, path, shown, error, written] {
        exporting_->deleteLater();
        exporting_ = nullptr;
        for (QPushButton* button : exportButtons_)
            button->setEnabled(true);
        const QString told = *written ? QStringLiteral("已导出 %1。").arg(shown)
                                      : QStringLiteral("%1 未能导出：%2").arg(shown, *error);
        setStatus(told);
        form_.ctx.tell(told);
        emit exportFinished(path, *written);
    });
    exporting_->start();
}

void AnalysisPage::exportCsv()
{
    const QString path = askFile(QStringLiteral("导出CSV"), QStringLiteral("CSV 文件|*.csv"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    runExport(path, [path, recording = input_.recording, scale = input_.scale](QString* error) {
        return report::WriteCsvFile(path, recording, scale, error);
    });
}

void AnalysisPage::exportExcel()
{
    const QString path =
        askFile(QStringLiteral("导出Excel"), QStringLiteral("Excel 工作簿|*.xlsx"), QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    runExport(path, [path, recording = input_.recording, scale = input_.scale](QString* error) {
        return report::WriteXlsxFile(path, {recording}, scale, error);
    });
}

void AnalysisPage::exportReport()
{
    const QString path = askFile(QStringLiteral("导出报告"), QStringLiteral("PDF 报告|*.pdf"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    report::ReportInput input = input_;
    input.generatedAt = form_.ctx.clock.localNow();
    runExport(path, [path, input](QString* error) { return report::WritePdfReport(path, input, error); });
}

}  // namespace ui
