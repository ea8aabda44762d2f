// The window's language: --lang, then language.set, else Chinese; the
// choice written back for the next start; the catalogues carried by the
// program.
#include "language/language.h"
#include "language/translators.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using language::Language;

namespace {

// Puts the bytes into language.set exactly as given, without text mode, so line ends and blanks
// reach the reader unchanged. The file is closed when the function returns, which gets the content
// to disk before the caller reads it.
void WriteSet(const QTemporaryDir& dir, const QByteArray& bytes)
{
    QFile f(dir.filePath(QStringLiteral("language.set")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

// Checks how the language is chosen and stored, using a fresh folder for each run, and then what
// the installed translators make of given texts. Translators belong to the one application object
// that all tests share, so a test that left some installed would change the texts seen by the
// next.
class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and every data row, also after a failed one.
    void cleanup() { language::RemoveTranslators(*QCoreApplication::instance()); }

    void windowChoice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // A missing file and an empty one are separate cases, hence a marker instead of empty
        // bytes.
        QTest::addColumn<QByteArray>("setFile");  // "-" for none
        QTest::addColumn<bool>("english");
        // Independent of the language: a faulty choice still yields a usable language, together
        // with a text saying what was wrong.
        QTest::addColumn<bool>("problem");
        const QString tool = QStringLiteral("logger-tool");
        QTest::newRow("nothing: Chinese") << QStringList{tool} << QByteArray("-") << false << false;
        QTest::newRow("language.set en") << QStringList{tool} << QByteArray("en\n") << true << false;
        QTest::newRow("language.set zh") << QStringList{tool} << QByteArray("zh\n") << false << false;
        // Blanks, line end and letter case do not count: "  EN \r\n" is read as en.
        QTest::newRow("language.set with blanks and CRLF") << QStringList{tool} << QByteArray("  EN \r\n") << true << false;
        QTest::newRow("empty language.set") << QStringList{tool} << QByteArray("") << false << false;
        QTest::newRow("unknown in language.set: Chinese, said")
            << QStringList{tool} << QByteArray("fr\n") << false << true;
        QTest::newRow("--lang en over language.set zh")
            << QStringList{tool, QStringLiteral("--lang"), QStringLiteral("en")} << QByteArray("zh\n") << true << false;
        QTest::newRow("--lang=zh over language.set en")
            << QStringList{tool, QStringLiteral("--lang=zh")} << QByteArray("en\n") << false << false;
        // The faulty option is reported but does not end the search: the en in the file still
        // decides, so both flags are true.
        QTest::newRow("--lang without value: language.set, said")
            << QStringList{tool, QStringLiteral("--lang")} << QByteArray("en\n") << true << true;
        // With no file to fall back on, the rejected de ends at the default, Chinese.
        QTest::newRow("--lang unknown: language.set, said")
            << QStringList{tool, QStringLiteral("--lang"), QStringLiteral("de")} << QByteArray("-") << false << true;
    }
    void windowChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, setFile);
        QFETCH(bool, english);
        QFETCH(bool, problem);
        QTemporaryDir dir;
        if (setFile != "-")
            WriteSet(dir, setFile);
        const language::WindowChoice choice = language::ChooseWindowLanguage(arguments, dir.path());
        QCOMPARE(choice.language == Language::English, english);
        QCOMPARE(!choice.problem.isEmpty(), problem);
    }

    void settingWrittenIsReadBack()
    {
        QTemporaryDir dir;
        // Chinese comes second so that it has to replace the stored English. Had the setting been
        // appended, the file would hold "en\nzh\n" and fail the exact comparison below.
        for (Language l : {Language::English, Language::Chinese}) {
            QVERIFY(language::WriteSetting(dir.path(), l).isEmpty());
            // Only the program name is passed, so nothing but the file can decide.
            QCOMPARE(language::ChooseWindowLanguage({QStringLiteral("logger-tool")}, dir.path()).language, l);
        }
        QFile f(dir.filePath(QStringLiteral("language.set")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("zh\n"));
    }

    void unwritableFolderIsSaid()
    {
        // The parent folder does not exist, so the file cannot be created; the failure comes back
        // as a non-empty text.
        QVERIFY(!language::WriteSetting(QStringLiteral("/nonexistent/folder"), Language::English).isEmpty());
    }

    void cataloguesTranslateBothWays()
    {
        // A lambda, because the lookup has to be made anew after each change of translators; a
        // stored string would keep its first language.
        const auto window = [] { return QCoreApplication::translate("ui", "实时采集"); };
        // Without a translator the source text itself comes back, and for the window that is
        // Chinese.
        QCOMPARE(window(), QStringLiteral("实时采集"));
        QVERIFY(language::InstallWindowTranslators(*QCoreApplication::instance(), Language::English).isEmpty());
        QCOMPARE(language::Installed(), Language::English);
        QCOMPARE(window(), QStringLiteral("Live Data"));
        // Chinese: the window's own texts, and Qt's own in Chinese.
        QVERIFY(language::InstallWindowTranslators(*QCoreApplication::instance(), Language::Chinese).isEmpty());
        // Nothing was removed in between, so installing Chinese must also have put the English
        // catalogue out of use.
        QCOMPARE(window(), QStringLiteral("实时采集"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
        language::RemoveTranslators(*QCoreApplication::instance());
        // Back to Qt's English source text, which shows that the Chinese word above came from an
        // installed catalogue.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // A text follows the language it is shown in, not the one it is written
    // in: the cores' English texts in the Chinese window and command line,
    // the window's Chinese ones on the English command line.
    void eachLanguageTranslatesTextsOfBothSources()
    {
        // The three contexts differ in source language: archive and cli are written in English, ui
        // in Chinese. The %1 stays in the results because translate() only looks the text up and
        // fills in no arguments.
        const auto core = [] { return QCoreApplication::translate("archive", "no logger %1 in the archive"); };
        const auto window = [] { return QCoreApplication::translate("ui", "实时采集"); };
        const auto cli = [] { return QCoreApplication::translate("cli", "unknown option %1"); };
        QVERIFY(language::InstallWindowTranslators(*QCoreApplication::instance(), Language::Chinese).isEmpty());
        QCOMPARE(core(), QStringLiteral("档案中没有记录仪 %1"));
        QCOMPARE(window(), QStringLiteral("实时采集"));
        QVERIFY(language::InstallCommandLineTranslators(*QCoreApplication::instance(), Language::Chinese).isEmpty());
        QCOMPARE(core(), QStringLiteral("档案中没有记录仪 %1"));
        // Checked only from here on, after the command line's translators have been installed.
        QCOMPARE(cli(), QStringLiteral("未知选项 %1"));
        QVERIFY(language::InstallCommandLineTranslators(*QCoreApplication::instance(), Language::English).isEmpty());
        // The command line's English set has to cover the window's context too, since this text
        // has a Chinese source.
        QCOMPARE(window(), QStringLiteral("Live Data"));
        // Equal to its source again, so the Chinese catalogue installed before no longer answers.
        QCOMPARE(core(), QStringLiteral("no logger %1 in the archive"));
        QCOMPARE(cli(), QStringLiteral("unknown option %1"));
        language::RemoveTranslators(*QCoreApplication::instance());
    }
};

QTEST_MAIN(TestLanguageChoice)
#include "test_language_choice.moc"
