// No output file of a command takes the place of the archive, the files
// SQLite keeps beside it, the outbox or a settings file of the program
// folder, however its path gets there: refused before anything is written
// or sent, exit 1, the path named, and those files as they were.
#include "command_rig.h"
#include "record_memory.h"

#include "archive/archive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <unistd.h>

using namespace testing;

namespace {

// Aims each command that writes an output file at a path the program must keep, then compares the
// folder before and after. The data function crosses four commands with ten paths, giving 40 rows;
// the test function turns a row's path label into a real path, making the link it speaks of, and
// runs the command through the CommandRig. Digest stands for a file's content, and its fixed word
// for a file that cannot be opened lets two absent files compare equal. The last test covers the
// opposite case, paths that merely resemble kept ones.
QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(none)";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

class TestCliKeptOutputs : public QObject {
    Q_OBJECT
private slots:
    void outputOverAKeptFileIsRefused_data()
    {
        QTest::addColumn<QStringList>("command");  // the output option last, its path appended
        QTest::addColumn<QString>("path");         // how the path is given: see below
        const QStringList download{"download", "--csv"};
        const QStringList workbook{"download", "--xls"};
        const QStringList exportCsv{"archive", "export", "--last", "7d", "--csv"};
        const QStringList report{"report", "--last", "7d", "--pdf"};
        for (const auto& [name, command] : {std::pair{"download --csv", download}, std::pair{"download --xls", workbook},
                                            std::pair{"archive export", exportCsv}, std::pair{"report", report}}) {
            for (const char* path : {"archive.sqlite", "archive.sqlite-wal", "archive.sqlite-journal", "comm.set",
                                     "new.set", "sub/../archive.sqlite", "link to archive", "dangling link to shm",
                                     "hard link to comm.set", "relative in the folder"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, path))) << command << QString(path);
        }
    }
    void outputOverAKeptFileIsRefused()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, path);
        CommandRig c;
        sim::RecordMemory::Fill(c.rig.model, 2, 25);
        const QDir folder(c.rig.folder.path());
        // This first download makes the archive that the row then tries to overwrite, and brings
        // in the 25 records counted at the end.
        QCOMPARE(c.run({"download"}).exitCode, 0);
        const QString archivePath = folder.filePath(QStringLiteral("archive.sqlite"));
        // The folder has to exist for "sub/../archive.sqlite" to resolve, and it also takes the
        // hard link below.
        QVERIFY(folder.mkdir(QStringLiteral("sub")));

        // For plain names this is already the final path. For the two symbolic links the label
        // itself, spaces included, becomes the link's file name.
        QString given = folder.filePath(path);
        const QString previous = QDir::currentPath();
        if (path == u"link to archive") {
            QVERIFY(QFile::link(archivePath, given));
        } else if (path == u"dangling link to shm") {
            // The target carries no folder, so the system resolves it from the folder the link
            // lies in.
            QVERIFY(QFile::link(QStringLiteral("archive.sqlite-shm"), given));
        } else if (path == u"hard link to comm.set") {
            // A hard link has its own name and folder and no target to follow, so comparing
            // resolved paths cannot reveal it; only the identity of the file on disk can.
            given = folder.filePath(QStringLiteral("sub/settings.txt"));
            QVERIFY(::link(QFile::encodeName(folder.filePath(QStringLiteral("comm.set"))).constData(),
                           QFile::encodeName(given).constData()) == 0);
        } else if (path == u"relative in the folder") {
            QVERIFY(QDir::setCurrent(folder.path()));
            given = QStringLiteral("archive.sqlite");
        }
        const QByteArray archiveBefore = Digest(archivePath);
        const QByteArray commBefore = Digest(folder.filePath(QStringLiteral("comm.set")));
        c.rig.sent();  // the frames so far, taken

        const CommandRun run = c.run(command + QStringList{given});
        // The working directory belongs to the whole process. It is put back before the first
        // check, because a failing QCOMPARE returns at once and would leave later rows in this
        // folder.
        QDir::setCurrent(previous);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(given) && run.err.contains(QStringLiteral("not written over")), qPrintable(run.err));
        QCOMPARE(c.rig.sent(), QStringList());  // nothing asked of the logger
        QCOMPARE(Digest(archivePath), archiveBefore);
        QCOMPARE(Digest(folder.filePath(QStringLiteral("comm.set"))), commBefore);
        // Absence is demanded in the dangling link row alone, where writing through the link would
        // create the file; in the other rows the second half makes the check pass.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("archive.sqlite-shm"))) ||
                path != u"dangling link to shm");
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("new.set"))));
        // Opened only after the digests and the existence checks, as opening a database can itself
        // touch the files in the folder.
        archive::Opening opening = archive::Archive::open(archivePath);
        QVERIFY(opening.archive);
        QCOMPARE(opening.archive->count({opening.archive->logger(2).value.id, {}, {}, {}}).value, 25);
    }

    // A file beside them, or a link to one, is written as before.
    void otherOutputsAreWritten()
    {
        CommandRig c;
        sim::RecordMemory::Fill(c.rig.model, 2, 25);
        const QDir folder(c.rig.folder.path());
        const QString csv = folder.filePath(QStringLiteral("archive.sqlite.csv"));
        // The link is made before its target exists, so the download has to create the file
        // through it. The target begins with the archive's full name, which a comparison by prefix
        // would wrongly refuse.
        QVERIFY(QFile::link(csv, folder.filePath(QStringLiteral("latest.csv"))));
        QCOMPARE(c.run({"download", "--csv", folder.filePath(QStringLiteral("latest.csv"))}).exitCode, 0);
        QVERIFY(QFileInfo(csv).size() > 0);
        // ".set" stands inside this name but not at its end, so it does not count as a settings
        // file.
        QCOMPARE(c.run({"archive", "export", "--last", "7d", "--csv", folder.filePath(QStringLiteral("settings.set.csv"))}).exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestCliKeptOutputs)
#include "test_cli_kept_outputs.moc"
