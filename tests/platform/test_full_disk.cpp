// A disk that fills while a file is written: the whole-file writes (page.txt,
// the serial list, the settings files, the workbook) keep the file that was
// there and say so, for a file that fits in the write buffer as well as for
// one larger than it. The disk is made full by the size a file may reach.
#include "file_size_limit.h"

#include "platform/disk_files.h"
#include "platform/workbook_xls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kDiskRoom = 512;
const QByteArray kBefore("what the operator saved before\r\n");

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        path_ = folder_.filePath(QStringLiteral("page.txt"));
        QFile old(path_);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(kBefore), kBefore.size());
    }

    void writeAllKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("within the write buffer") << 2000;
        QTest::newRow("beyond the write buffer") << 100000;
    }
    void writeAllKeepsTheOldFile()
    {
        QFETCH(int, size);
        platform::DiskFiles files;
        bool written = true;
        {
            const testing::FileSizeLimit full(kDiskRoom);
            QVERIFY(full.ok());
            written = files.writeAll(path_, QByteArray(size, 'x'));
        }
        QVERIFY(!written);
        QVERIFY(!files.lastError().isEmpty());
        QCOMPARE(Read(path_), kBefore);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.txt")});
        QVERIFY(files.writeAll(path_, QByteArray(size, 'y')));  // room again: written whole
        QCOMPARE(Read(path_), QByteArray(size, 'y'));
    }

    void workbookKeepsTheOldFile()
    {
        platform::XlsWorkbook book;
        book.open(path_);
        book.setText(1, 1, QStringLiteral("a workbook of a few cells"));
        bool saved = true;
        {
            const testing::FileSizeLimit full(kDiskRoom);
            QVERIFY(full.ok());
            saved = book.save();
        }
        QVERIFY(!saved);
        QVERIFY(!book.lastError().isEmpty());
        QCOMPARE(Read(path_), kBefore);
    }

private:
    QTemporaryDir folder_;
    QString path_;
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "test_full_disk.moc"
