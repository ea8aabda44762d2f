/*
 * Builds the help pages as plain strings from the command table, so a command or option added
 * there shows up without a change here. ToolHelp, CommandHelp and GroupHelp put their pages
 * together from the same two line formatters, and the first two also share the note on times and
 * the exit codes. Nothing is printed here; the callers get the finished text.
 */
#include "help_text.h"

#include "exit_code.h"

#include <QCoreApplication>
#include <QStringList>

namespace cli {
namespace {

QString OptionLines(const QList<OptionDef>& options)
{
    QString text;
    for (const OptionDef& o : options) {
        QString head = QStringLiteral("  --") + o.name;
        if (o.takesValue())
            head += u' ' + o.valueName;
        // Replaces the whole head, so the short form -h is shown as well.
        if (o.name == u"help")
            head = QStringLiteral("  --help, -h");
        // The help column starts at 28. A head of 12 characters gets 16 spaces; one of 28 or more
        // would leave no gap, so its help goes on the next line behind 28 spaces.
        text += head.leftJustified(28) + (head.size() >= 28 ? QStringLiteral("\n") + QString(28, u' ') : QString()) +
                o.help + u'\n';
    }
    return text;
}

QString CommandLine(const CommandDef& c)
{
    QString line = QStringLiteral("  ") + c.name;
    if (!c.positionals.isEmpty())
        line += u' ' + c.positionals.join(u' ');
    // Same scheme as OptionLines with the column at 22: a line of 15 characters is padded by 7,
    // one of 22 or more is followed by a line break and 22 spaces.
    return line.leftJustified(22) + (line.size() >= 22 ? QStringLiteral("\n") + QString(22, u' ') : QString()) +
           c.summary + u'\n';
}

const QString kTimes = QStringLiteral(
    "Times T are YYYY-MM-DD[ HH:MM[:SS]] in local time, now, or back from now in hours\n"
    "or days: -24h, -7d. A date alone is its first moment in --from and its last in --to.\n"
    "-7d counts back from the computer's clock now. --last 7d (or 24h) instead counts\n"
    "back from the logger's last record in the archive, as the analysis page's 最近7天\n"
    "does: an archive brought home a week later still shows its week.\n");

const QString kJson = QStringLiteral(
    "--json prints one JSON document on stdout: for one station an object, for a list\n"
    "or range of stations an array of them; poll prints one object per line. Keys are\n"
    "snake_case; a reading of the logger's clock is under a key ending in logger_time,\n"
    "without zone (2024-05-05T09:03:07), an instant of the computer's clock under one\n"
    "ending in computer_time, in UTC (2024-05-05T07:03:07.250Z). A place without a\n"
    "sensor is null (empty in a CSV, — in a table). docs/json.md lists every key.\n"
    "A FILE given as - is standard output.\n");

}  // namespace

QString VersionText()
{
    return QStringLiteral("logger-tool %1\n").arg(QCoreApplication::applicationVersion());
}

QString ToolHelp()
{
    QString text = QStringLiteral(
        "Usage: logger-tool                    open the window\n"
        "       logger-tool COMMAND [options]  run one command without a window\n"
        "\n"
        "Configures the multi-channel temperature logger and downloads its records over\n"
        "the serial line. Options may come before or after the command; -- ends them.\n"
        "\n"
        "Commands:\n");
    for (const CommandDef& c : Commands())
        text += CommandLine(c);
    text += QStringLiteral("\nOptions every command takes:\n") + OptionLines(CommonOptions());
    text += u'\n' + kTimes + u'\n' + kJson + u'\n' + ExitCodeHelp();
    text += QStringLiteral("\nlogger-tool COMMAND --help tells more of each command.\n");
    return text;
}

QString ToolHelp(const platform::ProgramFolder& folder)
{
    // The arg call binds to the last literal alone, not to the text of ToolHelp(). Both values go
    // in with one call, so a path that itself contains "%2" is left as it is.
    return ToolHelp() +
           QStringLiteral("\nThe program folder holds the settings, page.txt, data.txt, the workbooks and the\n"
                          "archive: --program-folder, else LOGGER_PROGRAM_FOLDER, else the executable's\n"
                          "folder when it may be written and is no installation's bin folder, else\n"
                          "~/.local/share/logger-tool (in $XDG_DATA_HOME when it is set).\n"
                          "Program folder in use: %1 (%2)\n")
               .arg(folder.path, platform::FolderSourceText(folder.source));
}

QString CommandHelp(const CommandDef& c)
{
    QString usage = QStringLiteral("Usage: logger-tool ") + c.name;
    if (!c.positionals.isEmpty())
        usage += u' ' + c.positionals.join(u' ');
    usage += QStringLiteral(" [options]\n\n");
    QString text = usage + c.details + u'\n';
    if (!c.options.isEmpty())
        text += QStringLiteral("\nOptions:\n") + OptionLines(c.options);
    text += QStringLiteral("\nOptions every command takes:\n") + OptionLines(CommonOptions());
    // The note on times is added once, however many options take one. It hangs on the value name
    // being exactly T, and the common options are not looked at.
    for (const OptionDef& o : c.options)
        if (o.valueName == u"T") {
            text += u'\n' + kTimes;
            break;
        }
    text += u'\n' + ExitCodeHelp();
    return text;
}

QString GroupHelp(const QString& group)
{
    QString text = QStringLiteral("Usage: logger-tool %1 SUBCOMMAND [options]\n\nSubcommands:\n").arg(group);
    // The space after the group keeps a command that merely begins with the same letters out of
    // the list. A group without commands gives an empty list, not an error.
    for (const CommandDef& c : Commands())
        if (c.name.startsWith(group + u' '))
            text += CommandLine(c);
    text += QStringLiteral("\nlogger-tool %1 SUBCOMMAND --help tells more of each.\n").arg(group);
    return text;
}

}  // namespace cli
