// Series from a download, wall-clock times, ℃/℉ and the texts of values and times.
#include "analysis/format.h"
#include "analysis/recording.h"
#include "analysis/units.h"
#include "analysis/wall_time.h"
#include "records/record_set.h"

#include <QtTest>

using namespace analysis;

namespace {

// Checks the way from a downloaded record set to the values and texts shown: FromRecordSet sorts
// and filters records into one series per point, Restrict cuts a window out of the result, and the
// unit and format functions turn tenths and times into what a reader sees. R, T and Sent build the
// input from readable times and raw bytes. Times are wall-clock milliseconds and values are tenths
// throughout, with words decoded by the logger's own sign rule.
records::Record R(const QString& time, QVector<qint16> tenths)
{
    records::Record r;
    // Text that does not match the pattern gives an invalid QDateTime, which is how "not a date"
    // becomes a record without a date.
    r.time = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    r.words = std::move(tenths);
    return r;
}

qint64 T(const QString& time)
{
    return WallMs(QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// The two bytes of a point as the logger sends them, as the record set holds them.
qint16 Sent(int hi, int lo) { return qint16(quint16(hi * 256 + lo)); }

}  // namespace

class TestSeries : public QObject {
    Q_OBJECT
private slots:
    void fromRecordSet()
    {
        records::RecordSet set;
        set.station = 3;
        set.pointCount = 2;
        // The records are out of order on purpose. Of the six, the dateless one and the second
        // 08:00 drop out, which leaves four times, 08:00 to 08:03.
        set.records = {
            R("2024-03-01 08:02:00", {30, 40}),
            R("2024-03-01 08:00:00", {10, 20}),
            R("not a date", {99, 99}),             // unwritten memory: no date
            R("2024-03-01 08:01:00", {Sent(0xFF, 0x38)}),  // short: no second point
            R("2024-03-01 08:00:00", {11, 21}),    // the same time again: the first read stays
            R("2024-03-01 08:03:00", {31, Sent(0xFF, 0xFF)}),  // no sensor at point 2: no value, not -0.1
        };
        const QVector<PointInfo> points = {{1, QStringLiteral("温度"), kCelsiusUnit, {}},
                                           {2, QStringLiteral("环境湿度"), QStringLiteral("%RH"), {}}};
        const Recording r = FromRecordSet(set, points, QStringLiteral("冷库"));
        QCOMPARE(r.station, quint8(3));
        QCOMPARE(r.logger, QStringLiteral("冷库"));
        QCOMPARE(r.times, (QVector<qint64>{T("2024-03-01 08:00:00"), T("2024-03-01 08:01:00"), T("2024-03-01 08:02:00"),
                                           T("2024-03-01 08:03:00")}));
        QCOMPARE(r.series.size(), 2);
        QCOMPARE(r.series[0].point, points[0]);
        QCOMPARE(r.series[0].times, r.times);
        // 10 and not 11 at 08:00, because the first record read wins. The word from the short
        // record is kept, as it does hold point 1.
        QCOMPARE(r.series[0].words, (QVector<qint16>{10, Sent(0xFF, 0x38), 30, 31}));
        // Point 2 has its own, shorter list of times: 08:01 has no second word and 08:03 holds
        // 0xFFFF, so only 08:00 and 08:02 remain.
        QCOMPARE(r.series[1].times, (QVector<qint64>{T("2024-03-01 08:00:00"), T("2024-03-01 08:02:00")}));
        QCOMPARE(r.series[1].words, (QVector<qint16>{20, 40}));
        // A point every record holds shares the record times.
        QCOMPARE(r.series[0].times.constData(), r.times.constData());
    }

    // A series reads its words by the logger's sign rule, and the word of a
    // value is the one the logger sends for it.
    void valuesByTheSignRule_data()
    {
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("tenths");
        QTest::newRow("25.0") << 0x00 << 0xFA << 250;
        QTest::newRow("-20.0") << 0xFF << 0x38 << -200;
        QTest::newRow("0x30 is still positive") << 0x30 << 0x39 << 12345;
        // The high byte decides the sign: 0x3100 is 12544, and from 0x31 on 65536 is subtracted,
        // giving -52992. This does not fit 16 bits, so tenths must be held in a wider type than
        // the words.
        QTest::newRow("0x31 is negative") << 0x31 << 0x00 << -52992;
        QTest::newRow("0x7F, bit 15 clear, negative") << 0x7F << 0xFF << -32769;
        QTest::newRow("-0.2") << 0xFF << 0xFE << -2;
    }
    void valuesByTheSignRule()
    {
        QFETCH(int, hi);
        QFETCH(int, lo);
        QFETCH(int, tenths);
        Series s;
        s.times = {0};
        s.words = {Sent(hi, lo)};
        QCOMPARE(s.tenths(0), tenths);
        QCOMPARE(s.value(0), tenths / 10.0);
        // The way back must give the same 16 bits, also for values outside the range of qint16:
        // -32769 becomes 0x7FFF again.
        QCOMPARE(WordOfTenths(tenths), Sent(hi, lo));
    }

    void restrictToAWindow()
    {
        records::RecordSet set;
        // Minute m holds m for point 1 and 10 * m for point 2, so an expected word tells which
        // record it came from.
        for (int m = 0; m < 10; ++m)
            set.records.append(R(QStringLiteral("2024-03-01 08:%1:00").arg(m, 2, 10, QLatin1Char('0')),
                                 {qint16(m), qint16(10 * m)}));
        set.records[4].words.resize(1);  // minute 4 lacks point 2
        const Recording r = FromRecordSet(set, {{1, {}, kCelsiusUnit, {}}, {2, {}, kCelsiusUnit, {}}});
        const Recording part = Restrict(r, {T("2024-03-01 08:03:00"), T("2024-03-01 08:06:00")});
        // Both ends of the window are included: minutes 3, 4, 5 and 6.
        QCOMPARE(part.records(), 4);
        QCOMPARE(part.series[0].words, (QVector<qint16>{3, 4, 5, 6}));
        // Equal data pointers show that both vectors still share one buffer through Qt's implicit
        // sharing, not merely equal contents. constData() is used because it does not detach.
        QCOMPARE(part.series[0].times.constData(), part.times.constData());
        // Minute 4 is missing here, so this series has to be cut by its own times; positions taken
        // from the recording's times would be off by one after it.
        QCOMPARE(part.series[1].words, (QVector<qint16>{30, 50, 60}));
        const Recording all = Restrict(r, {T("2024-03-01 00:00:00"), T("2024-03-02 00:00:00")});
        QCOMPARE(all.times.constData(), r.times.constData());
        QCOMPARE(Restrict(r, {T("2024-03-02 00:00:00"), T("2024-03-03 00:00:00")}).records(), 0);
    }

    void wallClock_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("epoch") << "1970-01-01 00:00:00" << qint64(0);
        QTest::newRow("a minute before") << "1969-12-31 23:59:00" << -kMinuteMs;
        // The number is what the same date and time give in UTC, so the result does not depend on
        // the time zone of the machine.
        QTest::newRow("a day in 2024") << "2024-03-01 08:00:00" << qint64(1709280000000);
        // The logger's clock knows no daylight saving: an hour that a local
        // clock skips is an hour like any other.
        QTest::newRow("a skipped local hour") << "2024-03-31 02:30:00" << qint64(1711852200000);
    }
    void wallClock()
    {
        QFETCH(QString, time);
        QFETCH(qint64, ms);
        // Date and time are parsed apart, since QDateTime::fromString would build a local time,
        // and an hour skipped by the local clock does not exist there.
        const QDate date = QDate::fromString(time.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime clock = QTime::fromString(time.mid(11), QStringLiteral("HH:mm:ss"));
        QCOMPARE(WallMs(date, clock), ms);
        QCOMPARE(FormatWallTime(ms), time);
        QCOMPARE(WallDateTime(ms).date(), date);
        QCOMPARE(WallDateTime(ms).time(), clock);
    }

    void fahrenheit_data()
    {
        QTest::addColumn<int>("celsiusTenths");
        QTest::addColumn<int>("fahrenheitTenths");
        QTest::newRow("freezing") << 0 << 320;
        QTest::newRow("boiling") << 1000 << 2120;
        QTest::newRow("-40 is -40") << -400 << -400;
        QTest::newRow("0.1 ℃ is 32.18 ℉") << 1 << 322;
        // -178 * 9 / 5 + 320 is -0.4 tenths, which rounds to 0; the next row gives -2.2 and rounds
        // to -2.
        QTest::newRow("-17.8 ℃ is -0.04 ℉") << -178 << 0;
        QTest::newRow("-17.9 ℃ is -0.22 ℉") << -179 << -2;
        QTest::newRow("2.5 ℃ is 36.5 ℉") << 25 << 365;
        QTest::newRow("37.0 ℃ is 98.6 ℉") << 370 << 986;
    }
    void fahrenheit()
    {
        QFETCH(int, celsiusTenths);
        QFETCH(int, fahrenheitTenths);
        QCOMPARE(FahrenheitTenths(celsiusTenths), qint64(fahrenheitTenths));
        QCOMPARE(DisplayTenths(kCelsiusUnit, celsiusTenths, TemperatureScale::Fahrenheit), qint64(fahrenheitTenths));
        QCOMPARE(DisplayTenths(kCelsiusUnit, celsiusTenths, TemperatureScale::Celsius), qint64(celsiusTenths));
        QCOMPARE(DisplayTenths(QStringLiteral("%RH"), celsiusTenths, TemperatureScale::Fahrenheit),
                 qint64(celsiusTenths));
        // Rounding to tenths moves a value by at most 0.05, as with 32.18 shown as 32.2; the 1e-9
        // allows for floating-point error.
        QVERIFY(std::abs(ToFahrenheit(celsiusTenths / 10.0) - fahrenheitTenths / 10.0) <= 0.05 + 1e-9);
        // NativeValue undoes the conversion. It starts from the unrounded value, so the tolerance
        // can be far tighter than a tenth.
        QVERIFY(std::abs(NativeValue(kCelsiusUnit, ToFahrenheit(celsiusTenths / 10.0), TemperatureScale::Fahrenheit) -
                         celsiusTenths / 10.0) < 1e-9);
    }

    void units()
    {
        QCOMPARE(DisplayUnit(kCelsiusUnit, TemperatureScale::Fahrenheit), kFahrenheitUnit);
        QCOMPARE(DisplayUnit(QStringLiteral("%RH"), TemperatureScale::Fahrenheit), QStringLiteral("%RH"));
        // A difference is only scaled, 10 * 1.8 = 18; the offset of 32 belongs to values, as the
        // 50 on the next line shows.
        QCOMPARE(DisplayDifference(kCelsiusUnit, 10.0, TemperatureScale::Fahrenheit), 18.0);
        QCOMPARE(DisplayValue(kCelsiusUnit, 10.0, TemperatureScale::Fahrenheit), 50.0);
        QVERIFY(IsCelsius(QStringLiteral(" ℃ ")));
        QVERIFY(!IsCelsius(QStringLiteral("%")));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tenths") << FormatOneDecimal(253) << "25.3";
        // Dividing -5 by 10 as integers gives 0 and loses the sign, so the minus has to be handled
        // apart from the whole part.
        QTest::newRow("below one, negative") << FormatOneDecimal(-5) << "-0.5";
        QTest::newRow("zero") << FormatOneDecimal(0) << "0.0";
        QTest::newRow("large negative") << FormatOneDecimal(-52992) << "-5299.2";
        QTest::newRow("fixed") << FormatFixed(19.69772, 2) << "19.70";
        QTest::newRow("no negative zero") << FormatFixed(-0.004, 2) << "0.00";
        // The 5500 ms show as 05: part of a second is cut off, not rounded up.
        QTest::newRow("duration") << FormatDuration(3 * kHourMs + 4 * kMinuteMs + 5500) << "03:04:05";
        QTest::newRow("duration of days") << FormatDuration(2 * kDayMs + kMinuteMs) << "2天 00:01:00";
        QTest::newRow("point label") << PointLabel({7, QStringLiteral("温度"), kCelsiusUnit, {}}, TemperatureScale::Fahrenheit)
                                     << "7 温度 (℉)";
        // The space at the end of the name goes, those inside it stay, and a unit of blanks counts
        // as none, so no empty brackets follow.
        QTest::newRow("point label without unit") << PointLabel({8, QStringLiteral("酸 碱 度 "), QStringLiteral(" "), {}},
                                                                TemperatureScale::Celsius)
                                                  << "8 酸 碱 度";
        QTest::newRow("a point's value in ℉")
            << FormatPointTenths({1, {}, kCelsiusUnit, {}}, -400, TemperatureScale::Fahrenheit) << "-40.0";
    }
    void texts()
    {
        // The text was already formatted when texts_data built its row, so this slot only compares
        // two strings.
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }
};

QTEST_GUILESS_MAIN(TestSeries)
#include "test_series.moc"
