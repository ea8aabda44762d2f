// Reading a workbook back through the reader program: a good workbook comes
// back whole; a reader that is missing, crashes, hangs or answers nonsense
// means "the workbook cannot be read", and the reader does not outlive the read.
#include "platform/sheet_listing.h"
#include "platform/workbook_reader.h"
#include "platform/workbook_xls.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>

using namespace std::chrono_literals;
using platform::SheetCells;
using platform::WorkbookReader;

namespace {

// Row 1 is left out and one text ends in a space; both the gap and the space must survive the trip
// through the reader.
const SheetCells kCells{
    {{0, 0}, QStringLiteral("温度数据在线记录系统表")},
    {{2, 0}, QStringLiteral("2015年12月25日18时30分00秒 ")},
    {{2, 1}, 25.3},
    {{2, 2}, -20.0},
};

// The fake reader acts on the first line of the file it is given, such as "listing", "crash" or
// "hang", so each test picks its behaviour through the workbook's content. The limit can be
// shortened for readers that do not end.
WorkbookReader Fake(std::chrono::milliseconds limit = WorkbookReader::kLimit)
{
    return {QStringLiteral(FAKE_WORKBOOK_READER), limit};
}

// QVERIFY and QCOMPARE return from the function they stand in, so this has to be void. A failure
// here marks the test as failed but does not stop the caller.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class TestWorkbookReader : public QObject {
    Q_OBJECT
private slots:
    void builtReaderIsFound()
    {
        const WorkbookReader reader = platform::DefaultWorkbookReader();
        const QFileInfo program(reader.program);
        QCOMPARE(program.fileName(), QLatin1String(platform::kWorkbookReaderName));
        QVERIFY2(program.isExecutable(), qPrintable(reader.program));
        QCOMPARE(reader.limit, WorkbookReader::kLimit);
    }

    // An installed tool takes the reader beside it, never the build's.
    void readerBesideTheProgramComesFirst()
    {
        QTemporaryDir folder;
        const QString beside = folder.filePath(QLatin1String(platform::kWorkbookReaderName));
        // QFile::copy takes the permissions along, so the copy can be run like the original.
        QVERIFY(QFile::copy(QStringLiteral(FAKE_WORKBOOK_READER), beside));
        QCOMPARE(platform::DefaultWorkbookReader(folder.path()).program, beside);

        // Being there is not enough: without the execute permission the file is passed over, and
        // the answer is the same as with no folder given. The last check makes sure that this
        // answer is not the file beside after all.
        QVERIFY(QFile::setPermissions(beside, QFile::ReadOwner | QFile::WriteOwner));  // not a program
        QCOMPARE(platform::DefaultWorkbookReader(folder.path()).program, platform::DefaultWorkbookReader().program);
        QVERIFY(platform::DefaultWorkbookReader().program != beside);
    }

    // The path reaches the reader as one argument exactly as it is: no shell,
    // no option parsing, any characters.
    void goodWorkbookComesBackThroughTheReader()
    {
        QTemporaryDir dir;
        // A shell would run the touch command in this name, and an option parser would trip over
        // the leading dash here or in the file name below.
        const QString folder = dir.filePath(QStringLiteral("-x a b $(touch pwned) 'q' \"温度\""));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("-5-5-9-3 ;.xls"));
        platform::XlsWorkbook book;
        QCOMPARE(book.open(path), platform::Workbook::Opened::New);
        for (const auto& [at, value] : kCells) {
            if (const auto* text = std::get_if<QString>(&value))
                QVERIFY(book.setText(at.first + 1, at.second + 1, *text));
            else
                QVERIFY(book.setNumber(at.first + 1, at.second + 1, std::get<double>(value)));
        }
        QVERIFY(book.save());

        // Filled beforehand to show that a read that succeeds clears the message.
        QString error = QStringLiteral("left from before");
        const auto cells = platform::ReadFirstSheet(platform::DefaultWorkbookReader(), path, &error);
        QVERIFY2(cells, qPrintable(error));
        QCOMPARE(*cells, kCells);
        QVERIFY(error.isEmpty());
        // If a shell had run the command, the file would lie in its working folder, so the test's
        // own folder and the workbook's are both searched.
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("pwned"))));
    }

    void fileTheLibraryRefusesIsNamedWithItsCode()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xls"));
        Write(path, "a\r\nb\r\n");
        QString error;
        QVERIFY(!platform::ReadFirstSheet(platform::DefaultWorkbookReader(), path, &error));
        // The message is compared only up to the code, whose value comes from the library.
        QVERIFY2(error.startsWith(QStringLiteral("无法读取工作簿 %1（错误 ").arg(path)), qPrintable(error));
    }

    // The fake reader hands back what the file tells it: the listing itself
    // is taken when the reader ends well.
    void listingOfTheReaderIsTaken()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xls"));
        // The first line is the order to the fake reader, the rest is the listing it hands back.
        Write(path, "listing\n" + platform::SheetListing(kCells));
        QString error;
        const auto cells = platform::ReadFirstSheet(Fake(), path, &error);
        QVERIFY2(cells, qPrintable(error));
        QCOMPARE(*cells, kCells);
    }

    void readerGoneWrongMeansUnreadable_data()
    {
        QTest::addColumn<QString>("program");  // empty: the fake reader
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<QString>("reason");
        const QByteArray listing = platform::SheetListing(kCells);
        const int limit = int(WorkbookReader::kLimit.count());
        const QString ended = QStringLiteral("的内容无法读取（读取时出错终止）");
        const QString nonsense = QStringLiteral("的内容无法读取（读取程序的回答无法识别）");
        const QString late = QStringLiteral("的内容无法读取（读取超过 300 毫秒未完成）");
        QTest::newRow("reader missing") << "no-such-reader" << listing << limit << QStringLiteral("（无法启动读取）");
        // The program name is looked up in the temporary folder, so this is the workbook itself: a
        // file that exists but cannot be run. It gives the same reason as a missing one.
        QTest::newRow("reader not a program") << "book.xls" << listing << limit << QStringLiteral("（无法启动读取）");
        QTest::newRow("reader crashes") << QString() << QByteArray("crash\n") << limit << ended;
        // A whole listing does not count when the reader ends with an error.
        QTest::newRow("reader ends with an error after a whole listing")
            << QString() << "exit\n" + listing << limit << ended;
        // The four cells end in "end 4\n", six bytes, so cutting seven also takes the line end of
        // the last cell. What is left breaks no rule but never finishes, which counts as a reader
        // that ended early and not as nonsense.
        QTest::newRow("listing cut short") << QString() << "listing\n" + listing.chopped(7) << limit << ended;
        QTest::newRow("reader answers nonsense") << QString() << QByteArray("listing\nhello\n") << limit << nonsense;
        // Runs with the full limit and expects the reason for nonsense, so the read has to stop at
        // the overlong line and not wait for the time to run out.
        QTest::newRow("reader writes one endless line") << QString() << QByteArray("endless\n") << limit << nonsense;
        QTest::newRow("reader hangs") << QString() << QByteArray("hang\n") << 300 << late;
        // The answer is complete, but the read also waits for the reader to end, so the 300 ms run
        // out all the same.
        QTest::newRow("reader answers and never ends") << QString() << "linger\n" + listing << 300 << late;
        QTest::newRow("library refuses the file")
            << QString() << "listing\n" + platform::RefusalListing(-3) << limit << QStringLiteral("（错误 -3）");
    }
    void readerGoneWrongMeansUnreadable()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, file);
        QFETCH(int, limitMs);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xls"));
        Write(path, file);
        WorkbookReader reader = Fake(std::chrono::milliseconds(limitMs));
        if (!program.isEmpty())
            reader.program = dir.filePath(program);

        QString error;
        QVERIFY(!platform::ReadFirstSheet(reader, path, &error));
        QVERIFY2(error.contains(path) && error.endsWith(reason), qPrintable(error));

        // A reader that would never end is gone once the read returns.
        QFile pidFile(path + QStringLiteral(".pid"));
        // The process id is left beside the workbook by a fake reader that hangs or lingers.
        if (pidFile.open(QIODevice::ReadOnly)) {
            bool ok = false;
            const pid_t pid = pid_t(pidFile.readAll().trimmed().toLong(&ok));
            QVERIFY(ok && pid > 0);
            // Signal 0 sends nothing and only asks whether the process exists. An ended child that
            // nobody has waited for still counts as existing, so ESRCH shows that the reader was
            // both stopped and reaped.
            QCOMPARE(::kill(pid, 0), -1);
            QCOMPARE(errno, ESRCH);
        } else {
            // Keeps the check above from being skipped unnoticed: the two kinds of reader that
            // never end must have left their process id.
            QVERIFY(!file.startsWith("hang") && !file.startsWith("linger"));
        }
    }

    // The workbook service takes a reader that fails as a file that is no
    // workbook: it starts empty, and the file stays until the next save.
    void workbookTheReaderCannotReadStartsEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xls"));
        const QByteArray bytes = "crash\n";
        Write(path, bytes);
        platform::XlsWorkbook book(Fake());
        QCOMPARE(book.open(path), platform::Workbook::Opened::NotAWorkbook);
        // The reason is kept although open goes on with an empty workbook, so a caller can still
        // report it.
        QVERIFY(!book.lastError().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }
};

QTEST_GUILESS_MAIN(TestWorkbookReader)
#include "test_workbook_reader.moc"
