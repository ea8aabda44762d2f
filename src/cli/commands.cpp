/*
 * Turns a parsed command line into a job to be run later. The command's id selects an option
 * parser and a run function, and a small helper joins the two: a parser's refusal goes straight
 * back to the caller, while good options are stored beside the function until a session is handed
 * in. Commands without options of their own skip the parser.
 */
#include "commands.h"

namespace cli {
namespace {

template <class Options, class Run>
Checked<Job> Bind(const Checked<Options>& options, Run run)
{
    // A refusal leaves before any job exists, so a run function is not reached with options that
    // failed their check.
    if (!options)
        return options.refusal();
    // The options are copied into the closure: the Checked argument is a temporary of PrepareJob
    // and is gone by the time the job runs.
    return Job([o = *options, run](Session& session) { return run(session, o); });
}

}  // namespace

// inv.command is followed without a test, so the caller must have found the command first.
Checked<Job> PrepareJob(const Invocation& inv, const CommonSettings& common, const QDateTime& now)
{
    switch (inv.command->id) {
    case CommandId::Ports:
        return Job(RunPorts);
    case CommandId::Scan:
        return Bind(ParseScanOptions(inv, common), RunScan);
    case CommandId::Info:
        return Job(RunInfo);
    case CommandId::Poll:
        return Bind(ParsePollOptions(inv, common), RunPoll);
    case CommandId::Download:
        return Bind(ParseDownloadOptions(inv, common, now), RunDownload);
    case CommandId::Clock:
        return Bind(ParseClockOptions(inv), RunClock);
    case CommandId::ParamGet:
    case CommandId::ParamSet:
        return Bind(ParseParamOptions(inv), RunParam);
    // The last argument varies among the commands sharing this parser: "csv" here, "pdf" for
    // report, nothing for the others.
    case CommandId::ArchiveExport:
        return Bind(ParseArchiveOptions(inv, common, now, QStringLiteral("csv")), RunArchiveExport);
    case CommandId::ArchiveStats:
        return Bind(ParseArchiveOptions(inv, common, now, {}), RunArchiveStats);
    case CommandId::ArchiveVerify:
        return Bind(ParseArchiveOptions(inv, common, now, {}), RunArchiveVerify);
    case CommandId::ArchiveSensors:
        return Bind(ParseArchiveOptions(inv, common, now, {}), RunArchiveSensors);
    case CommandId::ArchiveSync:
        return Bind(ParseArchiveOptions(inv, common, now, {}), RunArchiveSync);
    case CommandId::ArchiveImport:
        return Bind(ParseArchiveOptions(inv, common, now, {}), RunArchiveImport);
    case CommandId::Report:
        return Bind(ParseArchiveOptions(inv, common, now, QStringLiteral("pdf")), RunReport);
    case CommandId::CalibrationAdd:
        return Bind(ParseCalibrationOptions(inv), RunCalibrationAdd);
    case CommandId::CalibrationList:
        return Bind(ParseCalibrationOptions(inv), RunCalibrationList);
    case CommandId::CalibrationImport:
        return Bind(ParseCalibrationOptions(inv), RunCalibrationImport);
    case CommandId::Monitor:
        return Bind(ParseMonitorOptions(inv, common), RunMonitor);
    case CommandId::MonitorPause:
    case CommandId::MonitorResume:
        return Bind(ParseMonitorOptions(inv, common), RunMonitorControl);
    case CommandId::PointsSet:
        return Bind(ParsePointsOptions(inv, common), RunPointsSet);
    case CommandId::PointsList:
        return Bind(ParsePointsOptions(inv, common), RunPointsList);
    case CommandId::AlarmList:
        return Bind(ParseAlarmOptions(inv), RunAlarmList);
    case CommandId::AlarmAck:
        return Bind(ParseAlarmOptions(inv), RunAlarmAck);
    case CommandId::ReportVerify:
        return Bind(ParseArchiveOptions(inv, common, now, {}), RunReportVerify);
    case CommandId::ReportSign:
        return Bind(ParseArchiveOptions(inv, common, now, {}), RunReportSign);
    // One function serves all four; UserOptions carries an id to tell them apart.
    case CommandId::UserAdd:
    case CommandId::UserDisable:
    case CommandId::UserPasswd:
    case CommandId::UserList:
        return Bind(ParseUserOptions(inv), RunUser);
    case CommandId::UserSettings:
        return Bind(ParseLoginSettingsOptions(inv), RunLoginSettings);
    }
    // The switch has no default label, so a compiler that checks enum switches can point out a
    // CommandId without a case; such an id ends here as a usage error.
    return UsageError(QStringLiteral("unknown command"));
}

}  // namespace cli
