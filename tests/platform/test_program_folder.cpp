// Which folder the tool keeps its files in, on real folders: a named one
// wins, a program folder beside the executable stays one, an installation's
// bin folder never is one; the user's folder is made once, whole, with the
// default settings files, and an existing one is left as it is.
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Makes the parent folders first, because QFile::open creates a file but no folders. A failed
// QVERIFY is recorded and returns from this helper only; the calling test runs on.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives "(missing)" for a file that cannot be opened, so a comparison tells it apart from a file
// that is there but empty.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

// Each test builds its own tree under a QTemporaryDir and passes the paths in as clues.
// ChooseProgramFolder only decides on a folder and its source; PrepareProgramFolder then makes or
// checks it and returns the problem as text, empty when there is none.
class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    // The rows go from the weakest clue to the strongest: the user's folder, the executable's
    // folder, the environment, the option. When several are given, the strongest wins.
    void choice_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("executable");  // under the temporary root
        QTest::addColumn<bool>("installedData");  // share/logger-tool beside the executable's bin
        QTest::addColumn<QString>("expected");    // under the root; "user" is the user's folder
        QTest::addColumn<int>("source");
        using S = platform::FolderSource;
        QTest::newRow("a folder of its own, as scripts/install makes it")
            << "" << "" << "logger-tool" << false << "logger-tool" << int(S::BesideExecutable);
        // The name "bin" does not decide by itself. This row and the next differ in the share
        // folder beside it, and only with that folder is the executable's place passed over for
        // the user's folder.
        QTest::newRow("a bin folder without an installation's share") << "" << "" << "opt/bin" << false << "opt/bin"
                                                                      << int(S::BesideExecutable);
        QTest::newRow("an installation's bin folder") << "" << "" << "usr/bin" << true << "user" << int(S::User);
        QTest::newRow("the environment over the executable's folder")
            << "" << "named" << "logger-tool" << false << "named" << int(S::Environment);
        QTest::newRow("the environment over the user's folder")
            << "" << "named" << "usr/bin" << true << "named" << int(S::Environment);
        QTest::newRow("the option over the environment")
            << "given" << "named" << "usr/bin" << true << "given" << int(S::Option);
    }
    void choice()
    {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QString, executable);
        QFETCH(bool, installedData);
        QFETCH(QString, expected);
        QFETCH(int, source);
        QTemporaryDir root;
        const QDir r(root.path());
        QVERIFY(r.mkpath(executable));
        // For "usr/bin", dir() is the folder that holds it, so this makes usr/share/logger-tool.
        if (installedData)
            QVERIFY(r.mkpath(QFileInfo(r.filePath(executable)).dir().filePath(QStringLiteral("share/logger-tool"))));
        const QString data = r.filePath(QStringLiteral("home/.local/share"));
        // An empty clue must stay empty: r.filePath() of an empty name gives the root itself,
        // which would count as a named folder.
        const platform::FolderClues clues{option.isEmpty() ? QString() : r.filePath(option),
                                          environment.isEmpty() ? QString() : r.filePath(environment),
                                          r.filePath(executable), data};
        const platform::ProgramFolder chosen = platform::ChooseProgramFolder(clues);
        // The user's folder is "logger-tool" under the data path. That path was never created, so
        // the choice does not depend on its being there.
        QCOMPARE(chosen.path, expected == u"user" ? QDir(data).filePath(QStringLiteral("logger-tool")) : r.filePath(expected));
        QCOMPARE(int(chosen.source), source);
    }

    void aFolderTheUserMayNotWriteIsNoProgramFolder()
    {
        if (::geteuid() == 0)
            QSKIP("root may write in every folder of a writable file system");
        QTemporaryDir root;
        const QString folder = QDir(root.path()).filePath(QStringLiteral("readonly"));
        QVERIFY(QDir().mkpath(folder));
        // Reading and entering stay allowed, so the missing write permission is the only thing
        // that can rule the folder out.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const platform::ProgramFolder chosen = platform::ChooseProgramFolder({{}, {}, folder, root.path()});
        // Given back before the check, because a failing QCOMPARE leaves the test at once and
        // would skip it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(int(chosen.source), int(platform::FolderSource::User));
    }

    void theUsersFolderIsMadeOnceWithTheDefaults()
    {
        QTemporaryDir root;
        const QDir r(root.path());
        Write(r.filePath(QStringLiteral("usr/share/logger-tool/comm.set")), "4,9600\r\n");
        Write(r.filePath(QStringLiteral("usr/share/logger-tool/ModSet.set")), "0,1\r\n");
        // The default file is made read-only, as an installation may have it. A copy that took
        // over these permissions would fail the isWritable() check below.
        QVERIFY(QFile::setPermissions(r.filePath(QStringLiteral("usr/share/logger-tool/comm.set")),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(r.mkpath(QStringLiteral("usr/bin")));
        const QString bin = r.filePath(QStringLiteral("usr/bin"));
        const platform::ProgramFolder folder =
            platform::ChooseProgramFolder({{}, {}, bin, r.filePath(QStringLiteral("home/.local/share"))});
        QCOMPARE(int(folder.source), int(platform::FolderSource::User));

        // The defaults are found from the executable's folder: usr/bin leads to
        // usr/share/logger-tool, which was filled above.
        QCOMPARE(platform::PrepareProgramFolder(folder, bin), QString());
        const QDir made(folder.path);
        QCOMPARE(Read(made.filePath(QStringLiteral("comm.set"))), QByteArray("4,9600\r\n"));
        QCOMPARE(Read(made.filePath(QStringLiteral("ModSet.set"))), QByteArray("0,1\r\n"));
        QVERIFY(QFileInfo(made.filePath(QStringLiteral("comm.set"))).isWritable());  // "保存" rewrites it
        for (const char* sub : {"txt", "data", "ports"})
            QVERIFY2(QFileInfo(made.filePath(QLatin1String(sub))).isDir(), sub);
        // Nothing is left beside it.
        QCOMPARE(QDir(made.filePath(QStringLiteral(".."))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("logger-tool")});

        // The operator's settings stay, and a folder removed is not made again behind their back.
        Write(made.filePath(QStringLiteral("comm.set")), "7,19200\r\n");
        QVERIFY(QDir(made.filePath(QStringLiteral("ports"))).removeRecursively());
        // The second call finds the folder there and leaves it alone: comm.set keeps 7,19200
        // rather than going back to 4,9600, and the removed ports folder stays away.
        QCOMPARE(platform::PrepareProgramFolder(folder, bin), QString());
        QCOMPARE(Read(made.filePath(QStringLiteral("comm.set"))), QByteArray("7,19200\r\n"));
        QVERIFY(!QFileInfo::exists(made.filePath(QStringLiteral("ports"))));
    }

    // The choice falls on a named folder even when it does not exist, and only the preparation
    // reports it. The message names the variable or the option, whichever gave the path, so the
    // operator knows what to correct.
    void aNamedFolderMustBeThere()
    {
        QTemporaryDir root;
        const QString missing = QDir(root.path()).filePath(QStringLiteral("nowhere"));
        const platform::ProgramFolder env = platform::ChooseProgramFolder({{}, missing, root.path(), root.path()});
        QVERIFY(platform::PrepareProgramFolder(env, root.path()).contains(QStringLiteral("LOGGER_PROGRAM_FOLDER")));
        const platform::ProgramFolder option = platform::ChooseProgramFolder({missing, {}, root.path(), root.path()});
        QVERIFY(platform::PrepareProgramFolder(option, root.path()).contains(QStringLiteral("--program-folder")));
        QVERIFY(!QFileInfo::exists(missing));  // named, so never made up
        // A named folder that exists is enough: without an executable folder or a data path there
        // is still no problem to report.
        QCOMPARE(platform::PrepareProgramFolder(platform::ChooseProgramFolder({{}, root.path(), {}, {}}), {}), QString());
    }

    void aUsersFolderThatCannotBeMadeIsNamed()
    {
        QTemporaryDir root;
        // A file called "share" stands where a folder is needed, so nothing can be made below it.
        // Unlike a missing permission, this stops root too, so the test needs no skip.
        Write(QDir(root.path()).filePath(QStringLiteral("share")), "a file where the folder would go");
        // Filled in by hand instead of chosen, so that the test depends on the preparation alone.
        const platform::ProgramFolder folder{QDir(root.path()).filePath(QStringLiteral("share/logger-tool")),
                                             platform::FolderSource::User};
        const QString problem = platform::PrepareProgramFolder(folder, root.path());
        QVERIFY2(problem.contains(root.path()), qPrintable(problem));
    }
};

// These tests touch only files and paths, so an application object without a GUI is enough and no
// display is needed.
QTEST_GUILESS_MAIN(TestProgramFolder)
#include "test_program_folder.moc"
