// sample-report: the PDF report of a week of a cold store (cold_store_week.h)
// as sample-report.pdf in the folder given, for the README's picture of a
// report page.
#include "cold_store_week.h"

#include "analysis/recording.h"
#include "report/pdf_report.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: sample-report <folder>\n");
        return 2;
    }
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    using namespace analysis;
    const Recording week = FromRecordSet(tools::ColdStoreWeek(), tools::ColdStorePoints(), tools::kColdStoreName);
    const report::ReportInput input = report::PrepareReport(week, {week.times.first(), week.times.last()},
                                                            TemperatureScale::Celsius,
                                                            QDateTime(QDate(2024, 6, 10), QTime(9, 30)));
    QString error;
    const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("sample-report.pdf"));
    if (!report::WritePdfReport(path, input, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    return 0;
}
