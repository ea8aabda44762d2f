#pragma once
// A year of records at one a minute with 64 points (525,600 records) merged
// into an archive a day at a time, as a cold store's logger would hold
// them: a daily swing, noise, a door opened now and then, three hours
// without records every 50,000 records; limits 2..8 ℃ (30..80 %RH for
// every eighth point, a humidity point) with an alarm delay of 15 minutes;
// the serial table read on the first of every month, with eight sensors
// replaced in the course of the year (eight marks on the chart).
#include "archive/archive.h"
#include "records/record_set.h"

#include <QRandomGenerator>

#include <cmath>

namespace bench {

inline const QDateTime kYearStart(QDate(2025, 1, 1), QTime(0, 0));
constexpr int kYearPoints = 64;
constexpr qint64 kYearRecords = 525600;

inline bool IsHumidity(int point) { return point % 8 == 0; }  // 1-based

// Merges the year into the archive at `path`; false after printing why not.
inline bool MakeYearArchive(const QString& path, QString* problem)
{
    archive::Opening opening = archive::Archive::open(path);
    if (!opening.archive) {
        *problem = opening.problem.message();
        return false;
    }
    archive::Archive& a = *opening.archive;
    QRandomGenerator random(2025);
    QVector<int> door(kYearPoints, 0);
    QDateTime t = kYearStart;
    records::RecordSet day;
    day.station = 1;
    day.pointCount = kYearPoints;
    for (qint64 k = 0; k < kYearRecords; ++k) {
        if (k > 0 && k % 50000 == 0)
            t = t.addSecs(3 * 3600);
        records::Record record;
        record.time = t;
        record.words.resize(kYearPoints);
        const double swing = std::sin(double(k % 1440) / 1440.0 * 2 * M_PI);
        for (int p = 0; p < kYearPoints; ++p) {
            if (door[p] == 0 && random.bounded(5000) == 0)
                door[p] = 10 + int(random.bounded(40));
            const double base = IsHumidity(p + 1) ? 550 : 50 + p % 5;
            double v = base + 12 * swing + int(random.bounded(7)) - 3;
            if (door[p] > 0) {
                v += 40;
                --door[p];
            }
            record.words[p] = qint16(std::lround(v));
        }
        day.records.append(std::move(record));
        t = t.addSecs(60);
        if (day.records.size() == 1440 || k + 1 == kYearRecords) {
            const archive::MergeResult merged = a.merge(day, QStringLiteral("bench"));
            if (!merged.ok()) {
                *problem = merged.problem.message();
                return false;
            }
            day.records.clear();
        }
    }
    const qint64 logger = a.logger(1).value.id;
    for (int p = 1; p <= kYearPoints; ++p) {
        archive::PointSetting setting;
        setting.point = p;
        setting.lowerTenths = IsHumidity(p) ? 300 : 20;
        setting.upperTenths = IsHumidity(p) ? 800 : 80;
        setting.alarmDelaySeconds = 15 * 60;
        if (IsHumidity(p)) {
            setting.caption = QStringLiteral("环境湿度");
            setting.unit = QStringLiteral("%RH");
        }
        if (archive::Problem kept = a.setPointSetting(logger, setting); !kept.ok()) {
            *problem = kept.message();
            return false;
        }
    }
    // Point p's sensor is 28 p 01 ..., from its month of change (points 4, 12,
    // 20, ... in months 2, 3, 4, ...) 28 p 02 ....
    for (int month = 0; month < 12; ++month) {
        archive::SerialTableRead read{1, 1, kYearStart.addMonths(month), {}, QStringLiteral("bench")};
        for (int p = 1; p <= kYearPoints; ++p) {
            const bool replaced = p % 8 == 4 && month >= 2 + p / 8;
            read.serials.append({0x28, quint8(p), quint8(replaced ? 2 : 1), 0, 0, 0, 0, 0});
        }
        if (const archive::Answer<qint64> kept = a.noteSerialTable(read); !kept.ok()) {
            *problem = kept.problem.message();
            return false;
        }
    }
    return true;
}

}  // namespace bench
