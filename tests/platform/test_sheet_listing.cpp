// The listing the workbook reader program writes: what the writer makes the
// parser takes back bit for bit, however it arrives, and anything else is
// refused.
#include "platform/sheet_listing.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using platform::CellValue;
using platform::SheetCells;
using platform::SheetListingParser;
using State = platform::SheetListingParser::State;

// The data tables carry these types as columns, and Qt Test stores column values as metatypes.
Q_DECLARE_METATYPE(SheetCells)
Q_DECLARE_METATYPE(SheetListingParser::State)

namespace {

double FromBits(quint64 bits)
{
    // memcpy moves the bits unchanged, so a NaN keeps the payload a test gives it; reading the
    // integer through a pointer to double would be undefined.
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Cell for cell, numbers bit for bit (a NaN is not equal to itself).
bool SameCells(const SheetCells& a, const SheetCells& b)
{
    // The loop checks only the end of a, so the sizes must match first or j could run past the end
    // of b.
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        // Walking both in step relies on equal sheets giving their cells in the same order. The
        // kinds must match before std::get below, which throws when the other cell holds the other
        // kind.
        if (i->first != j->first || i->second.index() != j->second.index())
            return false;
        if (const QString* text = std::get_if<QString>(&i->second)) {
            if (*text != std::get<QString>(j->second))
                return false;
        } else if (std::memcmp(&std::get<double>(i->second), &std::get<double>(j->second), sizeof(double)) != 0) {
            // Comparing bytes also tells -0.0 from 0.0, which == takes as equal.
            return false;
        }
    }
    return true;
}

// Hand-made listings start with this line so that the parser reaches the fault each row is about;
// the same line with a 2 is refused at once.
const QByteArray kStart = "logger-workbook-reader 1\n";
const QByteArray kQuarter = "3fd0000000000000";  // 0.25

}  // namespace

class TestSheetListing : public QObject {
    Q_OBJECT
private slots:
    void sheetsComeBackAsWritten_data()
    {
        QTest::addColumn<SheetCells>("cells");
        QTest::newRow("empty sheet") << SheetCells{};
        // Tabs, line ends and an "end 0" inside a text must not pass for the listing's own, and
        // the empty string must come back as a text cell. The longest text has 65535 characters of
        // three UTF-8 bytes: 196605 bytes, or 262140 digits of base64.
        QTest::newRow("texts that look like the listing's own marks") << SheetCells{
            {{0, 0}, QStringLiteral("温度数据在线记录系统表")},
            {{0, 1}, QStringLiteral("a b\tc\nend 0\r\n")},
            {{0, 2}, QString()},
            {{1, 0}, QStringLiteral("emoji \U0001F321 and ℃")},
            {{1, 1}, QStringLiteral("字").repeated(65535)},
        };
        // Values whose bits a decimal form could lose, such as the sign of zero or a NaN's
        // payload.
        QTest::newRow("numbers of every kind") << SheetCells{
            {{0, 0}, 25.3},
            {{0, 1}, -0.0},
            {{0, 2}, std::numeric_limits<double>::infinity()},
            {{0, 3}, -std::numeric_limits<double>::infinity()},
            {{0, 4}, FromBits(0x7ff8000000000123)},  // a NaN with a payload
            {{0, 5}, std::numeric_limits<double>::denorm_min()},
            {{0, 6}, -1254.3},
        };
        QTest::newRow("corners of the sheet") << SheetCells{
            {{0, 0}, 1.0}, {{0, 255}, 2.0}, {{65535, 0}, QStringLiteral("x")}, {{65535, 255}, 3.0}};
    }
    void sheetsComeBackAsWritten()
    {
        QFETCH(SheetCells, cells);
        const QByteArray listing = platform::SheetListing(cells);

        SheetListingParser whole;
        QCOMPARE(whole.feed(listing), State::Sheet);
        QVERIFY(SameCells(whole.cells(), cells));

        // In two pieces split anywhere (a line at a time for the long text).
        const qsizetype step = listing.size() > 4096 ? listing.size() / 97 : 1;
        // For short listings both ends are included, so an empty first or second piece must change
        // nothing. The long one, of about 262,000 bytes, is cut at 98 places some 2,700 bytes
        // apart.
        for (qsizetype split = 0; split <= listing.size(); split += step) {
            SheetListingParser pieces;
            pieces.feed(QByteArrayView(listing).first(split));
            QCOMPARE(pieces.feed(QByteArrayView(listing).sliced(split)), State::Sheet);
            QVERIFY2(SameCells(pieces.takeCells(), cells), qPrintable(QStringLiteral("split at %1").arg(split)));
        }

        // A byte at a time.
        if (listing.size() <= 4096) {
            SheetListingParser bytes;
            for (const char c : listing)
                bytes.feed(QByteArrayView(&c, 1));
            QCOMPARE(bytes.state(), State::Sheet);
            QVERIFY(SameCells(bytes.cells(), cells));
        }
    }

    void refusalsComeBackWithTheirCode_data()
    {
        QTest::addColumn<int>("code");
        // Zero is a refusal like the others, so the state and not the code tells that there is no
        // sheet.
        QTest::newRow("no sheet, no error code") << 0;
        QTest::newRow("library error") << -20;
        QTest::newRow("most negative") << std::numeric_limits<int>::min() + 1;
    }
    void refusalsComeBackWithTheirCode()
    {
        QFETCH(int, code);
        SheetListingParser parser;
        QCOMPARE(parser.feed(platform::RefusalListing(code)), State::Refused);
        QCOMPARE(parser.refusal(), code);
        QVERIFY(parser.cells().empty());
    }

    // Reading means the bytes may still grow into a listing, Broken that nothing added can. Bytes
    // that end while the state is Reading have given no whole sheet.
    void anythingElseIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<State>("state");
        const QByteArray cell = "n 0 0 " + kQuarter + '\n';
        QTest::newRow("nothing") << QByteArray() << State::Reading;
        QTest::newRow("first line cut short") << QByteArray("logger-workbook-reader 1") << State::Reading;
        QTest::newRow("no end") << kStart + cell << State::Reading;
        QTest::newRow("last line without its end") << kStart + cell + "end 1" << State::Reading;
        QTest::newRow("other version") << QByteArray("logger-workbook-reader 2\nend 0\n") << State::Broken;
        QTest::newRow("other program") << QByteArray("hello\n") << State::Broken;
        // The end line must give the exact number of cells before it: one cell with "end 0" is
        // refused, and so is no cell with "end 1".
        QTest::newRow("count too small") << kStart + cell + "end 0\n" << State::Broken;
        QTest::newRow("count too large") << kStart + "end 1\n" << State::Broken;
        QTest::newRow("count with leading zero") << kStart + cell + "end 01\n" << State::Broken;
        QTest::newRow("carriage return") << kStart + "end 0\r\n" << State::Broken;
        QTest::newRow("bytes after the end") << kStart + "end 0\nmore" << State::Broken;
        QTest::newRow("empty line after the end") << kStart + "end 0\n\n" << State::Broken;
        QTest::newRow("empty line") << kStart + "\nend 0\n" << State::Broken;
        QTest::newRow("row with leading zero") << kStart + "n 01 0 " + kQuarter + "\nend 1\n" << State::Broken;
        QTest::newRow("negative row") << kStart + "n -1 0 " + kQuarter + "\nend 1\n" << State::Broken;
        QTest::newRow("row past the sheet") << kStart + "n 65536 0 " + kQuarter + "\nend 1\n" << State::Broken;
        QTest::newRow("column past the sheet") << kStart + "n 0 256 " + kQuarter + "\nend 1\n" << State::Broken;
        QTest::newRow("huge row") << kStart + "n 99999999999 0 " + kQuarter + "\nend 1\n" << State::Broken;
        // Cells must rise by row and then by column, so row 1 followed by row 0 is refused
        // whatever the columns are. The same cell twice does not rise either.
        QTest::newRow("cells out of order")
            << kStart + "n 1 0 " + kQuarter + "\nn 0 5 " + kQuarter + "\nend 2\n" << State::Broken;
        QTest::newRow("cell twice") << kStart + cell + cell + "end 2\n" << State::Broken;
        QTest::newRow("two spaces") << kStart + "n 0  0 " + kQuarter + "\nend 1\n" << State::Broken;
        QTest::newRow("field too many") << kStart + "n 0 0 " + kQuarter + " 1\nend 1\n" << State::Broken;
        QTest::newRow("field missing") << kStart + "n 0 " + kQuarter + "\nend 1\n" << State::Broken;
        QTest::newRow("unknown kind") << kStart + "d 0 0 " + kQuarter + "\nend 1\n" << State::Broken;
        QTest::newRow("number in capitals") << kStart + "n 0 0 3FD0000000000000\nend 1\n" << State::Broken;
        QTest::newRow("number too short") << kStart + "n 0 0 3fd000000000000\nend 1\n" << State::Broken;
        QTest::newRow("number too long") << kStart + "n 0 0 3fd00000000000000\nend 1\n" << State::Broken;
        QTest::newRow("number in decimal") << kStart + "n 0 0 0.25\nend 1\n" << State::Broken;
        // Texts are checked twice. This row and the next two fail as base64, which needs the
        // standard alphabet and full padding; the two after them pass that step but do not hold
        // valid UTF-8.
        QTest::newRow("text not base64") << kStart + "t 0 0 @@@@\nend 1\n" << State::Broken;
        QTest::newRow("text without padding") << kStart + "t 0 0 YQ\nend 1\n" << State::Broken;
        QTest::newRow("text in url base64") << kStart + "t 0 0 _w==\nend 1\n" << State::Broken;
        QTest::newRow("text not UTF-8") << kStart + "t 0 0 /w==\nend 1\n" << State::Broken;
        QTest::newRow("overlong UTF-8") << kStart + "t 0 0 wK8=\nend 1\n" << State::Broken;
        // A refusal stands in place of the cells: it is taken only as the single line after the
        // first one.
        QTest::newRow("refusal after a cell") << kStart + cell + "unreadable -2\n" << State::Broken;
        QTest::newRow("refusal without code") << kStart + "unreadable \n" << State::Broken;
        QTest::newRow("refusal minus zero") << kStart + "unreadable -0\n" << State::Broken;
        QTest::newRow("refusal not a number") << kStart + "unreadable 12a\n" << State::Broken;
        QTest::newRow("two refusals") << kStart + "unreadable 1\nunreadable 1\n" << State::Broken;
    }
    void anythingElseIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(State, state);
        SheetListingParser parser;
        QCOMPARE(parser.feed(bytes), state);
        if (state == State::Broken)
            QCOMPARE(parser.feed("end 0\n"), State::Broken);  // nothing mends it
    }

    // A reader gone wrong that writes one endless line is refused once the
    // line is longer than any cell's, not when the bytes end.
    void endlessLineIsRefusedEarly()
    {
        SheetListingParser parser;
        QCOMPARE(parser.feed(kStart + "t 0 0 "), State::Reading);
        // A is a base64 digit, so only the length of the line can give it away.
        const QByteArray chunk(64 * 1024, 'A');
        int chunks = 0;
        while (parser.feed(chunk) == State::Reading && chunks < 1000)
            ++chunks;
        QCOMPARE(parser.state(), State::Broken);
        // chunks counts the pieces still accepted, so the refusal comes with the 32nd at the
        // latest: 32 times 64 KiB is 2 MiB. The parser's limit must still leave room for the
        // 262140 digits of the longest text above.
        QVERIFY2(chunks < 32, qPrintable(QString::number(chunks)));  // within 2 MiB
    }
};

QTEST_GUILESS_MAIN(TestSheetListing)
#include "test_sheet_listing.moc"
