// The sensors of the analysis page's range, from a real archive file: the
// serials in effect per point, "未确认" where no read covers the range,
// and the changes the chart marks, across a rewiring of one channel.
#include "analysis_page/range_sensors.h"

#include "trail_fixture.h"

#include "analysis/format.h"
#include "analysis/wall_time.h"

#include <QTest>

using analysis_page::RangeSensors;
using analysis_page::SerialChange;
using testing::kMorning;
using testing::TrailArchive;

Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Serial "A" is 28 0A 0A ..., "B" 28 0B 0B ...; "-" is no serial (eight FF).
archive::Serial S(char tag)
{
    if (tag == '-')
        return archive::Serial{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto b = quint8(tag - 'A' + 0x0A);
    return archive::Serial{0x28, b, b, b, b, b, b, b};
}

// "{A} → {B}" with each tag spelled out as the page shows a serial.
QString Spelled(QString text)
{
    for (char tag = 'A'; tag <= 'F'; ++tag)
        text.replace(QStringLiteral("{%1}").arg(QChar(tag)), archive::SerialText(S(tag)));
    return text;
}

QDateTime At(int minute) { return kMorning.addSecs(60LL * minute); }
qint64 WallAt(int minute) { return analysis::WallMs(At(minute)); }

archive::SerialTableRead Table(int channel, int minute, const QString& tags)
{
    archive::SerialTableRead read{1, channel, At(minute), {}, QStringLiteral("window")};
    for (QChar tag : tags)
        read.serials.append(S(tag.toLatin1()));
    return read;
}

// Station 1 with two hours of records from kMorning, and its serial tables:
//   channel 1: sensors A (point 1) and C (point 2), read at minutes 0 and 30;
//              point 1 rewired to B, read at 60 and 100;
//   channel 2: F at point 2 and D at point 3, read at 0 and 100;
//   point 4:   E written to channel 2 at minute 50, never read back;
//   point 5:   no serial anywhere.
void Fill(TrailArchive& a)
{
    QVERIFY(a.open());
    QVERIFY(a->merge(testing::Minutes(1, 5, 120, kMorning), QStringLiteral("download")).ok());
    for (const auto& [channel, minute, tags] : {std::tuple{1, 0, "AC"}, {1, 30, "AC"}, {1, 60, "BC"}, {1, 100, "BC"},
                                                {2, 0, "-FD"}, {2, 100, "-FD"}})
        QVERIFY(a->noteSerialTable(Table(channel, minute, QString::fromLatin1(tags))).ok());
    archive::SerialWriteNote write{1, 2, 4, S('E'), At(50), true, QStringLiteral("window")};
    archive::AuditEntry entry = testing::Written(archive::AuditKind::SerialWrite, 50, archive::AuditOutcome::Confirmed, 1);
    QVERIFY(a->noteSerialWrite(write, entry).ok());
    QVERIFY(a.open());  // read back from the file
}

}  // namespace

class TestRangeSensors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }

    void aRewiringWithinTheRange_data()
    {
        QTest::addColumn<int>("from");  // minutes after kMorning
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("point1");
        QTest::addColumn<QVector<int>>("changes");  // minutes of the changes marked on point 1

        QTest::newRow("A, then B on channel 1 within the range") << 10 << 90 << "{A} → {B}" << QVector<int>{60};
        QTest::newRow("the range starts at the first read of B: B alone") << 60 << 90 << "{B}" << QVector<int>{};
        QTest::newRow("the range ends at the first read of B") << 10 << 60 << "{A} → {B}" << QVector<int>{60};
        QTest::newRow("after the rewiring: B alone") << 70 << 90 << "{B}" << QVector<int>{};
        QTest::newRow("B first read after the range: shown, not marked") << 10 << 50 << "{A} → {B}" << QVector<int>{};
        QTest::newRow("before any read: unconfirmed") << -60 << -30 << "{A} 未确认" << QVector<int>{};
        QTest::newRow("past the last read: unconfirmed") << 110 << 119 << "{B} 未确认" << QVector<int>{};
    }
    void aRewiringWithinTheRange()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, point1);
        QFETCH(QVector<int>, changes);

        TrailArchive a;
        Fill(a);
        const qint64 logger = a->logger(1).value.id;
        const RangeSensors sensors =
            analysis_page::ReadRangeSensors(*a, logger, {WallAt(from), WallAt(to)}, {1, 2, 3, 4, 5});
        QVERIFY2(sensors.problem.ok(), qPrintable(sensors.problem.message()));
        QCOMPARE(analysis_page::SensorsText(sensors.of(1)), Spelled(point1));

        QVector<SerialChange> expected;
        for (int minute : changes)
            expected.append({1, 1, 1, S('A'), S('B'), WallAt(minute)});
        QCOMPARE(sensors.changes, expected);
        // Channel 1's other sensor and channel 2 stayed as they were.
        for (const SerialChange& change : sensors.changes)
            QCOMPARE(change.point, 1);
    }

    void eachPointsSensors_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");  // a line the tooltip holds

        QTest::newRow("one sensor read before and after") << 3 << "{D}" << "通道 2 位置 3：{D}，见于 ";
        QTest::newRow("on two channels, each named") << 2 << "通道1 {C}；通道2 {F}" << "通道 2 位置 2：{F}";
        QTest::newRow("written, never read back") << 4 << "{E} 未确认" << "（仅写入，未读回）";
        QTest::newRow("no serial in the archive") << 5 << "未确认" << "未确认：存档中没有该测点的传感器序列号";
        QTest::newRow("changed within the range") << 1 << "{A} → {B}" << "范围内更换过传感器";
    }
    void eachPointsSensors()
    {
        QFETCH(int, point);
        QFETCH(QString, text);
        QFETCH(QString, detail);

        TrailArchive a;
        Fill(a);
        const RangeSensors sensors =
            analysis_page::ReadRangeSensors(*a, a->logger(1).value.id, {WallAt(10), WallAt(90)}, {1, 2, 3, 4, 5});
        QVERIFY2(sensors.problem.ok(), qPrintable(sensors.problem.message()));
        QCOMPARE(sensors.points.size(), 5);
        QCOMPARE(analysis_page::SensorsText(sensors.of(point)), Spelled(text));
        const QString shown = analysis_page::SensorsDetail(sensors.of(point));
        QVERIFY2(shown.contains(Spelled(detail)), qPrintable(shown));
        // Confirmed serials carry no mark.
        QCOMPARE(shown.contains(QStringLiteral("未确认")), text.endsWith(QStringLiteral("未确认")));
    }

    void aChangeAsTheChartLabelsIt()
    {
        TrailArchive a;
        Fill(a);
        const RangeSensors sensors =
            analysis_page::ReadRangeSensors(*a, a->logger(1).value.id, {WallAt(10), WallAt(90)}, {1});
        QCOMPARE(sensors.changes.size(), 1);
        const SerialChange& change = sensors.changes.first();
        QCOMPARE(analysis_page::SerialChangeLabel(change), QStringLiteral("测点 1"));
        QCOMPARE(analysis_page::SerialChangeText(change),
                 Spelled(QStringLiteral("测点 1 换为 {B}（通道 1 位置 1，原为 {A}），首次见于 %1"))
                     .arg(analysis::FormatWallTime(WallAt(60))));
    }

    void changesOfSeveralPointsInTimeOrder()
    {
        // Point 2 rewired to E at minute 45, back to C at 60 (Fill's read),
        // emptied at 80 and C again at 100 (after the range); point 1 to B at 60.
        TrailArchive a;
        Fill(a);
        QVERIFY(a->noteSerialTable(Table(1, 45, QStringLiteral("AE"))).ok());
        QVERIFY(a->noteSerialTable(Table(1, 80, QStringLiteral("B-"))).ok());
        const RangeSensors sensors =
            analysis_page::ReadRangeSensors(*a, a->logger(1).value.id, {WallAt(10), WallAt(90)}, {1, 2});
        const QVector<SerialChange> expected{{2, 1, 2, S('C'), S('E'), WallAt(45)},
                                             {1, 1, 1, S('A'), S('B'), WallAt(60)},
                                             {2, 1, 2, S('E'), S('C'), WallAt(60)},
                                             {2, 1, 2, S('C'), S('-'), WallAt(80)}};
        QCOMPARE(sensors.changes, expected);
        QCOMPARE(analysis_page::SensorsText(sensors.of(2)), Spelled(QStringLiteral("通道1 {C} → {E} → {C} → 无传感器 → {C}；通道2 {F}")));
    }

    void noPointsReadNothing()
    {
        TrailArchive a;
        Fill(a);
        const RangeSensors sensors = analysis_page::ReadRangeSensors(*a, a->logger(1).value.id, {WallAt(10), WallAt(90)}, {});
        QVERIFY(sensors.points.isEmpty());
        QVERIFY(sensors.changes.isEmpty());
        QCOMPARE(sensors.of(1), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestRangeSensors)
#include "test_range_sensors.moc"
