// The decoding and the workbook export as cores: records in, cells and an
// outcome out, without a field, a dialog or the records page.
#include "canned_records.h"
#include "failing_files.h"

#include "decoding/record_decoding.h"
#include "decoding/spreadsheet_export.h"
#include "platform/disk_files.h"
#include "platform/workbook_reader.h"
#include "platform/workbook_xls.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using decoding::WorkbookExport;
using testing::Found;
using testing::Record;
using Result = WorkbookExport::Result;

// Lets the result enum travel through the data table of the outcomes test.
Q_DECLARE_METATYPE(WorkbookExport::Result)

namespace {

const QDateTime kTime1(QDate(2015, 12, 25), QTime(18, 30));

}  // namespace

class TestExportCore : public QObject {
    Q_OBJECT
private slots:
    // The decoding of records found: the form-level arrays, the records
    // taken, the progress, each record as it is taken.
    void decode()
    {
        // The top marker is 4 although the highest record is 3, so numbers 2 and 4 are gaps. The
        // value -52992 lies below the signed 16-bit range and has to survive being packed into one
        // word: it must come back as -5299.2.
        const records::FoundRecords found =
            Found({Record(1, kTime1, {250, -200}), Record(3, kTime1.addSecs(1200), {-52992})}, 2, 4);
        QList<int> progress, taken;
        const decoding::Decoding d = decoding::Decode(
            found, QStringLiteral("3"), [&](int n) { progress << n; },
            [&](const records::Record& r) { taken << int(r.number); });
        // Progress counts every number up to the top, gaps included, while the second callback
        // sees only the records that exist.
        QCOMPARE(d.RecordTop, 4);
        QCOMPARE(progress, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(taken, (QList<int>{1, 3}));
        QCOMPARE(d.set.records.size(), 2);
        // Times are indexed by the record number itself, so there are top + 1 entries and entry 0
        // stays empty. The values below are indexed by number minus one: record 3 has its time at
        // 3 and its values at 2.
        QCOMPARE(d.RecordTimes, (QVector<QString>{{}, QStringLiteral("2015年12月25日18时30分00秒"), {},
                                                  QStringLiteral("2015年12月25日18时50分00秒"), {}}));
        // A row holds one entry more than the two points. Entries without a stored word are zero,
        // as the second point of record 3 shows.
        QCOMPARE(d.RecordValues[0], (QVector<float>{25.0f, -20.0f, 0.0f}));
        QCOMPARE(d.RecordValues[2], (QVector<float>{-5299.2f, 0.0f, 0.0f}));
        // Here the index is the position in the list of taken records, so 1 means record number 3.
        QCOMPARE(decoding::DecodedLine(d.set.records[1]), QStringLiteral("2015年12月25日18时50分00秒 -5299.2 @3\r\n"));
        QVERIFY(!d.emptySource);
        QVERIFY(!d.limitNotANumber);
    }

    // How an export ends, and that a refused one leaves nothing behind.
    void outcomes_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Result>("result");
        QTest::addColumn<bool>("fileWritten");
        QTest::newRow("written") << "" << Result::Written << true;
        QTest::newRow("empty source") << "empty" << Result::EmptySource << false;
        QTest::newRow("limit no number") << "nan" << Result::LimitNotANumber << false;
        QTest::newRow("folder refused") << "folder" << Result::FolderRefused << false;
        QTest::newRow("no workbook there, and not renamed") << "not kept" << Result::NotKept << false;
        QTest::newRow("save failed") << "full" << Result::SaveFailed << false;
    }
    void outcomes()
    {
        QFETCH(QString, setup);
        QFETCH(Result, result);
        QFETCH(bool, fileWritten);
        QTemporaryDir folder;
        platform::DiskFiles disk;
        testing::FailingFiles files(disk);
        // The data folder does not exist yet; a successful export has to create it.
        const QString path = QDir(folder.filePath(QStringLiteral("data"))).filePath(QStringLiteral("1-2-3-4.xls"));
        // These defaults make the export succeed. Each setup below changes one condition, so the
        // result can be traced to that condition alone.
        records::FoundRecords found = Found({Record(1, kTime1, {250, -200})}, 2);
        QString limit = QStringLiteral("0");
        decoding::WorkbookFactory make = platform::MakeXlsWorkbook;
        if (setup == QLatin1String("empty"))
            found = Found({}, 2, -1);
        if (setup == QLatin1String("nan"))
            limit = QStringLiteral("x");
        if (setup == QLatin1String("folder"))
            files.failing = {QStringLiteral("data")};
        // The path is occupied by a text file that would have to move to the first free name, and
        // exactly that name is made to fail.
        if (setup == QLatin1String("not kept")) {
            QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("data"))));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("two\r\nlines\r\n");
            file.close();
            files.failing = {QStringLiteral("1-2-3-4 (1).xls")};
        }
        if (setup == QLatin1String("full"))
            make = [] { return std::make_unique<testing::FullDiskWorkbook>(); };

        const WorkbookExport done = decoding::ExportWorkbook(files, make, path, found, limit);

        QCOMPARE(done.result, result);
        // The source and the limit are judged first and leave no records. The later failures, of
        // folder, renaming or saving, still return the one decoded record.
        QCOMPARE(done.decoding.set.records.size(), result == Result::EmptySource || result == Result::LimitNotANumber ? 0 : 1);
        const auto cells = platform::ReadFirstSheet(path);
        // In the "not kept" case a file does exist at the path, but it does not read as a
        // workbook, so this still comes out false.
        QCOMPARE(bool(cells), fileWritten);
        if (fileWritten) {
            // The time cell's text ends in a space. The value must be stored as a number, since
            // std::get throws if the cell holds text; -200 tenths become -20.0.
            QCOMPARE(std::get<QString>(cells->at({2, 0})), QStringLiteral("2015年12月25日18时30分00秒 "));
            QCOMPARE(std::get<double>(cells->at({2, 2})), -20.0);
        }
        // Bad input must be turned down before the folder is created.
        if (result == Result::EmptySource || result == Result::LimitNotANumber)
            QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("data"))));
        if (result == Result::FolderRefused)
            QCOMPARE(done.folder, folder.filePath(QStringLiteral("data")));
        if (result == Result::NotKept || result == Result::SaveFailed)
            QVERIFY(!done.error.isEmpty());
    }

    // A file at the path that is no workbook is kept beside it under a free name.
    void keepsWhatIsNoWorkbook()
    {
        QTemporaryDir folder;
        platform::DiskFiles files;
        const QString path = folder.filePath(QStringLiteral("book.xls"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("two\r\nlines\r\n");
        // Closing flushes the bytes to disk before the export inspects and renames the file.
        file.close();
        const WorkbookExport done = decoding::ExportWorkbook(files, platform::MakeXlsWorkbook, path,
                                                             Found({Record(1, kTime1, {1})}, 1), QStringLiteral("0"));
        QCOMPARE(done.result, Result::Written);
        // The old content must be found byte for byte under the numbered name, while the original
        // path now holds a readable workbook.
        QCOMPARE(done.keptAs, folder.filePath(QStringLiteral("book (1).xls")));
        QCOMPARE(files.readAll(done.keptAs), std::optional<QByteArray>("two\r\nlines\r\n"));
        QVERIFY(platform::ReadFirstSheet(path));
    }
};

// The guiless main creates only a core application, which is enough because no widget is used
// here.
QTEST_GUILESS_MAIN(TestExportCore)
#include "test_export_core.moc"
