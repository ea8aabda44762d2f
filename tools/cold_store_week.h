#pragma once
// A week of a cold store's logger, station 3 "冷库 A": three temperature
// points and one humidity point every five minutes, defrost cycles, a door
// left open, three hours without records. For the README's pictures of a
// report page and of the analysis page.
#include "archive/calibrations.h"
#include "archive/sensor_history.h"
#include "analysis/series.h"
#include "analysis/units.h"
#include "analysis/wall_time.h"
#include "records/record_set.h"

#include <QRandomGenerator>
#include <QVector>

#include <cmath>

namespace tools {

inline const QString kColdStoreName = QStringLiteral("冷库 A");
constexpr quint8 kColdStoreStation = 3;
inline const QDateTime kColdStoreStart(QDate(2024, 6, 3), QTime(0, 0));

inline QVector<analysis::PointInfo> ColdStorePoints()
{
    using namespace analysis;
    Limits cold;
    cold.lower = 2.0;
    cold.upper = 8.0;
    cold.alarmDelayMs = 15 * kMinuteMs;
    Limits damp;
    damp.lower = 40.0;
    damp.upper = 80.0;
    damp.alarmDelayMs = 30 * kMinuteMs;
    return {{1, QStringLiteral("库内 前"), kCelsiusUnit, cold},
            {2, QStringLiteral("库内 后"), kCelsiusUnit, cold},
            {3, QStringLiteral("门口"), kCelsiusUnit, cold},
            {4, QStringLiteral("环境湿度"), QStringLiteral("%RH"), damp}};
}

inline records::RecordSet ColdStoreWeek()
{
    using namespace analysis;
    records::RecordSet set;
    set.station = kColdStoreStation;
    set.pointCount = 4;
    const qint64 start = WallMs(kColdStoreStart);
    const qint64 gapFrom = start + 3 * kDayMs + 14 * kHourMs;
    const qint64 doorOpen = start + 4 * kDayMs + 10 * kHourMs;
    QVector<qint64> times;
    for (qint64 t = start; t < start + 7 * kDayMs; t += 5 * kMinuteMs)
        if (t < gapFrom || t >= gapFrom + 3 * kHourMs)
            times.append(t);
    for (qint64 t : times) {
        records::Record record;
        record.time = WallDateTime(t);
        set.records.append(record);
    }
    // Point by point, as the random numbers were first drawn.
    QRandomGenerator random(42);
    for (const PointInfo& point : ColdStorePoints())
        for (qsizetype i = 0; i < times.size(); ++i) {
            const qint64 t = times[i];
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
            set.records[i].words.append(WordOfTenths(qint32(std::lround(v * 10))));
        }
    return set;
}

// Its sensors' serials read at the start, in the middle and at the end of
// the week; the door's sensor (point 3) replaced on the fifth day.
inline QVector<archive::SerialTableRead> ColdStoreSerialReads()
{
    QVector<archive::SerialTableRead> reads;
    for (int day : {0, 4, 7}) {
        archive::SerialTableRead read{kColdStoreStation, 1, kColdStoreStart.addDays(day), {}, QStringLiteral("window")};
        for (quint8 p = 1; p <= 4; ++p)
            read.serials.append(
                {0x28, 0xFF, quint8(0x40 + p), 0x1D, 0x93, 0x16, quint8(p == 3 && day > 0 ? 0x05 : 0x04), quint8(0x70 + p)});
        reads.append(read);
    }
    return reads;
}

// The sensors' calibration certificates: points 1, 2 and 4 calibrated half a
// year before the week, an offset each; the door's first sensor due on the
// week's third day; its replacement not calibrated yet.
inline QVector<archive::CalibrationRecord> ColdStoreCalibrations()
{
    QVector<archive::CalibrationRecord> records;
    const QDate week = kColdStoreStart.date();
    for (quint8 p : {1, 2, 3, 4}) {
        archive::CalibrationRecord r;
        r.sensor = archive::SerialText({0x28, 0xFF, quint8(0x40 + p), 0x1D, 0x93, 0x16, 0x04, quint8(0x70 + p)});
        r.calibratedOn = p == 3 ? week.addYears(-1).addDays(2) : week.addMonths(-6);
        r.dueOn = r.calibratedOn.addYears(1);
        r.certificate = QStringLiteral("CAL-%1-%2").arg(r.calibratedOn.year()).arg(100 + p);
        r.correction = archive::CorrectionKind::Offset;
        r.points = {{0.0, 0.1 * p}, {25.0, 25.0 + 0.1 * p}};
        records.append(r);
    }
    return records;
}

}  // namespace tools
