#pragma once
// Two days of a cold store's logger (station 3, "冷库 A") every five minutes,
// with features worked out by hand:
// - no records from 2024-03-01 12:00 to 13:55: a gap from 11:55 to 14:00;
// - point 1 (℃, limits 2.0..8.0, delay 10 min) at 5.0, but 8.6, 9.4, 9.0 at
//   2024-03-02 06:00, 06:05, 06:10: above from 06:00 to 06:15, 15 minutes, an alarm;
// - point 2 (℃, same limits) at 4.0, but 1.5 at 2024-03-02 20:00: below for
//   5 minutes, shorter than the delay: listed, no alarm;
// - point 3 (%RH, no limits) at 55.0, missing from the first two records.
#include "analysis/recording.h"
#include "analysis/wall_time.h"
#include "writers/report_input.h"

namespace fixture {

inline qint64 Wall(const char* text)
{
    return analysis::WallMs(QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

inline analysis::Limits ColdStoreLimits()
{
    analysis::Limits limits;
    limits.lower = 2.0;
    limits.upper = 8.0;
    limits.alarmDelayMs = 10 * analysis::kMinuteMs;
    return limits;
}

inline analysis::Recording ColdStore()
{
    using namespace analysis;
    Recording r;
    r.logger = QStringLiteral("冷库 A");
    r.station = 3;
    const qint64 gapFrom = Wall("2024-03-01 12:00:00");
    const qint64 gapTo = Wall("2024-03-01 14:00:00");
    for (qint64 t = Wall("2024-03-01 00:00:00"); t < Wall("2024-03-03 00:00:00"); t += 5 * kMinuteMs)
        if (t < gapFrom || t >= gapTo)
            r.times.append(t);
    Series one{{1, QStringLiteral("温度"), kCelsiusUnit, ColdStoreLimits()}, r.times, {}};
    Series two{{2, QStringLiteral("温度"), kCelsiusUnit, ColdStoreLimits()}, r.times, {}};
    Series three{{3, QStringLiteral("环境湿度"), QStringLiteral("%RH"), {}}, r.times.mid(2), {}};
    const qint64 above = Wall("2024-03-02 06:00:00");
    const qint64 below = Wall("2024-03-02 20:00:00");
    for (qint64 t : r.times) {
        qint32 v = 50;
        if (t == above)
            v = 86;
        else if (t == above + 5 * kMinuteMs)
            v = 94;
        else if (t == above + 10 * kMinuteMs)
            v = 90;
        one.words.append(WordOfTenths(v));
        two.words.append(WordOfTenths(t == below ? 15 : 40));
    }
    three.words = QVector<qint16>(three.times.size(), WordOfTenths(550));
    r.series = {one, two, three};
    return r;
}

inline QDateTime GeneratedAt() { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); }

inline writers::ReportInput ColdStoreReport(analysis::TemperatureScale scale = analysis::TemperatureScale::Celsius)
{
    const analysis::Recording r = ColdStore();
    return writers::PrepareReport(r, {r.times.first(), r.times.last()}, scale, GeneratedAt());
}

}  // namespace fixture
