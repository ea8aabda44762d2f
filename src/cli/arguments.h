#pragma once
#include "command_table.h"
#include "refusal.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace cli {

// A command line split into its command, its arguments and its options.
struct Invocation {
    const CommandDef* command = nullptr;  // none: only --help, --version, or a bare group
    QString group;                         // "param" or "archive" named without its subcommand
    QStringList positionals;               // the command's arguments after its name
    QMap<QString, QString> options;        // long name -> value; "" for a flag
    bool help = false;
    bool version = false;

    bool has(const QString& name) const { return options.contains(name); }
    QString value(const QString& name) const { return options.value(name); }
};

// The usual conventions: options before or after the command, "--name value"
// or "--name=value", -h for --help, "--" ends the options. An unknown
// command or option, a missing value, a value given to a flag, an option
// given twice or one the command does not take is refused, naming it.
Checked<Invocation> ParseArguments(const QStringList& arguments);

}  // namespace cli
