// The CSV export: byte-order mark, RFC 4180 quoting, times, one decimal, empty cells.
#include "report_fixture.h"

#include "full_disk.h"

#include "writers/csv_writer.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace analysis;
using fixture::Wall;

// Lets a whole Recording travel through QVariant, which addColumn and QFETCH need in
// fullDiskKeepsTheOldFile; the macro has to stand outside any namespace and before that use.
Q_DECLARE_METATYPE(analysis::Recording)

namespace {

// Exports into memory. The bytes begin with the three-byte mark, which callers drop with mid(3);
// when the writer reports failure the text "failed" comes back and no comparison can match it.
QByteArray Csv(const Recording& r, TemperatureScale scale = TemperatureScale::Celsius)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writers::WriteCsv(buffer, r, scale))
        return "failed";
    return buffer.data();
}

// Three records of two points, with the words in tenths: 253 is 25.3, -5 is -0.5, 1000 is 100.0.
// The second series has no value at 08:01, so one cell of the export must be empty.
Recording Small(const QString& caption1 = QStringLiteral("温度"), const QString& caption2 = QStringLiteral("环境湿度"))
{
    Recording r;
    r.station = 1;
    r.times = {Wall("2024-03-01 08:00:00"), Wall("2024-03-01 08:01:00"), Wall("2024-03-01 08:02:00")};
    r.series = {Series{{1, caption1, kCelsiusUnit, {}}, r.times, {253, -5, 0}},
                Series{{2, caption2, QStringLiteral("%RH"), {}}, {r.times[0], r.times[2]}, {655, 1000}}};
    return r;
}

// Fields of RFC 4180 text: quoted fields may hold commas, quotes doubled and line breaks.
QVector<QStringList> ParseRfc4180(const QString& text)
{
    // Starts with one empty row so that rows.last() is valid from the first character on.
    QVector<QStringList> rows{QStringList()};
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one, or 19"" would end the
            // field after 19. The second quote is skipped by the extra ++i.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            rows.last().append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            rows.last().append(field);
            field.clear();
            rows.append(QStringList());
            ++i;
        } else {
            field += c;
        }
    }
    // Text ending in CR LF leaves an empty row behind, which is dropped; text without it still
    // owes its last field. Empty text gives no rows.
    if (!field.isEmpty() || !rows.last().isEmpty())
        rows.last().append(field);
    else
        rows.removeLast();
    return rows;
}

}  // namespace

class TestCsvWriter : public QObject {
    Q_OBJECT
private slots:
    void layout()
    {
        const QByteArray csv = Csv(Small());
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(csv.mid(3)),
                 QStringLiteral("时间,1 温度 (℃),2 环境湿度 (%RH)\r\n"
                                "2024-03-01 08:00:00,25.3,65.5\r\n"
                                "2024-03-01 08:01:00,-0.5,\r\n"
                                "2024-03-01 08:02:00,0.0,100.0\r\n"));
    }

    // 25.3 ℃ is 77.54 ℉, written 77.5; -0.5 ℃ is 31.1 and 0.0 ℃ is 32.0. The %RH column must come
    // out as in Celsius.
    void fahrenheitForCelsiusPointsOnly()
    {
        QCOMPARE(QString::fromUtf8(Csv(Small(), TemperatureScale::Fahrenheit).mid(3)),
                 QStringLiteral("时间,1 温度 (℉),2 环境湿度 (%RH)\r\n"
                                "2024-03-01 08:00:00,77.5,65.5\r\n"
                                "2024-03-01 08:01:00,31.1,\r\n"
                                "2024-03-01 08:02:00,32.0,100.0\r\n"));
    }

    // The caption sits inside a longer heading, so the quotes must enclose the whole field, number
    // and unit included, and not just the caption.
    void quoting_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");   // as written
        QTest::addColumn<QString>("parsed");  // as a reader gets it back
        QTest::newRow("plain") << "冷柜" << "1 冷柜 (℃)" << "1 冷柜 (℃)";
        QTest::newRow("comma") << "冷柜,左" << "\"1 冷柜,左 (℃)\"" << "1 冷柜,左 (℃)";
        QTest::newRow("quote") << "19\" 机柜" << "\"1 19\"\" 机柜 (℃)\"" << "1 19\" 机柜 (℃)";
        QTest::newRow("line break") << "上\n下" << "\"1 上\n下 (℃)\"" << "1 上\n下 (℃)";
        QTest::newRow("carriage return") << "上\r下" << "\"1 上\r下 (℃)\"" << "1 上\r下 (℃)";
    }
    void quoting()
    {
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(QString, parsed);
        const QString text = QString::fromUtf8(Csv(Small(caption)).mid(3));
        // The comma after the field proves that it ends there; a plain caption must therefore also
        // come out without quotes.
        QVERIFY2(text.startsWith(QStringLiteral("时间,") + field + u','), qPrintable(text.left(60)));
        const QVector<QStringList> rows = ParseRfc4180(text);
        // The header and three records: a line break inside a quoted caption must not count as a
        // new row.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (QStringList{QStringLiteral("时间"), parsed, QStringLiteral("2 环境湿度 (%RH)")}));
        QCOMPARE(rows[2], (QStringList{QStringLiteral("2024-03-01 08:01:00"), QStringLiteral("-0.5"), QString()}));
    }

    // The whole cold store range, across more than one write chunk, reads back.
    void longRecordingReadsBack()
    {
        Recording r = fixture::ColdStore();
        for (int k = 0; k < 8; ++k)
            r.series += r.series;  // 768 columns
        const QString text = QString::fromUtf8(Csv(r).mid(3));
        // Checks the test's own premise: unless the text is longer than 1 MiB, the export may not
        // pass through more than one chunk.
        QVERIFY(text.toUtf8().size() > (1 << 20));
        const QVector<QStringList> rows = ParseRfc4180(text);
        QCOMPARE(rows.size(), r.records() + 1);
        // A missing value still takes its cell, so the rows have 769 fields each: the time and 768
        // columns.
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), r.series.size() + 1);
        // Row 0 is the header, so record k stands in row k + 1. In the same way rows[3] is the
        // record of 00:10, the first that point 3 has.
        const qsizetype at = r.times.indexOf(Wall("2024-03-02 06:05:00")) + 1;
        QCOMPARE(rows[at][0], QStringLiteral("2024-03-02 06:05:00"));
        QCOMPARE(rows[at][1], QStringLiteral("9.4"));
        QCOMPARE(rows[1][3], QString());  // point 3 lacks the first two records
        QCOMPARE(rows[3][3], QStringLiteral("55.0"));
        QCOMPARE(rows.last()[0], QStringLiteral("2024-03-02 23:55:00"));
    }

    // The file must hold the very bytes of the export into memory, mark included, under a name
    // that is not ASCII.
    void file()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("导出.csv"));
        QString error;
        QVERIFY(writers::WriteCsvFile(path, Small(), TemperatureScale::Celsius, &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Csv(Small()));
    }

    // A disk that fills while the file is written: the file there before
    // stays as it was, and the writer says why; a small file, which goes
    // out whole at the end, as well as one written in chunks.
    void fullDiskKeepsTheOldFile_data()
    {
        // Both rows give less room than the export needs: 552 times of 19 characters alone pass 4
        // KiB, and the small file gets half its own size.
        QTest::addColumn<Recording>("recording");
        QTest::addColumn<int>("room");
        QTest::newRow("a week of the cold store") << fixture::ColdStore() << 4 * 1024;
        QTest::newRow("a few records") << Small() << int(Csv(Small()).size() / 2);
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(Recording, recording);
        QFETCH(int, room);
        const testing::FullDiskWrite r = testing::WriteOnFullDisk(
            QStringLiteral("x.csv"), room, [&](const QString& path, QString* error) {
                return writers::WriteCsvFile(path, recording, TemperatureScale::Celsius, error);
            });
        VERIFY_OLDER_FILE_KEPT(r, "x.csv");
    }

    // The folder does not exist: the writer has to return false with a reason and leave nothing at
    // the path.
    void fileThatCannotBeWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no/such/folder/x.csv"));
        QString error;
        QVERIFY(!writers::WriteCsvFile(path, Small(), TemperatureScale::Celsius, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

// The guiless main makes only a QCoreApplication, which is enough as no test here draws or uses
// fonts.
QTEST_GUILESS_MAIN(TestCsvWriter)
#include "test_csv_writer.moc"
