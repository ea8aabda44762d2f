#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace cli {

struct OptionDef {
    QString name;       // the long form without "--"
    QString valueName;  // "N", "FILE"; empty for a flag
    QString help;
    bool takesValue() const { return !valueName.isEmpty(); }
};

enum class CommandId {
    Ports, Scan, Info, Poll, Download, Clock, ParamGet, ParamSet,
    ArchiveExport, ArchiveStats, ArchiveVerify, ArchiveSensors, ArchiveSync, ArchiveImport, Report, ReportVerify, ReportSign,
    CalibrationAdd, CalibrationList, CalibrationImport,
    Monitor, MonitorPause, MonitorResume, PointsSet, PointsList, AlarmList, AlarmAck,
    UserAdd, UserDisable, UserPasswd, UserList, UserSettings,
};

struct CommandDef {
    CommandId id;
    QString name;               // as typed: "scan", "param get", "archive export"
    QStringList positionals;    // "N", "VALUE"
    QString summary;            // one line for the command list
    QString details;            // the body of its --help
    QList<OptionDef> options;  // its own, besides the common ones
    bool usesLine = true;       // opens the serial port
    bool usesStation = true;    // runs per --station (default from ModSet.set)
};

// The options every command takes, then --help and --version.
const QList<OptionDef>& CommonOptions();
const QList<CommandDef>& Commands();
// Words that lead to a subcommand: "param", "archive", "user"; "monitor" and
// "report" are also commands of their own ("report verify" beside "report").
QStringList CommandGroups();

const CommandDef* FindCommand(const QString& name);
// Any option of any command, or a common one, by its long name.
const OptionDef* FindOption(const QString& name);
bool CommandTakes(const CommandDef& command, const QString& option);

}  // namespace cli
