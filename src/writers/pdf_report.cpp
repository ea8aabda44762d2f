/*
 * Lays out the whole report as blocks, paints it page by page into a PDF in memory and puts the
 * finished bytes into the target file in one write. LayOut decides the order of the sections and
 * takes much of their wording and their tables from helpers. WritePdfReport owns the writer, the
 * layout and the file, and its steps depend on their order: page set-up, LayOut, paginate,
 * painting, write, commit. The writer is also the device the text is measured on, so measured and
 * painted sizes share one resolution.
 */
#include "pdf_report.h"
#include "platform/write_failure.h"

#include "setting_sources.h"

#include "analysis/format.h"
#include "analysis/coverage_text.h"
#include "calibration_input.h"
#include "chart_painter.h"
#include "first_page.h"
#include "page_layout.h"
#include "report_tables.h"
#include "sign_off_block.h"
#include "trail_tables.h"

#include <cerrno>
#include <QCoreApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace writers {

namespace {

using namespace analysis;

constexpr int kDotsPerInch = 300;
// Dots per millimetre, about 11.8: lengths are given in millimetres and multiplied by this to
// reach device pixels.
constexpr qreal kPerMm = kDotsPerInch / 25.4;
constexpr qreal kFooterMm = 8;
constexpr qreal kChartPlotMm = 85;
constexpr qreal kChartPlotPerUnitMm = 60;

// The sections in order; each one a heading and its content.
void LayOut(PageLayout& layout, const ReportInput& input, QPaintDevice* device)
{
    const QFont title = ReportFont(16, true);
    const QFont heading = ReportFont(11, true);
    const QFont body = ReportFont(9);
    const QFont cell = ReportFont(6.5);
    const QFont headerCell = ReportFont(6.5, true);
    const Analysis& a = input.analysis;
    const TimeWindow range = ShownRange(input);

    AddText(layout, QCoreApplication::translate("writers", "记录数据分析报告"), title, device, 3 * kPerMm);
    if (const std::optional<QString> warning = CoverageWarning(input))
        AddText(layout, *warning, heading, device, 2 * kPerMm);
    QStringList facts = IdentityLines(input);
    facts += {
        QCoreApplication::translate("writers", "时间范围：") + FormatWallTime(range.from) + QCoreApplication::translate("writers", " 至 ") + FormatWallTime(range.to),
        QCoreApplication::translate("writers", "记录条数：%1").arg(a.records),
        QCoreApplication::translate("writers", "记录间隔：") + (a.interval > 0 ? FormatDuration(a.interval) : QStringLiteral("—")),
        QCoreApplication::translate("writers", "生成时间：") + input.generatedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        QCoreApplication::translate("writers", "温度单位：") +
            (input.scale == TemperatureScale::Fahrenheit ? kFahrenheitUnit : kCelsiusUnit) +
            QCoreApplication::translate("writers", "　平均动力学温度 (MKT) ΔH/R = ") + FormatFixed(a.activationKelvin, 0) + QStringLiteral(" K"),
    };
    facts += TimeBaseLines(input);
    facts << ValuesLine(input);
    facts += CalibrationWarnings(input);
    facts += CoverageLines(a.coverage);
    for (const QString& fact : facts)
        AddText(layout, fact, body, device, 0.8 * kPerMm);
    layout.addSpace(3 * kPerMm);

    // The heading is kept with what follows it: a line of text, a chart, or a table header that is
    // itself kept with its first row. The space before it vanishes where the heading opens a page.
    const auto section = [&](const QString& name) {
        layout.addSpace(2 * kPerMm);
        AddText(layout, name, heading, device, 1.5 * kPerMm, true);
    };
    // An empty table becomes the word 无, so that a section with nothing to list says so instead of
    // showing a bare header.
    const auto tableOrNone = [&](const Table& table) {
        if (table.rows.isEmpty())
            AddText(layout, QCoreApplication::translate("writers", "无"), body, device, 0);
        else
            AddTable(layout, table, cell, headerCell, device, kPerMm);
        layout.addSpace(4 * kPerMm);
    };

    section(QCoreApplication::translate("writers", "结论（各测点记录与其限值的比较）"));
    for (const QString& line : ConclusionLines(input))
        AddText(layout, line, body, device, 0.8 * kPerMm);
    layout.addSpace(2 * kPerMm);

    // A chart per unit shown, so a humidity point does not flatten the temperatures.
    QVector<ChartInput> charts;
    QStringList units;
    const QVector<Series>& shown = input.recording.series;
    // units and charts grow together, so a unit's index is also its chart's. With a temperature, a
    // humidity and a second temperature, chart 0 takes series 0 and 2 and chart 1 takes series 1.
    // The colour number stays k, the place in the recording, so no two series share one across the
    // charts.
    for (int k = 0; k < shown.size(); ++k) {
        const QString unit = DisplayUnit(shown[k].point.unit, input.scale).trimmed();
        if (!units.contains(unit)) {
            units.append(unit);
            charts.append(ChartInput{{}, range, a.interval, input.scale, {}});
        }
        ChartInput& chart = charts[units.indexOf(unit)];
        chart.series.append(shown[k]);
        chart.colours.append(k);
    }
    const qreal plotMm = charts.size() > 1 ? kChartPlotPerUnitMm : kChartPlotMm;
    for (int c = 0; c < charts.size(); ++c) {
        // The heading goes with the first chart alone; a recording without series gets neither.
        if (c == 0)
            section(QCoreApplication::translate("writers", "曲线"));
        // Copied into the paint function, because charts is gone by the time the page is painted.
        const ChartInput chart = charts[c];
        const qreal height = ChartHeightMm(int(chart.series.size()), layout.width() / kPerMm, plotMm) * kPerMm;
        layout.add(height, [chart](QPainter& painter, const QRectF& area) { PaintChart(painter, area, chart, kPerMm); });
        layout.addSpace(4 * kPerMm);
    }

    section(QCoreApplication::translate("writers", "统计"));
    tableOrNone(StatisticsTable(input));
    section(QCoreApplication::translate("writers", "超限记录"));
    tableOrNone(ExcursionTable(input));
    section(QCoreApplication::translate("writers", "使用的限值"));
    tableOrNone(LimitsTable(input));
    section(QCoreApplication::translate("writers", "记录间断（记录缺失超过两个记录间隔）"));
    tableOrNone(GapTable(input));

    // What the archive holds for the range: who changed what, which sensors
    // measured, and the chain digest that lets a later check prove it unchanged.
    if (input.trail) {
        // These tables are asked for only when there is a trail. Without one, a single section
        // says what is left out, so that no empty table reads as a finding of none.
        section(QCoreApplication::translate("writers", "审计记录（本范围内对该记录仪的写入与存档操作）"));
        tableOrNone(AuditTable(input));
        section(QCoreApplication::translate("writers", "传感器序列号（本范围内各测点的传感器）"));
        tableOrNone(SensorTable(input));
        section(QCoreApplication::translate("writers", "传感器校准（各测点传感器的校准证书与到期日）"));
        tableOrNone(CalibrationTable(input));
        section(QCoreApplication::translate("writers", "测点设置（标题、单位、限值、报警延时）及其审计记录"));
        tableOrNone(SettingSourceTable(input));
        section(QCoreApplication::translate("writers", "数据链摘要"));
        for (const QString& line : ChainLines(input))
            AddText(layout, line, body, device, 0.8 * kPerMm);
        layout.addSpace(4 * kPerMm);
    } else {
        section(QCoreApplication::translate("writers", "审计记录、传感器序列号与数据链摘要"));
        AddText(layout, QCoreApplication::translate("writers", "本报告不是从记录存档生成的，不含审计记录、传感器序列号和数据链摘要。"), body,
                device, 4 * kPerMm);
    }

    section(QCoreApplication::translate("writers", "签字"));
    AddSignOff(layout, input.signOff, body, device, kPerMm);
}

// The page number counts from 1 here. Both texts share one rectangle and are set apart by their
// alignment alone.
void PaintFooter(QPainter& painter, const QRectF& area, const QString& left, int page, int pages)
{
    painter.save();
    painter.setFont(ReportFont(7));
    painter.setPen(QColor(90, 90, 90));
    painter.drawLine(area.topLeft(), area.topRight());
    const QRectF text = area.adjusted(0, 1 * kPerMm, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, left);
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop, QCoreApplication::translate("writers", "第 %1 页，共 %2 页").arg(page).arg(pages));
    painter.restore();
}

}  // namespace

bool WritePdfReport(const QString& path, const ReportInput& input, QString* error)
{
    // error may be null. A QSaveFile that is not committed drops what was written, so a failure on
    // the way leaves an existing report at the path as it was.
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QSaveFile file(path);  // unbuffered, as the CSV: a short write shows in the count
    // Opened before any layout, so that a path that cannot be written fails without the work of
    // making the report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // The PDF is made in memory and then written at once: the writer does not
    // look at what its device took, so a disk that fills during a write
    // cut short would leave a truncated file that looks complete.
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    {
        // This scope ends the painter and the writer before the buffer is read: the closing part
        // of a PDF is written only when painting ends.
        QPdfWriter writer(&made);
        writer.setResolution(kDotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 12),
                                         QPageLayout::Millimeter));
        writer.setTitle(QCoreApplication::translate("writers", "记录数据分析报告 ") + ShownLoggerTitle(input.recording));
        writer.setCreator(QStringLiteral("logger-tool"));

        // Read after the resolution and margins are set, as both change the result. A4 less its
        // margins leaves 180 by 270 mm.
        const qreal width = writer.width();
        const qreal height = writer.height();
        // The foot of the page is held back from the layout: of the 270 mm it gets 262, the footer
        // takes the last 6, and 2 stay free between them.
        PageLayout layout(width, height - kFooterMm * kPerMm);
        LayOut(layout, input, &writer);
        layout.paginate();

        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("the PDF could not be started"));
        const QString footer = ShownLoggerTitle(input.recording) + QCoreApplication::translate("writers", " · 生成于 ") +
                               input.generatedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (int page = 0; page < layout.pageCount(); ++page) {
            // The first page is open once painting begins; asking for a new one at page 0 would
            // put a blank sheet in front.
            if (page > 0 && !writer.newPage())
                return fail(QStringLiteral("page %1 could not be added").arg(page + 1));
            layout.paintPage(painter, page);
            PaintFooter(painter, QRectF(0, height - (kFooterMm - 2) * kPerMm, width, (kFooterMm - 2) * kPerMm), footer,
                        page + 1, layout.pageCount());
        }
        painter.end();
    }
    const QByteArray& bytes = made.data();
    // Cleared first because a successful call does not reset errno, and copied right after the
    // write because later calls may change it. An old value would otherwise pass for the reason of
    // this failure.
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int system = errno;
        // A short count with neither a file error nor errno set is still a failure, and gets the
        // general wording.
        return fail(file.error() != QFileDevice::NoError || system != 0
                        ? platform::WriteFailure(file, system)
                        : QStringLiteral("only part of the report could be written: the disk may be full"));
    }
    // Up to here the target is untouched; commit() puts the complete file in its place.
    if (!file.commit())
        return fail(platform::WriteFailure(file, errno));
    return true;
}

}  // namespace writers
