// The ranges the operator picks and how the chart's window moves and reads.
#include "analysis_page/chart_window.h"
#include "analysis_page/quick_range.h"

#include "series_fixture.h"

#include <QtTest>

using analysis::TimeWindow;
using analysis_page::QuickRange;
using fixture::At;

// Test tables carry their cells by meta-type, so the window and its optional are declared here,
// ahead of the tables. The optional lets a row expect no range at all.
Q_DECLARE_METATYPE(analysis::TimeWindow)
Q_DECLARE_METATYPE(std::optional<analysis::TimeWindow>)

namespace {

// The 64-bit type matters: 365 days are 31,536,000,000 ms, far beyond a 32-bit int. It also gives
// the products the type of the qint64 columns they are streamed into.
constexpr qint64 kDay = analysis::kDayMs;

}  // namespace

class TestPageChoices : public QObject {
    Q_OBJECT
private slots:
    void quickRanges_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("recordDays");  // first to last record, days; 0: no records
        QTest::addColumn<bool>("merged");     // a merge that held records
        QTest::addColumn<std::optional<TimeWindow>>("expected");
        // The last record lies 60 days after At(0). quickRanges() computes the same instant again,
        // and the two must agree or every expectation shifts.
        const qint64 last = At(0) + 60 * kDay;
        const TimeWindow merge{last - 2 * kDay, last - kDay};
        // Both ends of a window belong to it, so a span of 24 hours starts at last - 86,400,000 +
        // 1. A record exactly one day before the last is left out.
        const auto back = [&](qint64 span) { return std::optional<TimeWindow>(TimeWindow{last - span + 1, last}); };
        // The merge ends a day before the last record, so its window cannot be mistaken for one of
        // the ranges that reach up to the last record.
        QTest::newRow("last merge") << int(QuickRange::LastMerge) << 60 << true << std::optional<TimeWindow>(merge);
        QTest::newRow("last merge held nothing: everything")
            << int(QuickRange::LastMerge) << 60 << false << std::optional<TimeWindow>(TimeWindow{At(0), last});
        QTest::newRow("24 hours up to the last record") << int(QuickRange::Last24Hours) << 60 << true << back(kDay);
        QTest::newRow("7 days") << int(QuickRange::Last7Days) << 60 << true << back(7 * kDay);
        QTest::newRow("30 days") << int(QuickRange::Last30Days) << 60 << true << back(30 * kDay);
        // The records span 20 days here, from day 40 to day 60. Thirty days back would reach day
        // 30, so the start is cut to the first record.
        QTest::newRow("30 days of a shorter archive: from its first record")
            << int(QuickRange::Last30Days) << 60 - 40 << true
            << std::optional<TimeWindow>(TimeWindow{At(0) + 40 * kDay, last});
        QTest::newRow("everything") << int(QuickRange::Everything) << 60 << true
                                    << std::optional<TimeWindow>(TimeWindow{At(0), last});
        QTest::newRow("no records") << int(QuickRange::Everything) << 0 << false << std::optional<TimeWindow>();
    }
    void quickRanges()
    {
        QFETCH(int, range);
        QFETCH(int, recordDays);
        QFETCH(bool, merged);
        QFETCH(std::optional<TimeWindow>, expected);
        const qint64 last = At(0) + 60 * kDay;
        analysis_page::RangeFacts facts;
        // With 0 days the records stay unset, which is how an empty archive looks to RangeOf(); it
        // then answers with no range.
        if (recordDays > 0)
            facts.records = TimeWindow{last - recordDays * kDay, last};
        if (merged)
            facts.lastMerge = TimeWindow{last - 2 * kDay, last - kDay};
        QCOMPARE(analysis_page::RangeOf(QuickRange(range), facts), expected);
    }

    void quickRangesHaveTheirCaptions()
    {
        QStringList captions;
        // Walking kQuickRanges checks the order and number of the choices along with their texts.
        for (QuickRange range : analysis_page::kQuickRanges)
            captions << analysis_page::QuickRangeText(range);
        QCOMPARE(captions, (QStringList{QStringLiteral("最后一次合并"), QStringLiteral("最近24小时"),
                                        QStringLiteral("最近7天"), QStringLiteral("最近30天"), QStringLiteral("全部")}));
    }

    void windowMoves_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<TimeWindow>("window");
        QTest::addColumn<qint64>("at");        // centre of a zoom, or the shift of a pan
        QTest::addColumn<double>("factor");
        QTest::addColumn<TimeWindow>("expected");
        const TimeWindow year{0, 365 * kDay};
        const TimeWindow march{59 * kDay, 90 * kDay};
        // Day 20 lies a fifth of the way into the 100 days. Halved to 50 days, the window puts a
        // fifth, 10 days, before it: day 10 to day 60.
        QTest::newRow("zoom in around a time, which keeps its place")
            << "zoom" << TimeWindow{0, 100 * kDay} << 20 * kDay << 0.5 << TimeWindow{10 * kDay, 60 * kDay};
        QTest::newRow("zoom out stops at the bounds") << "zoom" << march << 60 * kDay << 100.0 << year;
        // The centre is the right edge, so 40 days would run from day -30 to day 10. The window is
        // moved to start at 0 and keeps its width instead of being cut.
        QTest::newRow("zoom out near the start moves inside")
            << "zoom" << TimeWindow{0, 10 * kDay} << 10 * kDay << 4.0 << TimeWindow{0, 40 * kDay};
        // A day times 1e-9 is less than a millisecond, so the least span of four minutes applies.
        // The zero is written 0LL because QTest checks the type of a cell against its column.
        QTest::newRow("zoom in no narrower than the least span")
            << "zoom" << TimeWindow{0, kDay} << 0LL << 1e-9 << TimeWindow{0, 4 * analysis::kMinuteMs};
        QTest::newRow("pan forward") << "pan" << march << 10 * kDay << 0.0 << TimeWindow{69 * kDay, 100 * kDay};
        // The shift would give day -41 to day -10. The window stops at 0 and keeps its 31 days.
        QTest::newRow("pan back stops at the first record")
            << "pan" << march << -100 * kDay << 0.0 << TimeWindow{0, 31 * kDay};
        QTest::newRow("pan forward stops at the last record")
            << "pan" << march << 400 * kDay << 0.0 << TimeWindow{334 * kDay, 365 * kDay};
        QTest::newRow("clamp a window wider than the bounds")
            << "clamp" << TimeWindow{-kDay, 400 * kDay} << 0LL << 0.0 << year;
        // A window that fits the bounds is shifted back, keeping its 10 days, whereas the wider
        // one in the row above becomes the bounds themselves.
        QTest::newRow("clamp a window past the end") << "clamp" << TimeWindow{360 * kDay, 370 * kDay} << 0LL << 0.0
                                                     << TimeWindow{355 * kDay, 365 * kDay};
    }
    void windowMoves()
    {
        QFETCH(QString, move);
        QFETCH(TimeWindow, window);
        QFETCH(qint64, at);
        QFETCH(double, factor);
        QFETCH(TimeWindow, expected);
        const TimeWindow year{0, 365 * kDay};
        // The least span is four record intervals, four minutes for records a minute apart.
        const qint64 least = analysis_page::MinimumSpan(analysis::kMinuteMs);
        QCOMPARE(least, 4 * analysis::kMinuteMs);
        TimeWindow moved;
        if (move == QLatin1String("zoom"))
            moved = analysis_page::ZoomAround(window, at, factor, year, least);
        else if (move == QLatin1String("pan"))
            moved = analysis_page::Pan(window, at, year);
        else
            moved = analysis_page::Clamp(window, year, least);
        QCOMPARE(moved, expected);
    }

    // When the bounds are a single instant they win over the least span: neither the minute asked
    // for nor a pan by a day may widen or move the window.
    void aRangeOfOneRecordStaysOneInstant()
    {
        const TimeWindow one{At(5), At(5)};
        QCOMPARE(analysis_page::Clamp({At(0), At(10)}, one, analysis::kMinuteMs), one);
        QCOMPARE(analysis_page::ZoomAround(one, At(5), 0.5, one, analysis::kMinuteMs), one);
        QCOMPARE(analysis_page::Pan(one, kDay, one), one);
    }

    // The readout names the record nearest the cursor in time, of the line
    // nearest it in value.
    void readoutAtTheCursor()
    {
        // Values are tenths: lines at 5.0 ℃, -20.0 ℃ and 65.0 %RH. The humidity line has records
        // around minute 22 but none near minute 9.
        const QVector<analysis::Series> series = {
            fixture::MakeSeries(fixture::Minutes(10), fixture::Repeat(50, 10), analysis::kCelsiusUnit, {}, 1),
            fixture::MakeSeries(fixture::Minutes(10), fixture::Repeat(-200, 10), analysis::kCelsiusUnit, {}, 2),
            fixture::MakeSeries(fixture::Minutes(5, 20), fixture::Repeat(650, 5), QStringLiteral("%RH"), {}, 3),
        };
        const auto scale = analysis::TemperatureScale::Celsius;
        // How far in time a record may lie from the cursor and still be read.
        const qint64 reach = analysis::kMinuteMs;
        // The cursor is 20 s past minute 3 and at -15.0, which is 5 away from the line at -20.0
        // and 20 away from the one at 5.0.
        const auto low = analysis_page::ReadingAt(series, At(3) + 20 * 1000, -15.0, reach, scale);
        QVERIFY(low);
        // This is the index into the list, while the readout below shows the point's number, 2.
        QCOMPARE(low->series, 1);
        QCOMPARE(low->time, At(3));
        QCOMPARE(low->tenths, -200);
        // The text gives the time of the record, 08:03:00, not that of the cursor 20 s later.
        QCOMPARE(analysis_page::ReadoutText(series, At(3) + 20000, low, scale),
                 QStringLiteral("2024-03-01 08:03:00  2 温度：-20.0 ℃"));
        // Only the text follows the scale: -20.0 × 1.8 + 32 is -4.0, while the reading keeps its
        // tenths in Celsius.
        QCOMPARE(analysis_page::ReadoutText(series, At(3) + 20000, low, analysis::TemperatureScale::Fahrenheit),
                 QStringLiteral("2024-03-01 08:03:00  2 温度：-4.0 ℉"));
        // Past the half minute the next record is nearer.
        QCOMPARE(analysis_page::ReadingAt(series, At(3) + 40 * 1000, 5.0, reach, scale)->time, At(4));
        // The humidity line is only near where it has records.
        QCOMPARE(analysis_page::ReadingAt(series, At(22), 60.0, reach, scale)->series, 2);
        // Without humidity records nearby, 60.0 is nearest to the line at 5.0, 55 away, against 80
        // for the one at -20.0.
        QCOMPARE(analysis_page::ReadingAt(series, At(9), 60.0, reach, scale)->series, 0);
        // Far from every record: the time alone.
        const auto none = analysis_page::ReadingAt(series, At(40), 5.0, reach, scale);
        QVERIFY(!none);
        // Without a reading the text falls back to the cursor's own time.
        QCOMPARE(analysis_page::ReadoutText(series, At(40), none, scale), QStringLiteral("2024-03-01 08:40:00"));
    }
};

QTEST_GUILESS_MAIN(TestPageChoices)
#include "test_page_choices.moc"
