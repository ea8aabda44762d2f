/*
 * Turns the argument list into an Invocation in two stages. A first loop sorts the tokens into
 * words and options; then the command name is taken from the front of the words, and what remains
 * becomes its positionals. Whether the command takes an option can be checked only in the second
 * stage, which is what lets options stand before the command. The first fault found ends the
 * parsing with a UsageError.
 */
#include "arguments.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace cli {
namespace {

// "-5" is a (wrong) value for param set, not an option.
bool LooksNegative(const QString& token)
{
    // Matches "-5" and "-.5", but neither "-x" nor a lone "-". Being static, the pattern is built
    // only once.
    static const QRegularExpression number(QStringLiteral("^-[0-9.]"));
    return number.match(token).hasMatch();
}

}  // namespace

Checked<Invocation> ParseArguments(const QStringList& arguments)
{
    Invocation inv;
    QStringList words;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& token = arguments[i];
        if (optionsEnded || token == u"-" || !token.startsWith(u'-') || LooksNegative(token)) {
            words << token;
            continue;
        }
        // The first "--" is dropped; a later one is kept as a word, because optionsEnded is tested
        // before it.
        if (token == u"--") {
            optionsEnded = true;
            continue;
        }
        if (token == u"-h") {
            inv.help = true;
            continue;
        }
        if (!token.startsWith(QStringLiteral("--")))
            return UsageError(QCoreApplication::translate("cli", "unknown option %1").arg(token));
        const int equals = token.indexOf(u'=');
        // For "--link=5" equals is 6, so mid(2, 4) gives "link"; without "=" the length -1 takes
        // the rest. Only the first "=" splits, so a value may contain more of them.
        const QString name = token.mid(2, equals < 0 ? -1 : equals - 2);
        const OptionDef* def = FindOption(name);
        if (!def)
            return UsageError(QCoreApplication::translate("cli", "unknown option --%1").arg(name));
        if (inv.options.contains(name) || (name == u"help" && inv.help))
            return UsageError(QCoreApplication::translate("cli", "--%1 is given twice").arg(name));
        QString value;
        // The next token is consumed as the value whatever it looks like, and ++i keeps the loop
        // from reading it again.
        if (def->takesValue()) {
            if (equals >= 0)
                value = token.mid(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return UsageError(QCoreApplication::translate("cli", "--%1 needs a value: --%1 %2").arg(name, def->valueName));
        } else if (equals >= 0) {
            return UsageError(QCoreApplication::translate("cli", "--%1 takes no value").arg(name));
        }
        // Help and version stay out of the options map, so the CommandTakes check below never sees
        // them.
        if (name == u"help")
            inv.help = true;
        else if (name == u"version")
            inv.version = true;
        else
            inv.options.insert(name, value);
    }

    if (words.isEmpty())
        return inv;
    QString name = words.takeFirst();
    if (CommandGroups().contains(name)) {
        // A group that is a command too ("monitor") is that command unless a
        // subcommand of it follows.
        const bool sub = !words.isEmpty() && FindCommand(name + u' ' + words.first());
        // "archive sync" joins to one name, a bare "param" only sets the group, and an unknown
        // subcommand is joined too, so that the refusal names both words.
        if (sub || !FindCommand(name)) {
            if (words.isEmpty()) {
                inv.group = name;
                return inv;
            }
            name += u' ' + words.takeFirst();
        }
    }
    inv.command = FindCommand(name);
    if (!inv.command)
        return UsageError(QCoreApplication::translate("cli", "unknown command \"%1\"; logger-tool --help lists the commands").arg(name));
    // The map is sorted by name, so of several unsuitable options the alphabetically first is
    // named.
    for (auto it = inv.options.cbegin(); it != inv.options.cend(); ++it)
        if (!CommandTakes(*inv.command, it.key()))
            return UsageError(QCoreApplication::translate("cli", "%1 does not take --%2").arg(name, it.key()));
    inv.positionals = words;
    // Help returns before the arguments are counted, so it works without them.
    if (inv.help)
        return inv;
    const QStringList& expected = inv.command->positionals;
    // With two arguments expected and one given, mid(1) names just the second as needed.
    if (words.size() < expected.size())
        return UsageError(QStringLiteral("%1 needs %2: logger-tool %1 %3")
                              .arg(name, expected.mid(words.size()).join(QStringLiteral(" and ")),
                                   expected.join(u' ')));
    if (words.size() > expected.size())
        return UsageError(QCoreApplication::translate("cli", "%1 takes no argument \"%2\"").arg(name, words.at(expected.size())));
    return inv;
}

}  // namespace cli
