// sample-report: the PDF report of a week of a cold store (three temperature
// points and one humidity point every five minutes, defrost cycles, a door
// left open, three hours without records) as sample-report.pdf in the folder
// given, for the README's picture of a report page.
#include "analysis/wall_time.h"
#include "report/pdf_report.h"

#include <QDir>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace {

using namespace analysis;

Recording ColdStoreWeek()
{
    Recording r;
    r.logger = QStringLiteral("冷库 A");
    r.station = 1;
    const qint64 start = WallMs(QDate(2024, 6, 3), QTime(0, 0));
    const qint64 gapFrom = start + 3 * kDayMs + 14 * kHourMs;
    for (qint64 t = start; t < start + 7 * kDayMs; t += 5 * kMinuteMs)
        if (t < gapFrom || t >= gapFrom + 3 * kHourMs)
            r.times.append(t);
    Limits cold;
    cold.lower = 2.0;
    cold.upper = 8.0;
    cold.alarmDelayMs = 15 * kMinuteMs;
    Limits damp;
    damp.lower = 40.0;
    damp.upper = 80.0;
    damp.alarmDelayMs = 30 * kMinuteMs;
    const QVector<PointInfo> points = {{1, QStringLiteral("库内 前"), kCelsiusUnit, cold},
                                       {2, QStringLiteral("库内 后"), kCelsiusUnit, cold},
                                       {3, QStringLiteral("门口"), kCelsiusUnit, cold},
                                       {4, QStringLiteral("环境湿度"), QStringLiteral("%RH"), damp}};
    QRandomGenerator random(42);
    const qint64 doorOpen = start + 4 * kDayMs + 10 * kHourMs;
    for (const PointInfo& point : points) {
        Series s{point, r.times, {}};
        for (qint64 t : r.times) {
            const double hours = double(t - start) / kHourMs;
            double v = 0;
            if (point.number == 4) {
                v = 65 + 8 * std::sin(hours / 24 * 2 * M_PI) + random.bounded(3.0);
            } else {
                const double defrost = std::fmod(hours, 8.0) < 0.5 ? 2.5 : 0.0;  // every 8 hours for half an hour
                v = 3.5 + point.number * 0.6 + defrost + 0.4 * std::sin(hours / 3) + random.bounded(0.3);
                if (t >= doorOpen && t < doorOpen + 40 * kMinuteMs)
                    v += point.number == 3 ? 6.0 : 3.0;
            }
            s.words.append(WordOfTenths(qint32(std::lround(v * 10))));
        }
        r.series.append(s);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: sample-report <folder>\n");
        return 2;
    }
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    const Recording week = ColdStoreWeek();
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
