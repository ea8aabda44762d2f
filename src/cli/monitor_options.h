#pragma once
#include "arguments.h"
#include "common_settings.h"
#include "refusal.h"

#include <QString>
#include <optional>

namespace cli {

// monitor, monitor pause|resume LINE: the configuration file (default
// monitor.ini in the program folder) and the line.
struct MonitorOptions {
    QString config;
    QString line;
    bool pause = false;
};

// A value of a point's setting as given: absent (kept as it is), "none"
// (cleared), or a number.
template <class T>
struct Change {
    bool given = false;
    std::optional<T> value;  // empty with given: cleared
};

// points set|list: one station and, for set, its point and what changes.
struct PointsOptions {
    QString archive;
    int station = 0;
    int point = 0;
    Change<int> lowTenths;
    Change<int> highTenths;
    Change<int> delaySeconds;
    Change<int> hysteresisTenths;
    Change<int> warningBandTenths;
};

// alarm list|ack.
struct AlarmOptions {
    QString archive;
    bool active = false;
    qint64 id = 0;
    QString comment;
    QString meaning;  // --sign: the acknowledgement signed with this meaning; empty: not signed
};

Checked<MonitorOptions> ParseMonitorOptions(const Invocation& inv, const CommonSettings& common);
Checked<PointsOptions> ParsePointsOptions(const Invocation& inv, const CommonSettings& common);
Checked<AlarmOptions> ParseAlarmOptions(const Invocation& inv);

// "8.5", "-20", "0.1" as tenths: one decimal at most, within ±5000.0.
std::optional<int> ParseTenths(const QString& text);

}  // namespace cli
