/*
 * Writes statistics and excursions into workbook sheets as numbers and dates, so that a
 * spreadsheet can calculate with them. Each sheet function adds its worksheet, writes the header
 * into row 0 and then fills the rows below, each through its own RowWriter, which keeps the column
 * position. The cell order in the code has to match the header names. `loggers` and `analyses` are
 * parallel lists: entry l of one belongs to entry l of the other. The returned text is empty on
 * success.
 */
#include "xlsx_figures.h"

#include "analysis/format.h"
#include "analysis/wall_time.h"
#include "report_input.h"
#include "report_tables.h"

#include <functional>

namespace writers {

namespace {

using namespace analysis;

// Day 25569 of the spreadsheet's calendar is 1970-01-01.
constexpr double kUnixEpochSerial = 25569.0;

// Spreadsheets count time in days, so 6 hours, or 21,600,000 ms, become 0.25. The division is done
// in double because whole numbers would turn anything under a day into 0.
double Days(qint64 ms) { return double(ms) / double(kDayMs); }

// Writes cells of one row left to right; the first refusal is kept.
class RowWriter {
public:
    RowWriter(lxw_worksheet* sheet, lxw_row_t row) : sheet_(sheet), row_(row) {}
    lxw_error status() const { return status_; }

    void text(const QString& value, lxw_format* format = nullptr)
    {
        // Held in a local so that the pointer stays valid while put() runs the lambda, which it
        // does before returning.
        const QByteArray utf8 = value.toUtf8();
        put([&] { return worksheet_write_string(sheet_, row_, col_, utf8.constData(), format); });
    }
    void number(double value, lxw_format* format)
    {
        put([&] { return worksheet_write_number(sheet_, row_, col_, value, format); });
    }
    // A missing value leaves its cell unwritten but still takes up the column, so later values
    // stay under their headings.
    void optional(const std::optional<double>& value, lxw_format* format)
    {
        if (value)
            number(*value, format);
        else
            ++col_;
    }
    // The cell holds a plain number; it is the format that makes it appear as a date and time.
    void time(qint64 ms, lxw_format* format) { number(SerialOfWallTime(ms), format); }
    void skip() { ++col_; }

private:
    // After an error the remaining cells of the row are not written. The column moves on either
    // way, so a cell's position depends only on the number of calls before it.
    void put(const std::function<lxw_error()>& write)
    {
        if (status_ == LXW_NO_ERROR)
            status_ = write();
        ++col_;
    }
    lxw_worksheet* sheet_;
    lxw_row_t row_;
    lxw_col_t col_ = 0;
    lxw_error status_ = LXW_NO_ERROR;
};

// Takes row 0, which is why the sheet functions start their data at row 1. The freeze holds that
// one row and no column in view while scrolling.
lxw_error Header(lxw_worksheet* sheet, const QStringList& names, lxw_format* format)
{
    RowWriter row(sheet, 0);
    for (const QString& name : names)
        row.text(name, format);
    worksheet_freeze_panes(sheet, 1, 0);
    return row.status();
}

QString Status(lxw_error status) { return status == LXW_NO_ERROR ? QString() : QString::fromUtf8(lxw_strerror(status)); }

}  // namespace

// Counts the milliseconds from 1970-01-01 and applies no time zone: 43,200,000 ms, noon of that
// day, gives 25569.5.
double SerialOfWallTime(qint64 ms) { return kUnixEpochSerial + Days(ms); }

QString WriteStatisticsSheet(lxw_workbook* book, const QString& name, const QVector<Recording>& loggers,
                             const QVector<Analysis>& analyses, const XlsxFormats& f, TemperatureScale scale)
{
    const QByteArray sheetName = name.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.constData());
    // The library returns null for a name it refuses, for example one longer than 31 characters or
    // already used in the book.
    if (!sheet)
        return QStringLiteral("sheet \"%1\" not accepted").arg(name);
    worksheet_set_column(sheet, 0, 1, 18, nullptr);
    worksheet_set_column(sheet, 2, 20, 12, nullptr);
    lxw_error status = Header(sheet,
                              {QStringLiteral("记录仪"), QStringLiteral("测点"), QStringLiteral("单位"),
                               QStringLiteral("下限"), QStringLiteral("上限"), QStringLiteral("报警延时"),
                               QStringLiteral("记录数"), QStringLiteral("首条"), QStringLiteral("末条"),
                               QStringLiteral("最小值"), QStringLiteral("最小值时间"), QStringLiteral("最大值"),
                               QStringLiteral("最大值时间"), QStringLiteral("平均值"), QStringLiteral("标准差"),
                               QStringLiteral("MKT"), QStringLiteral("超限次数"), QStringLiteral("报警次数"),
                               QStringLiteral("超限时长"), QStringLiteral("最长超限")},
                              f.header);
    // Runs on across the loggers, so their rows follow each other under one header.
    lxw_row_t r = 1;
    for (qsizetype l = 0; l < loggers.size() && status == LXW_NO_ERROR; ++l)
        for (const PointStatistics& s : analyses[l].points) {
            const PointInfo& p = s.point;
            // Converts to the shown scale but passes a missing value on as missing, so that
            // row.optional leaves the cell empty instead of writing a number.
            const auto shown = [&](const std::optional<double>& v) -> std::optional<double> {
                if (!v)
                    return std::nullopt;
                return DisplayValue(p.unit, *v, scale);
            };
            RowWriter row(sheet, r++);
            row.text(LoggerTitle(loggers[l]));
            row.text(PointLabel(p, scale));
            row.text(DisplayUnit(p.unit, scale).trimmed());
            row.optional(shown(p.limits.lower), f.value);
            row.optional(shown(p.limits.upper), f.value);
            // The skip holds the column; without it the record count would land under the alarm
            // delay for points without limits.
            if (p.limits.isSet())
                row.number(Days(p.limits.alarmDelayMs), f.duration);
            else
                row.skip();
            row.number(double(s.records), nullptr);
            // Without records the row ends at the count. Nothing follows in that row, so the
            // remaining columns need no skips.
            if (s.records > 0) {
                row.time(s.firstTime, f.time);
                row.time(s.lastTime, f.time);
                // Minimum and maximum are kept in tenths: 253 stands for 25.3. Dividing by 10.0
                // keeps the fraction.
                row.number(DisplayTenths(p.unit, s.minimum, scale) / 10.0, f.value);
                row.time(s.minimumTime, f.time);
                row.number(DisplayTenths(p.unit, s.maximum, scale) / 10.0, f.value);
                row.time(s.maximumTime, f.time);
                row.number(DisplayValue(p.unit, s.mean, scale), f.figure);
                // Converted as a difference, since a deviation has no zero point to shift.
                row.optional(s.standardDeviation ? std::optional<double>(DisplayDifference(p.unit, *s.standardDeviation, scale))
                                                 : std::nullopt,
                             f.figure);
                row.optional(shown(s.meanKinetic), f.figure);
                // With limits set, 0 excursions is a result worth writing. Without them the cells
                // stay empty, so the point does not look as if it had been checked.
                if (p.limits.isSet()) {
                    // Excursions come before alarms here, the other way round from the combined
                    // cell in StatisticsTable.
                    row.number(double(s.excursions.size()), nullptr);
                    row.number(s.alarms, nullptr);
                    row.number(Days(s.timeOutOfLimits), f.duration);
                    row.optional(s.longest ? std::optional<double>(Days(s.longest->duration())) : std::nullopt, f.duration);
                }
            }
            status = row.status();
        }
    return Status(status);
}

QString WriteExcursionsSheet(lxw_workbook* book, const QString& name, const QVector<Recording>& loggers,
                             const QVector<Analysis>& analyses, const XlsxFormats& f, TemperatureScale scale)
{
    const QByteArray sheetName = name.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.constData());
    if (!sheet)
        return QStringLiteral("sheet \"%1\" not accepted").arg(name);
    worksheet_set_column(sheet, 0, 2, 18, nullptr);
    worksheet_set_column(sheet, 3, 4, 20, nullptr);
    worksheet_set_column(sheet, 5, 8, 12, nullptr);
    lxw_error status = Header(sheet,
                              {QStringLiteral("记录仪"), QStringLiteral("类别"), QStringLiteral("测点"),
                               QStringLiteral("开始"), QStringLiteral("结束"), QStringLiteral("时长"),
                               QStringLiteral("极值"), QStringLiteral("报警"), QStringLiteral("覆盖率")},
                              f.header);
    lxw_row_t r = 1;
    for (qsizetype l = 0; l < loggers.size() && status == LXW_NO_ERROR; ++l) {
        const QString logger = LoggerTitle(loggers[l]);
        const Coverage& c = analyses[l].coverage;
        // Writes one row about the logger's coverage. It concerns no single point, so the point
        // column is skipped, and the columns after the duration stay empty.
        const auto stretch = [&](const QString& kind, qint64 from, qint64 to) {
            RowWriter row(sheet, r++);
            row.text(logger);
            row.text(kind);
            row.skip();
            row.time(from, f.time);
            row.time(to, f.time);
            row.number(Days(to - from), f.duration);
            return row.status();
        };
        {
            // The range and its share covered first, so a sheet without a row below still tells it.
            RowWriter row(sheet, r++);
            row.text(logger);
            row.text(c.noRecords() ? QStringLiteral("范围（本范围内没有记录）") : QStringLiteral("范围"));
            row.skip();
            row.time(c.range.from, f.time);
            row.time(c.range.to, f.time);
            row.number(Days(c.range.span()), f.duration);
            // The extreme and the alarm do not apply to a range. The two skips bring the share
            // under its heading, column 8 counted from 0.
            row.skip();
            row.skip();
            row.number(c.share, f.share);
            status = row.status();
        }
        // With no records at all the range row already says so, and rows for a missing start or
        // end would only repeat it. A range from 08:00 with 30 minutes missing gives a row from
        // 08:00 to 08:30.
        if (status == LXW_NO_ERROR && !c.noRecords() && c.missingAtStart > 0)
            status = stretch(QStringLiteral("范围开始处缺失"), c.range.from, c.range.from + c.missingAtStart);
        // Gaps are written between the missing start and the missing end, so that the coverage
        // rows follow the course of the range.
        for (const Gap& g : c.gaps)
            if (status == LXW_NO_ERROR)
                status = stretch(QStringLiteral("记录间断"), g.from, g.to);
        // Counted back from the end of the range: an end at 18:00 with 20 minutes missing gives
        // 17:40 to 18:00.
        if (status == LXW_NO_ERROR && !c.noRecords() && c.missingAtEnd > 0)
            status = stretch(QStringLiteral("范围末尾缺失"), c.range.to - c.missingAtEnd, c.range.to);
        for (const PointStatistics& s : analyses[l].points)
            for (const Excursion& e : s.excursions) {
                // The break leaves only the inner loop, but the same test stops each later point
                // at its first excursion, so no row is written after an error and `status` keeps
                // it.
                if (status != LXW_NO_ERROR)
                    break;
                RowWriter row(sheet, r++);
                row.text(logger);
                // The untranslated words fit the sheet's headings and other kinds, which are fixed
                // texts as well.
                row.text(SideText(e.side));
                row.text(PointLabel(s.point, scale));
                row.time(e.start, f.time);
                row.time(e.end, f.time);
                row.number(Days(e.duration()), f.duration);
                row.number(DisplayTenths(s.point.unit, e.extremeTenths, scale) / 10.0, f.value);
                row.text(e.alarm ? QStringLiteral("是") : QStringLiteral("否（短于延时）"));
                status = row.status();
            }
    }
    return Status(status);
}

}  // namespace writers
