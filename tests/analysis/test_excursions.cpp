// Excursions: runs of records strictly beyond a limit, with and without an alarm delay.
#include "series_fixture.h"

#include "analysis/excursions.h"

#include <QtTest>

#include <cmath>

using namespace analysis;
using fixture::At;
using fixture::MakeSeries;
using fixture::Minutes;
using Side = Excursion::Side;
using Ending = Excursion::Ending;

// Runs FindExcursions over short series written as minutes and tenths, and compares the result
// with the excursions each table row expects. L builds the limits and E the expected excursions in
// the same minutes, while Describe turns a list into one line of text so that a mismatch can be
// read. The metatype declarations let limits and excursions travel as columns of a QtTest data
// table, from addColumn to QFETCH. Two smaller tests cover which limits are valid and how huge
// limits behave.
Q_DECLARE_METATYPE(analysis::Excursion)
Q_DECLARE_METATYPE(analysis::Limits)

namespace {

// Marks an absent limit in calls to L. NaN compares unequal even to itself, so L must test for it
// with std::isnan; a plain == would never match.
constexpr double kNo = std::numeric_limits<double>::quiet_NaN();

Limits L(double lower, double upper, int delayMinutes = 0)
{
    Limits limits;
    // An absent limit is left as Limits constructs it, so L(kNo, 8.0) sets the upper limit alone.
    if (!std::isnan(lower))
        limits.lower = lower;
    if (!std::isnan(upper))
        limits.upper = upper;
    // The limits stay in whole units while the series are given in tenths: a limit of 8.0 is met
    // by a record of 80. Only the delay is converted, from minutes to milliseconds.
    limits.alarmDelayMs = delayMinutes * kMinuteMs;
    return limits;
}

// An excursion from minute `from` to minute `to` (an end in minutes, the
// interval being one minute).
Excursion E(Side side, int from, int to, int records, int extreme, int extremeAt, Ending ending, bool alarm = true)
{
    Excursion e;
    e.side = side;
    e.start = At(from);
    // The end is exclusive: with minutes 1, 2 and 3 out and minute 4 back within, the excursion
    // runs from 1 to 4 and holds 3 records.
    e.end = At(to);
    e.records = records;
    e.extremeTenths = extreme;
    e.extremeTime = At(extremeAt);
    e.ending = ending;
    e.alarm = alarm;
    return e;
}

// A run from minute 1 to 4 with three records and its extreme of 95 at minute 2 reads "1-4 n3
// x95@2", between the numbers of its side and its ending. Times are divided down to whole minutes,
// so a difference of some seconds does not show in this text.
QByteArray Describe(const QVector<Excursion>& list)
{
    QByteArray text;
    for (const Excursion& e : list)
        text += QByteArray::number(int(e.side)) + ' ' + QByteArray::number((e.start - At(0)) / kMinuteMs) + '-' +
                QByteArray::number((e.end - At(0)) / kMinuteMs) + " n" + QByteArray::number(e.records) + " x" +
                QByteArray::number(e.extremeTenths) + '@' + QByteArray::number((e.extremeTime - At(0)) / kMinuteMs) +
                " end" + QByteArray::number(int(e.ending)) + (e.alarm ? " alarm" : "") + "; ";
    return text;
}

}  // namespace

// QtTest calls each private slot by itself and pairs a slot with the one named after it plus
// _data, running it once per row.
class TestExcursions : public QObject {
    Q_OBJECT
private slots:
    void excursions_data()
    {
        QTest::addColumn<QVector<int>>("minutes");
        QTest::addColumn<QVector<int>>("tenths");
        QTest::addColumn<Limits>("limits");
        QTest::addColumn<QVector<Excursion>>("expected");

        const QVector<int> up = {50, 90, 95, 90, 50};
        QTest::newRow("no limits: none") << Minutes(5) << up << L(kNo, kNo) << QVector<Excursion>{};
        QTest::newRow("within: none") << Minutes(5) << QVector<int>{20, 50, 80, 30, 21} << L(2.0, 8.0)
                                      << QVector<Excursion>{};
        QTest::newRow("on a limit is within") << Minutes(4) << QVector<int>{80, 20, 80, 20} << L(2.0, 8.0)
                                              << QVector<Excursion>{};
        // The side changes with no record within limits between, so the first run ends with
        // OtherSide at minute 2, exactly where the second begins.
        QTest::newRow("one tenth beyond is out")
            << Minutes(4) << QVector<int>{50, 81, 19, 50} << L(2.0, 8.0)
            << QVector<Excursion>{E(Side::Above, 1, 2, 1, 81, 1, Ending::OtherSide),
                                  E(Side::Below, 2, 3, 1, 19, 2, Ending::BackWithinLimits)};
        // A limit of 2.3 compares as the value 2.3 does, not as 22.999... tenths.
        QTest::newRow("limit with a decimal") << Minutes(3) << QVector<int>{23, 22, 23} << L(2.3, kNo)
                                              << QVector<Excursion>{E(Side::Below, 1, 2, 1, 22, 1,
                                                                      Ending::BackWithinLimits)};
        QTest::newRow("above, back within: to the first record back")
            << Minutes(5) << up << L(2.0, 8.0)
            << QVector<Excursion>{E(Side::Above, 1, 4, 3, 95, 2, Ending::BackWithinLimits)};
        // The lowest value, 5, occurs at minutes 2 and 3; the expected extreme time is the earlier
        // one.
        QTest::newRow("extreme at its first record") << Minutes(5) << QVector<int>{50, 10, 5, 5, 50} << L(2.0, kNo)
                                                     << QVector<Excursion>{E(Side::Below, 1, 4, 3, 5, 2,
                                                                             Ending::BackWithinLimits)};
        // No record follows to mark the end, so it is the last record at minute 3 plus the
        // interval of one minute: 4.
        QTest::newRow("to the end of the range: last record plus one interval")
            << Minutes(4) << QVector<int>{50, 50, 90, 91} << L(kNo, 8.0)
            << QVector<Excursion>{E(Side::Above, 2, 4, 2, 91, 3, Ending::AtRangeEnd)};
        QTest::newRow("one record at the end") << Minutes(3) << QVector<int>{50, 50, 10} << L(2.0, kNo)
                                               << QVector<Excursion>{E(Side::Below, 2, 3, 1, 10, 2,
                                                                       Ending::AtRangeEnd)};
        // Records at 0, 1, 2, then none until 10: the run ends one interval after
        // its last record, and the run after the gap is one of its own.
        QTest::newRow("a gap ends it")
            << QVector<int>{0, 1, 2, 10, 11, 12} << QVector<int>{50, 90, 90, 90, 50, 50} << L(kNo, 8.0)
            << QVector<Excursion>{E(Side::Above, 1, 3, 2, 90, 1, Ending::BeforeGap),
                                  E(Side::Above, 10, 11, 1, 90, 10, Ending::BackWithinLimits)};
        // Minute 2 is missing, yet the run goes on from 1 to 3 and ends at 4. It counts the 2
        // records present, not the 3 minutes it spans.
        QTest::newRow("a step of two intervals is no gap")
            << QVector<int>{0, 1, 3, 4} << QVector<int>{50, 90, 90, 50} << L(kNo, 8.0)
            << QVector<Excursion>{E(Side::Above, 1, 4, 2, 90, 1, Ending::BackWithinLimits)};

        // Alarm delay 3 minutes: 2 minutes out is listed, no alarm; 3 minutes is an alarm.
        const QVector<int> twoThenThree = {50, 90, 90, 50, 10, 10, 10, 50};
        QTest::newRow("without a delay every excursion is an alarm")
            << Minutes(8) << twoThenThree << L(2.0, 8.0)
            << QVector<Excursion>{E(Side::Above, 1, 3, 2, 90, 1, Ending::BackWithinLimits),
                                  E(Side::Below, 4, 7, 3, 10, 4, Ending::BackWithinLimits)};
        // Duration is end minus start: 3 - 1 = 2 minutes stays below the delay, while 7 - 4 = 3
        // minutes equals it and already raises the alarm.
        QTest::newRow("shorter than the delay: listed, no alarm")
            << Minutes(8) << twoThenThree << L(2.0, 8.0, 3)
            << QVector<Excursion>{E(Side::Above, 1, 3, 2, 90, 1, Ending::BackWithinLimits, false),
                                  E(Side::Below, 4, 7, 3, 10, 4, Ending::BackWithinLimits, true)};
        QTest::newRow("delay longer than both") << Minutes(8) << twoThenThree << L(2.0, 8.0, 4)
                                                << QVector<Excursion>{
                                                       E(Side::Above, 1, 3, 2, 90, 1, Ending::BackWithinLimits, false),
                                                       E(Side::Below, 4, 7, 3, 10, 4, Ending::BackWithinLimits, false)};
        // The lower limit is -200 in tenths, so -215 and -230 are out and -190 is back within. The
        // extreme below is the smallest number, -230, not the one nearest zero.
        QTest::newRow("negative values") << Minutes(4) << QVector<int>{-180, -215, -230, -190} << L(-20.0, -10.0)
                                         << QVector<Excursion>{E(Side::Below, 1, 3, 2, -230, 2,
                                                                 Ending::BackWithinLimits)};
    }
    void excursions()
    {
        QFETCH(QVector<int>, minutes);
        QFETCH(QVector<int>, tenths);
        QFETCH(Limits, limits);
        QFETCH(QVector<Excursion>, expected);
        const QVector<Excursion> found = FindExcursions(MakeSeries(minutes, tenths), limits, kMinuteMs);
        // Compared first because QCOMPARE leaves the slot on a mismatch: the failure then prints
        // both lists as text. The comparison of the lists themselves follows.
        QCOMPARE(Describe(found), Describe(expected));
        QCOMPARE(found, expected);
    }

    void limitChecks_data()
    {
        QTest::addColumn<Limits>("limits");
        QTest::addColumn<bool>("valid");
        QTest::newRow("none") << L(kNo, kNo) << true;
        QTest::newRow("both") << L(2, 8, 5) << true;
        // Equal limits leave a single permitted value, since a record on a limit is within.
        QTest::newRow("equal") << L(5, 5) << true;
        QTest::newRow("lower above upper") << L(8, 2) << false;
        QTest::newRow("infinite") << L(2, std::numeric_limits<double>::infinity()) << false;
        QTest::newRow("negative delay") << L(2, 8, -1) << false;
    }
    void limitChecks()
    {
        QFETCH(Limits, limits);
        QFETCH(bool, valid);
        QCOMPARE(limits.isValid(), valid);
    }

    // Limits far beyond any value the logger can send neither overflow nor
    // find anything.
    void farLimits()
    {
        const Series s = MakeSeries(Minutes(3), {-32768, 0, 32767});
        QVERIFY(FindExcursions(s, L(-1e300, 1e300), kMinuteMs).isEmpty());
        // With a lower limit of 1e300 all three records lie below it, and being consecutive they
        // form one excursion.
        QCOMPARE(FindExcursions(s, L(1e300, kNo), kMinuteMs).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestExcursions)
#include "test_excursions.moc"
