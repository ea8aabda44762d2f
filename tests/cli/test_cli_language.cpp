// The command line speaks English unless --lang zh asks for Chinese; its
// --json output is the same in both.
#include "e2e_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace e2e;

namespace {

// Runs the tool as a process in each language and compares what it prints. The info test reads a
// simulated station as a table and then as JSON, the refusal test needs no simulator and looks at
// stderr. The pattern covers ideographs as well as CJK punctuation and full-width forms, so even a
// lone full-width comma in the English table fails the test.
const QRegularExpression kChinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// Output that is not JSON, or has no such key, gives an empty array instead of an error.
QJsonArray Parameters(const ToolRun& run)
{
    // One station: its object alone.
    return QJsonDocument::fromJson(run.out.toUtf8()).object().value(QStringLiteral("parameters")).toArray();
}

}  // namespace

class TestCliLanguage : public QObject {
    Q_OBJECT
private slots:
    void infoInEitherLanguage()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {});
        QVERIFY(!sim.slave.isEmpty());
        const QStringList info{"info", "--program-folder", folder.path()};

        const ToolRun english = Tool(info);
        QCOMPARE(english.exitCode, 0);
        QVERIFY2(english.out.contains(QStringLiteral("PARAMETER")), qPrintable(english.out));
        QVERIFY2(english.out.contains(QStringLiteral("Operating mode")), qPrintable(english.out));
        QVERIFY2(!english.out.contains(kChinese), qPrintable(english.out));

        const ToolRun chinese = Tool(QStringList{"--lang", "zh"} + info);
        QCOMPARE(chinese.exitCode, 0);
        for (const char* part : {"站号 2", "参数", "运行模式", "寄存器"})
            QVERIFY2(chinese.out.contains(QString::fromUtf8(part)), qPrintable(part + (u'\n' + chinese.out)));
        QVERIFY2(!chinese.out.contains(QStringLiteral("Operating mode")), qPrintable(chinese.out));

        // --json: the parameters' names as written, whatever the language.
        const QJsonArray plain = Parameters(Tool(QStringList{"--json"} + info));
        const QJsonArray zh = Parameters(Tool(QStringList{"--json", "--lang=zh"} + info));
        // Two failed runs would both give empty arrays and compare equal, so one is first shown to
        // hold something.
        QVERIFY(!plain.isEmpty());
        QCOMPARE(zh, plain);
        // The default language is English here, yet the name stays Chinese, while the table above
        // shows it as "Operating mode".
        QCOMPARE(plain.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("运行模式"));
    }

    void refusalsInTheLanguageAsked()
    {
        const ToolRun english = Tool({"frobnicate"});
        QCOMPARE(english.exitCode, 1);
        QVERIFY2(english.err.contains(QStringLiteral("unknown command \"frobnicate\"")), qPrintable(english.err));

        const ToolRun chinese = Tool({"--lang", "zh", "frobnicate"});
        QCOMPARE(chinese.exitCode, 1);
        QVERIFY2(chinese.err.contains(QStringLiteral("未知命令“frobnicate”")), qPrintable(chinese.err));

        // "ports" is a command that could print something, so the empty stdout checked below shows
        // that the language was refused before the command ran.
        const ToolRun unknown = Tool({"--lang", "fr", "ports"});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY2(unknown.err.contains(QStringLiteral("--lang fr")), qPrintable(unknown.err));
        QCOMPARE(unknown.out, QString());
    }
};

QTEST_MAIN(TestCliLanguage)
#include "test_cli_language.moc"
