#pragma once
#include "arguments.h"
#include "command_options.h"
#include "common_settings.h"
#include "monitor_options.h"
#include "session.h"

#include <QDateTime>

namespace cli {

// The command checked in full (its own options included) and bound to its
// function. Nothing has touched the line yet.
Checked<Job> PrepareJob(const Invocation& inv, const CommonSettings& common, const QDateTime& now);

// The commands, each with its options checked.
ExitCode RunPorts(Session& session);
ExitCode RunScan(Session& session, const ScanOptions& options);
ExitCode RunInfo(Session& session);
ExitCode RunPoll(Session& session, const PollOptions& options);
ExitCode RunDownload(Session& session, const DownloadOptions& options);
ExitCode RunClock(Session& session, const ClockOptions& options);
ExitCode RunParam(Session& session, const ParamOptions& options);
ExitCode RunArchiveExport(Session& session, const ArchiveOptions& options);
ExitCode RunArchiveStats(Session& session, const ArchiveOptions& options);
ExitCode RunReport(Session& session, const ArchiveOptions& options);
// The hash chain check and the sensor serial history (archive_trail_commands.cpp).
ExitCode RunArchiveVerify(Session& session, const ArchiveOptions& options);
ExitCode RunArchiveSensors(Session& session, const ArchiveOptions& options);
// archive sync: the outbox of a server archive, sent (archive_sync_command.cpp).
ExitCode RunArchiveSync(Session& session, const ArchiveOptions& options);
// archive import: another archive's loggers brought in (archive_import_command.cpp).
ExitCode RunArchiveImport(Session& session, const ArchiveOptions& options);
// Sensors' calibration records (calibration_commands.cpp).
ExitCode RunCalibrationAdd(Session& session, const CalibrationOptions& options);
ExitCode RunCalibrationList(Session& session, const CalibrationOptions& options);
ExitCode RunCalibrationImport(Session& session, const CalibrationOptions& options);
// The monitor and its control (monitor_command.cpp), the points' alarm
// settings (points_commands.cpp) and the alarms (alarm_commands.cpp).
ExitCode RunMonitor(Session& session, const MonitorOptions& options);
ExitCode RunMonitorControl(Session& session, const MonitorOptions& options);
ExitCode RunPointsSet(Session& session, const PointsOptions& options);
ExitCode RunPointsList(Session& session, const PointsOptions& options);
ExitCode RunAlarmList(Session& session, const AlarmOptions& options);
ExitCode RunAlarmAck(Session& session, const AlarmOptions& options);
// report verify FILE: the signatures of a report file (report_command.cpp).
ExitCode RunReportVerify(Session& session, const ArchiveOptions& options);
ExitCode RunReportSign(Session& session, const ArchiveOptions& options);

// user add|disable|passwd|list: the tool's accounts in the archive (user_commands.cpp).
struct UserOptions {
    CommandId id = CommandId::UserList;
    QString name;
    QString fullName;
    QString role;
    QString newPasswordFile;  // empty: asked twice on the terminal
    QString archive;          // empty: the installation's
};
Checked<UserOptions> ParseUserOptions(const Invocation& inv);
ExitCode RunUser(Session& session, const UserOptions& options);

// user settings: login.set shown, or the figures given set.
struct LoginSettingsOptions {
    std::optional<int> idleMinutes;
    std::optional<int> failuresToLock;
    std::optional<int> lockMinutes;
    QString archive;  // empty: the installation's
    bool changes() const { return idleMinutes || failuresToLock || lockMinutes; }
};
Checked<LoginSettingsOptions> ParseLoginSettingsOptions(const Invocation& inv);
ExitCode RunLoginSettings(Session& session, const LoginSettingsOptions& options);

}  // namespace cli
