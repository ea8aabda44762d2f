// The command line as typed: commands, options before or after them, their
// values, and everything that is refused before anything is sent.
#include "cli/arguments.h"
#include "cli/command_table.h"
#include "cli/help_text.h"

#include <QtTest>

using namespace cli;

// Feeds argument lists to ParseArguments and compares the Invocation it returns, or the refusal in
// its place, with what is expected; no command is run. Three tests are data-driven: each row of a
// _data slot is one run of the slot it is named after. They take the accepted forms, help and
// version requests, and refusals. The other two walk Commands() and CommonOptions(), so a command
// or option added to those tables is checked without a new row here.
class TestCliArguments : public QObject {
    Q_OBJECT
private slots:
    void takesTheUsualForms_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("positionals");
        QTest::addColumn<QStringList>("options");  // name=value pairs, sorted
        // The lambda lets rows be written with plain braces, which cannot stand as operands of <<.
        // It must stream the values in the order of the addColumn calls above.
        const auto row = [](const char* name, QStringList args, const char* command, QStringList positionals,
                            QStringList options) {
            QTest::newRow(name) << args << QString::fromLatin1(command) << positionals << options;
        };
        row("options after the command", {"scan", "--port", "COM4", "--from", "3"}, "scan", {},
            {"from=3", "port=COM4"});
        // The parser has to know that --port takes a value before it has seen the command;
        // otherwise COM4 would be taken for the command. optionTableIsConsistent() guards what
        // this relies on.
        row("options before the command", {"--port", "COM4", "--json", "ports"}, "ports", {}, {"json=", "port=COM4"});
        row("name=value", {"download", "--station=1-4", "--xls=/tmp/a.xls"}, "download", {},
            {"station=1-4", "xls=/tmp/a.xls"});
        // --from takes the next word whatever it begins with, so -24h is not read as a short
        // option.
        row("a value that starts with a dash", {"archive", "stats", "--from", "-24h", "--to", "now"},
            "archive stats", {}, {"from=-24h", "to=now"});
        row("subcommand with its arguments", {"param", "set", "3", "120"}, "param set", {"3", "120"}, {});
        // The 2 goes to --station, which leaves "param get" as the command and 11 as its only
        // positional.
        row("options between the words", {"param", "--station", "2", "get", "11"}, "param get", {"11"},
            {"station=2"});
        // The -- itself is dropped and does not count as a positional.
        row("-- ends the options", {"param", "set", "--", "3", "-5"}, "param set", {"3", "-5"}, {});
        row("a negative number is a value, not an option", {"param", "set", "3", "-5"}, "param set", {"3", "-5"}, {});
        // A flag takes nothing from the next word, so --csv is still seen as an option; the flag
        // is kept with an empty value.
        row("flags", {"download", "--no-archive", "--csv", "x.csv"}, "download", {}, {"csv=x.csv", "no-archive="});
    }
    void takesTheUsualForms()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, command);
        QFETCH(QStringList, positionals);
        QFETCH(QStringList, options);
        const Checked<Invocation> inv = ParseArguments(args);
        QVERIFY2(inv, qPrintable(inv.refusal().message));
        // QVERIFY leaves the slot on failure, so the pointer is not followed when null.
        QVERIFY(inv->command);
        QCOMPARE(inv->command->name, command);
        QCOMPARE(inv->positionals, positionals);
        QStringList given;
        for (auto it = inv->options.cbegin(); it != inv->options.cend(); ++it)
            given << it.key() + u'=' + it.value();
        // The lists are compared in order: "--port COM4 --from 3" must come out as from, then
        // port.
        QCOMPARE(given, options);
        QVERIFY(!inv->help && !inv->version);
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::newRow("--help") << QStringList{"--help"} << QString() << QString() << true << false;
        QTest::newRow("-h") << QStringList{"-h"} << QString() << QString() << true << false;
        QTest::newRow("--version") << QStringList{"--version"} << QString() << QString() << false << true;
        QTest::newRow("a command's help") << QStringList{"download", "--help"} << "download" << QString() << true << false;
        QTest::newRow("help before the command") << QStringList{"-h", "scan"} << "scan" << QString() << true << false;
        // Help lifts the argument check: "param set" without its arguments is otherwise refused,
        // as the "missing argument" row shows.
        QTest::newRow("help without the arguments") << QStringList{"param", "set", "--help"} << "param set" << QString() << true << false;
        // A group's word alone is no command, so the command stays null and the word is handed
        // over in group.
        QTest::newRow("a group's help") << QStringList{"archive", "--help"} << QString() << "archive" << true << false;
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, command);
        QFETCH(QString, group);
        QFETCH(bool, help);
        QFETCH(bool, version);
        const Checked<Invocation> inv = ParseArguments(args);
        QVERIFY2(inv, qPrintable(inv.refusal().message));
        // A null command counts as an empty name, which is what the rows without a command expect.
        QCOMPARE(inv->command ? inv->command->name : QString(), command);
        QCOMPARE(inv->group, group);
        QCOMPARE(inv->help, help);
        QCOMPARE(inv->version, version);
    }

    // Each refusal is a usage error that names what was wrong.
    void refusesNamingTheCulprit_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "\"frobnicate\"";
        QTest::newRow("unknown subcommand") << QStringList{"param", "frob"} << "\"param frob\"";
        QTest::newRow("unknown option") << QStringList{"scan", "--frob"} << "--frob";
        QTest::newRow("unknown short option") << QStringList{"scan", "-x"} << "-x";
        QTest::newRow("missing value") << QStringList{"scan", "--port"} << "--port";
        QTest::newRow("value to a flag") << QStringList{"ports", "--json=yes"} << "--json";
        // A repeated option is refused; neither 9600 nor 19200 wins.
        QTest::newRow("given twice") << QStringList{"scan", "--baud", "9600", "--baud", "19200"} << "--baud";
        // --xls is a known option, accepted with download above, but not with scan.
        QTest::newRow("option of another command") << QStringList{"scan", "--xls", "a.xls"} << "--xls";
        // The 3 fills the first argument, so the message must name the second by its placeholder.
        QTest::newRow("missing argument") << QStringList{"param", "set", "3"} << "VALUE";
        QTest::newRow("extra argument") << QStringList{"info", "now"} << "\"now\"";
        // After --, --json is a plain word, although ports accepts it as a flag; ports takes no
        // arguments, so it is one too many.
        QTest::newRow("extra argument after --") << QStringList{"ports", "--", "--json"} << "\"--json\"";
    }
    void refusesNamingTheCulprit()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const Checked<Invocation> inv = ParseArguments(args);
        QVERIFY(!inv);
        QCOMPARE(inv.refusal().code, ExitCode::Usage);
        // Only the culprit has to appear; the rest of the wording is free to change.
        QVERIFY2(inv.refusal().message.contains(named), qPrintable(inv.refusal().message));
    }

    // An option takes a value with every command or with none, so that it can
    // stand before the command; every name is unique within its command.
    void optionTableIsConsistent()
    {
        for (const CommandDef& command : Commands()) {
            QSet<QString> names;
            // Starting from the common names also keeps a command from redefining one of them.
            for (const OptionDef& o : CommonOptions())
                names.insert(o.name);
            for (const OptionDef& o : command.options) {
                QVERIFY2(!names.contains(o.name), qPrintable(command.name + u' ' + o.name));
                names.insert(o.name);
                // FindOption gets no command, so one answer must hold wherever the name is used:
                // --from takes a value with scan and with archive stats alike.
                QCOMPARE(FindOption(o.name)->takesValue(), o.takesValue());
            }
            // Addresses are compared, so FindCommand must point into the very table Commands()
            // returns, not at a copy.
            QVERIFY(FindCommand(command.name) == &command);
        }
    }

    void helpTellsCommandsOptionsAndExitCodes()
    {
        const QString tool = ToolHelp();
        for (const CommandDef& command : Commands())
            QVERIFY2(tool.contains(QStringLiteral("  ") + command.name), qPrintable(command.name));
        for (const OptionDef& o : CommonOptions())
            QVERIFY2(tool.contains(QStringLiteral("--") + o.name), qPrintable(o.name));
        // The line break and the spaces around the number keep a digit elsewhere in the text from
        // passing. A code above 5 needs a higher bound here.
        for (int code = 0; code <= 5; ++code)
            QVERIFY(tool.contains(QStringLiteral("\n  %1  ").arg(code)));
        QVERIFY(tool.contains(QStringLiteral("dialout")));
        QVERIFY(tool.contains(QStringLiteral("-24h")));
        for (const CommandDef& command : Commands()) {
            const QString help = CommandHelp(command);
            QVERIFY(help.startsWith(QStringLiteral("Usage: logger-tool ") + command.name));
            // Only the command's own options are required here; the common ones are looked for in
            // the tool's help above.
            for (const OptionDef& o : command.options)
                QVERIFY2(help.contains(QStringLiteral("--") + o.name), qPrintable(command.name + u' ' + o.name));
            QVERIFY(help.contains(QStringLiteral("Exit codes:")));
        }
        QVERIFY(GroupHelp(QStringLiteral("param")).contains(QStringLiteral("param get N")));
        QVERIFY(GroupHelp(QStringLiteral("archive")).contains(QStringLiteral("archive verify")));
    }
};

QTEST_GUILESS_MAIN(TestCliArguments)
#include "test_cli_arguments.moc"
