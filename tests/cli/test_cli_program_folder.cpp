// The program folder a command line runs on: --help names it without making
// it; a command makes the user's folder at its first use; a folder named by
// LOGGER_PROGRAM_FOLDER that is not there is refused before anything runs.
#include "cli/run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the command line with a program folder chosen by the test, then looks at the exit code, the
// text and what stands on disk. RunTool hands cli::Run a path together with the source it came
// from, and the source decides what happens when the path is missing: a User folder is made when a
// command runs, an Environment one is refused. Each test works under its own QTemporaryDir, so a
// folder found there later was made by its run.
struct Result {
    int code = 0;
    QString out;
    QString err;
};

Result RunTool(const QStringList& arguments, const platform::ProgramFolder& folder)
{
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    cli::Console console{out, err, false};
    r.code = cli::Run(arguments, console, folder);
    out.flush();
    err.flush();
    return r;
}

}  // namespace

class TestCliProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void helpNamesTheFolderInUse()
    {
        QTemporaryDir root;
        const platform::ProgramFolder user{QDir(root.path()).filePath(QStringLiteral("share/logger-tool")),
                                           platform::FolderSource::User};
        const Result help = RunTool({QStringLiteral("--help")}, user);
        QCOMPARE(help.code, 0);
        QVERIFY2(help.out.contains(QStringLiteral("Program folder in use: %1 (the user's folder").arg(user.path)),
                 qPrintable(help.out));
        QVERIFY(!QFileInfo::exists(user.path));  // only named

        // The option wins over the folder handed in, and the reason given in brackets changes with
        // it.
        const Result named = RunTool({QStringLiteral("--help"), QStringLiteral("--program-folder"), root.path()}, user);
        QVERIFY2(named.out.contains(QStringLiteral("Program folder in use: %1 (named by --program-folder)").arg(root.path())),
                 qPrintable(named.out));
    }

    void aCommandMakesTheUsersFolder()
    {
        QTemporaryDir root;
        const platform::ProgramFolder user{QDir(root.path()).filePath(QStringLiteral("share/logger-tool")),
                                           platform::FolderSource::User};
        const Result ports = RunTool({QStringLiteral("ports")}, user);
        QCOMPARE(ports.code, 0);
        // The folder and its parent share were both missing, so this covers making the whole path
        // and the three folders inside it.
        for (const char* sub : {"txt", "data", "ports"})
            QVERIFY2(QFileInfo(QDir(user.path).filePath(QLatin1String(sub))).isDir(), sub);
    }

    void aUsersFolderThatCannotBeMadeIsToldAndTheCommandRuns()
    {
        QTemporaryDir root;
        // A plain file named share stands where the parent folder would have to be, so the folder
        // cannot be made, whatever rights the test runs with.
        QFile blocker(QDir(root.path()).filePath(QStringLiteral("share")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const platform::ProgramFolder user{QDir(root.path()).filePath(QStringLiteral("share/logger-tool")),
                                           platform::FolderSource::User};
        const Result ports = RunTool({QStringLiteral("ports")}, user);
        QCOMPARE(ports.code, 0);
        QVERIFY2(ports.err.contains(QStringLiteral("cannot make")), qPrintable(ports.err));
        // A port from the listing shows that the command went on to its work after the message.
        QVERIFY(ports.out.contains(QStringLiteral("COM25")));
    }

    void aMissingNamedFolderIsRefused()
    {
        QTemporaryDir root;
        const QString missing = QDir(root.path()).filePath(QStringLiteral("nowhere"));
        const Result env = RunTool({QStringLiteral("ports")}, {missing, platform::FolderSource::Environment});
        QCOMPARE(env.code, 1);
        QVERIFY2(env.err.contains(QStringLiteral("LOGGER_PROGRAM_FOLDER %1: there is no such folder").arg(missing)),
                 qPrintable(env.err));
        QVERIFY(env.out.isEmpty());
        QVERIFY(!QFileInfo::exists(missing));
        // The folder handed in exists this time, yet the missing one named by the option must be
        // refused, not quietly replaced by it.
        const Result option = RunTool({QStringLiteral("ports"), QStringLiteral("--program-folder"), missing},
                                      {root.path(), platform::FolderSource::BesideExecutable});
        QCOMPARE(option.code, 1);
        QVERIFY(!QFileInfo::exists(missing));
    }
};

QTEST_GUILESS_MAIN(TestCliProgramFolder)
#include "test_cli_program_folder.moc"
