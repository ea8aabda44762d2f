// cli-reference: what the package takes from the command line's own table,
// so that the completion and the man page never drift from the program.
//   cli-reference completion OUT       the bash completion script
//   cli-reference man TEMPLATE OUT     the man page, its command, option and
//                                      exit code sections filled in
#include "cli/command_table.h"
#include "cli/exit_code.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

namespace {

QString Words(const QList<cli::OptionDef>& options)
{
    QStringList words;
    for (const cli::OptionDef& o : options)
        words << QStringLiteral("--") + o.name;
    return words.join(u' ');
}

// The words that may follow `typed` (empty: the first word), for the completion.
QStringList NextWords(const QString& typed)
{
    QStringList words;
    for (const cli::CommandDef& c : cli::Commands()) {
        const QStringList parts = c.name.split(u' ');
        // The space at the end of head makes a match stop at a word's end: for typed "read", the
        // name "read all" matches and yields "all", while "reader" and "read" itself do not.
        const QString head = typed.isEmpty() ? QString() : typed + u' ';
        // Commands of one group share their first word, so it is added only once; second words are
        // added as they come, without that check.
        if (typed.isEmpty() && !words.contains(parts.first()))
            words << parts.first();
        else if (!typed.isEmpty() && c.name.startsWith(head))
            words << c.name.mid(head.size()).section(u' ', 0, 0);
    }
    return words;
}

// How a value is completed: by its placeholder.
QString ValueCompletion(const cli::OptionDef& o)
{
    if (o.valueName == u"FILE")
        return QStringLiteral("_logger_tool_files");
    if (o.valueName == u"DIR")
        return QStringLiteral("_logger_tool_dirs");
    if (o.name == u"baud")
        return QStringLiteral("_logger_tool_words '9600 19200 38400'");
    if (o.name == u"port")
        return QStringLiteral("_logger_tool_ports");
    return QStringLiteral("COMPREPLY=()");  // a number, a name or a time: nothing to offer
}

QString Completion()
{
    QStringList valued;
    QStringList valueCases;
    QStringList seen;
    // The script's case on $prev knows only the option's name, not the command, so each name gets
    // one arm. The first definition seen decides how the value is completed, and the common
    // options go first.
    const auto addValued = [&](const cli::OptionDef& o) {
        if (!o.takesValue() || seen.contains(o.name))
            return;
        seen << o.name;
        valued << QStringLiteral("--") + o.name;
        valueCases << QStringLiteral("        --%1) %2; return 0 ;;").arg(o.name, ValueCompletion(o));
    };
    for (const cli::OptionDef& o : cli::CommonOptions())
        addValued(o);
    for (const cli::CommandDef& c : cli::Commands())
        for (const cli::OptionDef& o : c.options)
            addValued(o);

    QStringList commandCases;
    for (const cli::CommandDef& c : cli::Commands()) {
        QString words = Words(c.options);
        QString rest = c.positionals.contains(QStringLiteral("SOURCE")) ? QStringLiteral("_logger_tool_files")
                                                                        : QStringLiteral("COMPREPLY=()");
        // An arm only sets options and redefines _logger_tool_positional; the script uses one or
        // the other after the case, depending on whether the current word starts with a hyphen.
        // The name is quoted because it can hold a space.
        commandCases << QStringLiteral("        \"%1\") options='%2'; _logger_tool_positional() { %3; } ;;").arg(c.name, words, rest);
    }
    QStringList groupCases;
    // A group name alone is not yet a command, so its arm offers the second words and returns at
    // once, before options come into play.
    for (const QString& group : cli::CommandGroups())
        groupCases << QStringLiteral("        \"%1\") _logger_tool_words '%2'; return 0 ;;")
                          .arg(group, NextWords(group).join(u' '));

    QString script = QStringLiteral(R"(# bash completion for logger-tool: its commands, their options and the
# values that name files, folders, ports and baud rates.

_logger_tool_words() { COMPREPLY=($(compgen -W "$1" -- "$cur")); }
_logger_tool_files() { compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- "$cur")); }
_logger_tool_dirs() { compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- "$cur")); }
_logger_tool_ports()
{
    local ports=() n
    for n in {1..25}; do ports+=("COM$n"); done
    COMPREPLY=($(compgen -W "${ports[*]}" -- "$cur") $(compgen -f -- "$cur"))
}

_logger_tool()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # The value of an option that takes one.
    case $prev in
@VALUE_CASES@
    esac

    # The command typed so far, past the options and their values.
    local valued=' @VALUED@ ' command= i word
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == -* ]]; then
            [[ $valued == *" $word "* ]] && ((i++))
            continue
        fi
        case $command in
            '') command=$word ;;
            @GROUPS@) command="$command $word" ;;
        esac
    done

    local common='@COMMON@' options=
    _logger_tool_positional() { COMPREPLY=(); }
    case $command in
        '') [[ $cur == -* ]] && _logger_tool_words "$common" || _logger_tool_words '@FIRST@'; return 0 ;;
@GROUP_CASES@
@COMMAND_CASES@
        *) return 0 ;;
    esac
    if [[ $cur == -* ]]; then
        _logger_tool_words "$options $common"
    else
        _logger_tool_positional
    fi
    return 0
}
complete -F _logger_tool logger-tool
)");
    script.replace(QStringLiteral("@VALUE_CASES@"), valueCases.join(u'\n'));
    // The script puts a space before and after this list and searches for the word with spaces
    // around it, so --port is not found inside --ports. A match makes the loop skip the option's
    // value, which would otherwise count as a command word.
    script.replace(QStringLiteral("@VALUED@"), valued.join(u' '));
    // Joined with | the groups form one case pattern, which needs at least one group. Words after
    // a command that is no group match no arm and are left out of the command.
    script.replace(QStringLiteral("@GROUPS@"), cli::CommandGroups().join(u'|'));
    script.replace(QStringLiteral("@COMMON@"), Words(cli::CommonOptions()));
    script.replace(QStringLiteral("@FIRST@"), NextWords({}).join(u' '));
    script.replace(QStringLiteral("@GROUP_CASES@"), groupCases.join(u'\n'));
    script.replace(QStringLiteral("@COMMAND_CASES@"), commandCases.join(u'\n'));
    return script;
}

// Plain text as roff: backslashes and hyphens escaped, no line that a
// leading dot or quote would turn into a request.
QString Roff(const QString& text)
{
    QString out = text;
    // Backslashes go first; done second, this would also escape the ones that the hyphens bring
    // in. The text a\b-c becomes a\eb\-c.
    out.replace(u'\\', QStringLiteral("\\e"));
    out.replace(u'-', QStringLiteral("\\-"));
    QStringList lines = out.split(u'\n');
    // \& has no width, so the line prints unchanged but no longer begins with a control character.
    // It is added after the escaping so that its own backslash survives.
    for (QString& line : lines)
        if (line.startsWith(u'.') || line.startsWith(u'\''))
            line.prepend(QStringLiteral("\\&"));
    return lines.join(u'\n');
}

QString OptionItems(const QList<cli::OptionDef>& options)
{
    QStringList items;
    for (const cli::OptionDef& o : options) {
        QString head = QStringLiteral(".B \\-\\-") + Roff(o.name);
        // The quotes keep the space between the bold option and its italic value, as .BI sets its
        // arguments without a gap: .BI "\-\-baud " N. The placeholder is unquoted and so has to be
        // one word.
        if (o.takesValue())
            head = QStringLiteral(".BI \"\\-\\-%1 \" %2").arg(Roff(o.name), Roff(o.valueName));
        items << QStringLiteral(".TP\n") + head + u'\n' + Roff(o.help);
    }
    return items.join(u'\n');
}

QString CommandItems()
{
    QStringList items;
    for (const cli::CommandDef& c : cli::Commands()) {
        QString head = QStringLiteral(".B \"%1\"").arg(Roff(c.name));
        if (!c.positionals.isEmpty())
            head = QStringLiteral(".BI \"%1 \" \"%2\"").arg(Roff(c.name), Roff(c.positionals.join(u' ')));
        QString item = QStringLiteral(".TP\n") + head + u'\n' + Roff(c.details);
        // .RS and .RE indent the options below their command and have to stay paired, or the
        // commands after it would be indented too.
        if (!c.options.isEmpty())
            item += QStringLiteral("\n.RS\n") + OptionItems(c.options) + QStringLiteral("\n.RE");
        items << item;
    }
    return items.join(u'\n');
}

QString ExitCodeItems()
{
    // "  N  text" lines, a text that goes on indented below.
    QStringList items;
    // Two spaces before and two after the number mark a new code: "  3  no answer" becomes the tag
    // 3 with the text "no answer".
    static const QRegularExpression code(QStringLiteral("^  ([0-9]+)  (.*)$"));
    // The first line of the help is skipped. A line that is no new code is joined to the item
    // before it; with no item yet it is dropped.
    for (const QString& line : cli::ExitCodeHelp().split(u'\n').mid(1)) {
        const QRegularExpressionMatch m = code.match(line);
        if (m.hasMatch())
            items << QStringLiteral(".TP\n.B %1\n%2").arg(m.captured(1), Roff(m.captured(2)));
        else if (!line.trimmed().isEmpty() && !items.isEmpty())
            items.last() += u'\n' + Roff(line.trimmed());
    }
    return items.join(u'\n');
}

bool Write(const QString& path, const QString& text)
{
    QFile file(path);
    // Writes are buffered, so a full disk may show only at the flush; a failure at any step gives
    // false, and main turns it into exit code 1.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == u"completion")
        return Write(args[1], Completion()) ? 0 : 1;
    if (args.size() == 3 && args[0] == u"man") {
        QFile in(args[1]);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cli-reference: cannot read %s\n", qPrintable(args[1]));
            return 1;
        }
        QString page = QString::fromUtf8(in.readAll());
        // The file is read without newline translation, so this marker has to be followed by a
        // plain line feed to match. The inserted text has no newline at its end, hence the added
        // one.
        page.replace(QStringLiteral("@COMMANDS@\n"), CommandItems() + u'\n');
        page.replace(QStringLiteral("@COMMON_OPTIONS@\n"), OptionItems(cli::CommonOptions()) + u'\n');
        page.replace(QStringLiteral("@EXIT_CODES@\n"), ExitCodeItems() + u'\n');
        page.replace(QStringLiteral("@VERSION@"), QStringLiteral(LOGGER_VERSION));
        return Write(args[2], page) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: cli-reference completion OUT | man TEMPLATE OUT\n");
    return 2;
}
