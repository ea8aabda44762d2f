/*
 * Builds the workbook in a temporary file beside the target and renames it over the target only
 * after libxlsxwriter has closed it without an error. Sheet names are settled first: titles are
 * stripped of forbidden characters, fitted to the length limit and made unique against one list,
 * which continuation sheets and the two sheets of figures draw on later. Records then go out
 * strictly row by row, as the workbook's constant-memory mode demands. One problem text runs
 * through all steps: once it is set, the remaining sheets are skipped, but the workbook is still
 * closed.
 */
#include "xlsx_writer.h"
#include "platform/write_failure.h"

#include "analysis/format.h"
#include "analysis/wall_time.h"
#include "report_input.h"
#include "xlsx_figures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace writers {

namespace {

constexpr qsizetype kSheetNameMax = LXW_SHEETNAME_MAX;
constexpr qsizetype kRecordsPerSheet = LXW_ROW_MAX - 1;  // below the header row

// Trims blanks first and apostrophes after, so "'A/B' " becomes "A_B". A title of nothing but
// apostrophes comes back empty, and SheetNames() puts a default name in its place.
QString Clean(QString name)
{
    for (QChar c : QStringLiteral("[]:*?/\\"))
        name.replace(c, u'_');
    name = name.trimmed();
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    while (name.endsWith(u'\''))
        name.chop(1);
    return name;
}

// At most kSheetNameMax characters, counted in code points as libxlsxwriter counts them.
QString Fit(const QString& name, const QString& suffix)
{
    // Working in UCS-4 counts a character outside the basic plane once and keeps the cut from
    // splitting a surrogate pair.
    const QVector<uint> base = name.toUcs4();
    // The suffix is kept whole and the name gives way: " (2)" takes 4 of the 31 characters and
    // leaves 27. The floor of 0 matters because fromUcs4() reads a negative size as "up to the
    // terminator".
    const qsizetype room = std::max<qsizetype>(0, kSheetNameMax - suffix.toUcs4().size());
    QString cut = QString::fromUcs4(reinterpret_cast<const char32_t*>(base.constData()), std::min(base.size(), room));
    // A sheet name may not end in an apostrophe, also where the cut falls.
    while (suffix.isEmpty() && cut.endsWith(u'\''))
        cut.chop(1);
    if (cut.isEmpty() && suffix.isEmpty())
        cut = QStringLiteral("记录");
    return cut + suffix;
}

// Adds the name it returns to `taken`, so each call narrows the next. Case is ignored because
// spreadsheets treat "Lab" and "lab" as the same sheet: the second becomes "lab 2". Each try is
// fitted anew from the full name, so the number survives the cut.
QString Unique(const QString& name, QStringList& taken)
{
    QString candidate = Fit(name, {});
    for (int k = 2; taken.contains(candidate, Qt::CaseInsensitive); ++k)
        candidate = Fit(name, QStringLiteral(" %1").arg(k));
    taken.append(candidate);
    return candidate;
}

// Writes the records from firstRecord up to but not including lastRecord, below a header row. The
// first refused cell stops both loops and its reason is returned; an empty text means success. An
// empty range still leaves a sheet with its header.
QString WriteSheet(lxw_workbook* book, const QString& name, const analysis::Recording& recording,
                   qsizetype firstRecord, qsizetype lastRecord, const XlsxFormats& formats,
                   analysis::TemperatureScale scale)
{
    const QByteArray sheetName = name.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.constData());
    if (!sheet)
        return QStringLiteral("sheet \"%1\" not accepted").arg(name);
    worksheet_freeze_panes(sheet, 1, 1);
    worksheet_set_column(sheet, 0, 0, 20, nullptr);
    // With no series the range would run from column 1 back to column 0; the minimum of 1 keeps it
    // valid.
    worksheet_set_column(sheet, 1, lxw_col_t(std::max<qsizetype>(1, recording.series.size())), 14, nullptr);
    lxw_error status = worksheet_write_string(sheet, 0, 0, "时间", formats.header);
    for (qsizetype k = 0; k < recording.series.size() && status == LXW_NO_ERROR; ++k) {
        const QByteArray label = analysis::PointLabel(recording.series[k].point, scale).toUtf8();
        status = worksheet_write_string(sheet, 0, lxw_col_t(k + 1), label.constData(), formats.header);
    }

    // One position per series, moved only forward. This relies on the times of the recording and
    // of each series being in ascending order, and lets the sheet be filled in one pass without a
    // search per cell.
    QVector<qsizetype> cursor(recording.series.size(), 0);
    for (qsizetype k = 0; k < recording.series.size(); ++k) {
        const QVector<qint64>& times = recording.series[k].times;
        // A continuation sheet starts in the middle of each series. For a recording without
        // records value() gives 0, which does no harm as the row loop then never runs.
        cursor[k] = std::lower_bound(times.begin(), times.end(), recording.times.value(firstRecord)) - times.begin();
    }
    for (qsizetype r = firstRecord; r < lastRecord && status == LXW_NO_ERROR; ++r) {
        const qint64 time = recording.times[r];
        const lxw_row_t row = lxw_row_t(r - firstRecord + 1);
        status = worksheet_write_number(sheet, row, 0, SerialOfWallTime(time), formats.time);
        for (qsizetype k = 0; k < recording.series.size() && status == LXW_NO_ERROR; ++k) {
            const analysis::Series& series = recording.series[k];
            qsizetype& at = cursor[k];
            // Series times 100 and 300 against records 100, 200 and 300: at 200 the position
            // already rests on 300, nothing matches and the cell stays empty until the row for
            // 300.
            while (at < series.size() && series.times[at] < time)
                ++at;
            if (at < series.size() && series.times[at] == time) {
                const qint64 shown = analysis::DisplayTenths(series.point.unit, series.tenths(at), scale);
                status = worksheet_write_number(sheet, row, lxw_col_t(k + 1), double(shown) / 10.0, formats.value);
            }
        }
    }
    if (status != LXW_NO_ERROR)
        return QString::fromUtf8(lxw_strerror(status));
    return {};
}

}  // namespace

// Names are appended in the order of the loggers, so entry l belongs to loggers[l];
// WriteXlsxFile() indexes by that.
QStringList SheetNames(const QVector<analysis::Recording>& loggers)
{
    QStringList taken;
    for (const analysis::Recording& recording : loggers) {
        QString name = Clean(LoggerTitle(recording));
        if (name.isEmpty())
            name = QStringLiteral("记录");
        Unique(name, taken);
    }
    return taken;
}

QString StatisticsSheetName() { return QStringLiteral("统计与限值"); }
QString ExcursionsSheetName() { return QStringLiteral("超限与间断"); }

bool WriteXlsxFile(const QString& path, const QVector<analysis::Recording>& loggers, analysis::TemperatureScale scale,
                   QString* error, const QVector<analysis::Analysis>& analyses)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Written beside the target, then put in its place.
    const QFileInfo target(path);
    // The same folder means the same file system, which the final rename() needs. While
    // auto-removal is on, a return by fail() also deletes the unfinished file.
    QTemporaryFile part(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!part.open())
        return fail(part.errorString());
    part.close();
    const QByteArray partName = QFile::encodeName(part.fileName());

    lxw_workbook_options options{};
    // Each row is flushed when a later one begins, so cells must be written in ascending row
    // order.
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    errno = 0;  // read after the close: the last failed write's
    lxw_workbook* book = workbook_new_opt(partName.constData(), &options);
    if (!book)
        return fail(QStringLiteral("the workbook could not be started"));
    XlsxFormats formats{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book),
                        workbook_add_format(book), workbook_add_format(book), workbook_add_format(book)};
    format_set_bold(formats.header);
    format_set_num_format(formats.time, "yyyy-mm-dd hh:mm:ss");
    format_set_num_format(formats.value, "0.0");
    format_set_num_format(formats.figure, "0.00");
    format_set_num_format(formats.duration, "[h]:mm:ss");
    format_set_num_format(formats.share, "0.0%");

    QString problem;
    const QStringList names = SheetNames(loggers);
    // Starts with the names of all loggers, so a continuation sheet of one cannot take the name of
    // a logger still to come.
    QStringList taken = names;
    for (qsizetype l = 0; l < loggers.size() && problem.isEmpty(); ++l) {
        const analysis::Recording& recording = loggers[l];
        qsizetype first = 0;
        // The first sheet is made even for a logger without records. With 2,000,000 records, sheet
        // 1 takes 0 to 1,048,574 and sheet 2 the rest from 1,048,575.
        for (int sheet = 1; problem.isEmpty() && (sheet == 1 || first < recording.records()); ++sheet) {
            const qsizetype last = std::min(recording.records(), first + kRecordsPerSheet);
            const QString name =
                sheet == 1 ? names[l] : Unique(Fit(names[l], QStringLiteral(" (%1)").arg(sheet)), taken);
            problem = WriteSheet(book, name, recording, first, last, formats, scale);
            first = last;
        }
    }
    QVector<analysis::Analysis> figures = analyses;
    // A list of another length could not be matched to the loggers by position, so it is dropped
    // and computed afresh.
    if (figures.size() != loggers.size()) {
        figures.clear();
        for (const analysis::Recording& recording : loggers)
            figures.append(analysis::Analyse(recording));
    }
    if (problem.isEmpty())
        problem = WriteStatisticsSheet(book, Unique(StatisticsSheetName(), taken), loggers, figures, formats, scale);
    if (problem.isEmpty())
        problem = WriteExcursionsSheet(book, Unique(ExcursionsSheetName(), taken), loggers, figures, formats, scale);
    // Called after a problem too, because it also frees the workbook and its formats; neither may
    // be used from here on.
    const lxw_error closed = workbook_close(book);
    // libxlsxwriter names only its own step; the system's error of the
    // failed write, left in errno, tells a disk with no room.
    const int system = errno;
    if (problem.isEmpty() && closed != LXW_NO_ERROR)
        problem = QString::fromUtf8(lxw_strerror(closed));
    // Looked at only when something failed, since errno can hold a leftover value after a success.
    if (!problem.isEmpty() && platform::IsOutOfSpace(system))
        problem = platform::NoSpaceText();
    if (!problem.isEmpty())
        return fail(problem);
    // The permissions an ordinary new file gets, or those of the file it replaces.
    part.setPermissions(target.exists() ? QFile::permissions(path)
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                              QFile::ReadGroup | QFile::ReadOther);
    // rename() puts the new file in place of an old one in one step.
    if (std::rename(partName.constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QStringLiteral("%1 could not be replaced: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    part.setAutoRemove(false);
    return true;
}

}  // namespace writers
