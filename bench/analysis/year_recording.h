#pragma once
// A year of records at one a minute with 64 points, as a cold store's logger
// would hold them: a daily swing, noise, a door opened now and then, and a
// few stretches without records.
#include "analysis/recording.h"
#include "analysis/wall_time.h"

#include <QRandomGenerator>

#include <cmath>

namespace bench {

inline analysis::Recording YearRecording(int points = 64, qint64 records = 525600)
{
    using namespace analysis;
    Recording r;
    r.logger = QStringLiteral("冷库 A");
    r.station = 1;
    const qint64 start = WallMs(QDate(2023, 1, 1), QTime(0, 0));
    r.times.reserve(records);
    qint64 t = start;
    for (qint64 k = 0; k < records; ++k) {
        // Every 50,000 records the logger was off for three hours.
        if (k > 0 && k % 50000 == 0)
            t += 3 * kHourMs;
        r.times.append(t);
        t += kMinuteMs;
    }
    QRandomGenerator random(2023);
    for (int p = 0; p < points; ++p) {
        Series s;
        const bool humidity = p % 8 == 7;
        s.point = {p + 1, humidity ? QStringLiteral("环境湿度") : QStringLiteral("温度"),
                   humidity ? QStringLiteral("%RH") : QStringLiteral("℃"), {}};
        s.point.limits.lower = humidity ? 30.0 : 2.0;
        s.point.limits.upper = humidity ? 80.0 : 8.0;
        s.point.limits.alarmDelayMs = 15 * kMinuteMs;
        s.times = r.times;
        s.words.reserve(records);
        const double base = humidity ? 550 : 50 + p % 5;
        int door = 0;
        for (qint64 k = 0; k < records; ++k) {
            if (door == 0 && random.bounded(5000) == 0)
                door = 10 + int(random.bounded(40));
            const double day = std::sin(double(k % 1440) / 1440.0 * 2 * M_PI);
            double v = base + 12 * day + int(random.bounded(7)) - 3;
            if (door > 0) {
                v += 40;
                --door;
            }
            s.words.append(WordOfTenths(qint32(std::lround(v))));
        }
        r.series.append(s);
    }
    return r;
}

}  // namespace bench
