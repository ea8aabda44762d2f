// Prints how long the exports of the analysis take for a year of records at
// one a minute with 64 points: the CSV of the year, the .xlsx of a month and
// of the year, and the PDF report of the year.
#include "year_recording.h"

#include "analysis/recording.h"
#include "writers/csv_writer.h"
#include "writers/pdf_report.h"
#include "writers/xlsx_writer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

// Writes each export to a temporary folder and prints its time and file size. A failed export is
// told in its own line only; the later ones still run and the exit code stays 0.
int main(int argc, char** argv)
{
    // Qt needs a QGuiApplication for fonts and text painting; a QCoreApplication would not do.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const bool wholeYearWorkbook = app.arguments().contains(QStringLiteral("--year-workbook"));
    // Removes the folder and the exports when main ends, so the PDF is still there for pdfinfo.
    QTemporaryDir dir;
    const analysis::Recording year = bench::YearRecording();
    // The millisecond taken off keeps out the record at exactly 31 days, leaving 31 x 1,440 =
    // 44,640 rows. The first gap comes only after 50,000 records, so the month is complete.
    const analysis::Recording month =
        analysis::Restrict(year, {year.times.first(), year.times.first() + 31 * analysis::kDayMs - 1});
    // `write` takes the path and an error string to fill, and returns whether it succeeded.
    // Everything it does counts in the time. The path is returned so that a caller can go on using
    // the file.
    const auto measure = [&](const QString& what, const QString& name, auto&& write) {
        const QString path = dir.filePath(name);
        QElapsedTimer timer;
        timer.start();
        QString error;
        const bool ok = write(path, &error);
        // Read before the size lookup and the printing, so neither is counted.
        const double ms = timer.nsecsElapsed() / 1e6;
        out << QStringLiteral("%1 %2 ms, %3 MB%4\n")
                   .arg(what, -44)
                   .arg(ms, 8, 'f', 0)
                   .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1)
                   .arg(ok ? QString() : QStringLiteral("  FAILED: ") + error);
        // Shows this line before the next export starts, which may take long.
        out.flush();
        return path;
    };
    using analysis::TemperatureScale;
    measure(QStringLiteral("CSV of the year (525,600 rows, 64 points):"), QStringLiteral("year.csv"),
            [&](const QString& path, QString* error) {
                return writers::WriteCsvFile(path, year, TemperatureScale::Celsius, error);
            });
    measure(QStringLiteral("xlsx of a month (44,640 rows, 64 points):"), QStringLiteral("month.xlsx"),
            [&](const QString& path, QString* error) {
                return writers::WriteXlsxFile(path, {month}, TemperatureScale::Celsius, error);
            });
    if (wholeYearWorkbook)
        measure(QStringLiteral("xlsx of the year:"), QStringLiteral("year.xlsx"), [&](const QString& path, QString* error) {
            return writers::WriteXlsxFile(path, {year}, TemperatureScale::Celsius, error);
        });
    const QString pdf = measure(QStringLiteral("PDF report of the year (analysis included):"), QStringLiteral("year.pdf"),
                                [&](const QString& path, QString* error) {
                                    // Prepared inside the timed lambda, so the analysis is part of
                                    // the printed time.
                                    const writers::ReportInput input = writers::PrepareReport(
                                        year, {year.times.first(), year.times.last()}, TemperatureScale::Celsius,
                                        QDateTime::currentDateTime());
                                    return writers::WritePdfReport(path, input, error);
                                });
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // False if pdfinfo is not installed or does not finish within Qt's default wait; the page
    // count is then simply left out.
    if (info.waitForFinished()) {
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        // "Pages:" has 6 characters, so the text from at + 6 to the line's end, trimmed, is the
        // number: "Pages:   12" gives "12".
        const qsizetype at = text.indexOf(QStringLiteral("Pages:"));
        if (at >= 0)
            out << QStringLiteral("PDF pages: %1\n").arg(text.mid(at + 6).section(u'\n', 0, 0).trimmed());
    }
    return 0;
}
