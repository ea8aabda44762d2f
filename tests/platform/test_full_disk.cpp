// A disk that fills while a file is written: the whole-file writes (page.txt,
// the serial list, the settings files, the workbook) keep the file that was
// there and say so, for a file that fits in the write buffer as well as for
// one larger than it. The disk is made full by the size a file may reach.
#include "full_disk.h"

#include "platform/disk_files.h"
#include "platform/workbook_xls.h"

#include <QtTest>

namespace {

constexpr int kDiskRoom = 512;

bool WriteAll(const QString& path, const QByteArray& bytes, QString* error)
{
    platform::DiskFiles files;
    const bool written = files.writeAll(path, bytes);
    *error = files.lastError();
    return written;
}

}  // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void writeAllKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("within the write buffer") << 2000;
        QTest::newRow("beyond the write buffer") << 100000;
    }
    void writeAllKeepsTheOldFile()
    {
        QFETCH(int, size);
        const QByteArray bytes(size, 'x');
        const testing::FullDiskWrite r =
            testing::WriteOnFullDisk(QStringLiteral("page.txt"), kDiskRoom, [&](const QString& path, QString* error) {
                return WriteAll(path, bytes, error);
            });
        VERIFY_OLDER_FILE_KEPT(r, "page.txt");

        QTemporaryDir dir;  // with room: written whole
        QString error;
        QVERIFY(WriteAll(dir.filePath(QStringLiteral("page.txt")), bytes, &error));
        QFile file(dir.filePath(QStringLiteral("page.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void workbookKeepsTheOldFile()
    {
        const testing::FullDiskWrite r =
            testing::WriteOnFullDisk(QStringLiteral("book.xls"), kDiskRoom, [](const QString& path, QString* error) {
                platform::XlsWorkbook book;
                book.open(path);
                book.setText(1, 1, QStringLiteral("a workbook of a few cells"));
                const bool saved = book.save();
                *error = book.lastError();
                return saved;
            });
        VERIFY_OLDER_FILE_KEPT(r, "book.xls");
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "test_full_disk.moc"
