#pragma once
#include "arguments.h"
#include "common_settings.h"
#include "refusal.h"

#include "alarms/point_alarm_edit.h"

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

// points set|list: one station and, for set, its point and what changes.
struct PointsOptions {
    QString archive;
    int station = 0;
    int point = 0;
    alarms::PointAlarmChange change;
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

}  // namespace cli
