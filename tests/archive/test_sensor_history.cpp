// Which sensor measured which value: the serials of each point in a range
// from the nearest reads before and after it, marked unconfirmed when no
// read covers it; the history kept in the archive across a rewiring; and what
// a report of a range takes from the archive.
#include "trail_fixture.h"

#include "archive/logger_clock.h"

#include <QTest>

using archive::PointSensors;
using archive::Serial;
using archive::SerialHow;
using archive::SerialSighting;
using testing::kMorning;
using testing::TrailArchive;

namespace {

// Serial "A" is 28 0A 0A ..., "B" 28 0B 0B ...; "-" is no serial (eight FF).
Serial S(char tag)
{
    // The empty tag is handled first because '-' lies below 'A' and would otherwise be turned into
    // an ordinary byte.
    if (tag == '-')
        return Serial{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // 'A' gives 0x0A and later letters count up from there, so 'X', 23 letters on, gives 0x21. The
    // byte fills every place after 0x28, which keeps two different tags from sharing a serial.
    const auto b = quint8(tag - 'A' + 0x0A);
    return Serial{0x28, b, b, b, b, b, b, b};
}

QString Tag(const Serial& serial)
{
    // Reads the letter back from byte 1 alone, so it undoes S() and means nothing for a serial
    // made otherwise. The empty serial has to be caught first, as its 0xFF would come out as a
    // character far beyond the letters.
    return archive::IsEmptySerial(serial) ? QStringLiteral("-") : QString(QChar(u'A' + (serial[1] - 0x0A)));
}

// One sighting as a row of text: "minute channel/position tag how", how being
// r (read), w (written, echoed), u (written, not echoed) or c (captured).
QVector<SerialSighting> Sightings(const QStringList& rows)
{
    QVector<SerialSighting> sightings;
    // Events are numbered from 1 in the order of the rows, and a sighting keeps its number when a
    // test later reverses the list.
    qint64 event = 0;
    for (const QString& row : rows) {
        // Fields are split at each single space, so a row needs exactly one space between them; a
        // second one would add an empty field and shift the rest.
        const QStringList f = row.split(u' ');
        const QStringList place = f[1].split(u'/');
        SerialSighting s;
        s.event = ++event;
        // Minutes become seconds on a scale where 0 is only a reference point, so rows may be
        // negative: "-500" gives -30000.
        s.wall = 60LL * f[0].toInt();
        s.channel = place[0].toInt();
        s.position = place[1].toInt();
        s.serial = S(f[2][0].toLatin1());
        // Both w and u end up as Written; only the echoed flag below tells them apart.
        s.how = f[3] == u'r' ? SerialHow::Read : f[3] == u'c' ? SerialHow::Captured : SerialHow::Written;
        // Reads and captures count as echoed too, as the archive reports its own reads in
        // historyQueries().
        s.echoed = f[3] != u'u';
        sightings.append(s);
    }
    return sightings;
}

// "1: ch1/1 A 0..30 read, ch1/1 B 60..100 read; confirmed; changed"
QString Describe(const QVector<PointSensors>& points)
{
    // Turns the whole result into one string, so a single comparison covers the number and order
    // of points and spans as well as their flags.
    QStringList text;
    for (const PointSensors& p : points) {
        QStringList spans;
        for (const archive::SensorSpan& s : p.spans)
            spans << QStringLiteral("ch%1/%2 %3 %4..%5 %6")
                         .arg(s.channel)
                         .arg(s.position)
                         .arg(Tag(s.serial))
                         .arg(s.firstSeen.toSecsSinceEpoch() / 60)
                         .arg(s.lastSeen.toSecsSinceEpoch() / 60)
                         .arg(s.readBack ? QStringLiteral("read") : QStringLiteral("written"));
        // A point without spans still gets its line, with "none" in their place. The spans and the
        // verdict go in through one arg() call, which fills %2 and %3 together and does not search
        // the inserted text for markers.
        QString line = QStringLiteral("%1: %2; %3").arg(p.point).arg(spans.isEmpty() ? QStringLiteral("none") : spans.join(QStringLiteral(", ")),
                                                           p.confirmed ? QStringLiteral("confirmed") : QStringLiteral("unconfirmed"));
        if (p.changed)
            line += QStringLiteral("; changed");
        text << line;
    }
    return text.join(QStringLiteral(" | "));
}

archive::SerialTableRead Table(int channel, int minute, const QString& tags)
{
    // The leading 1 is the station, so every table made here belongs to the same logger.
    archive::SerialTableRead read{1, channel, kMorning.addSecs(60LL * minute), {}, QStringLiteral("window")};
    // The place of a letter in `tags` is its position on the channel, counted from 1: "AC" puts A
    // at position 1 and C at position 2.
    for (QChar tag : tags)
        read.serials.append(S(tag.toLatin1()));
    return read;
}

QDateTime At(int minute) { return kMorning.addSecs(60LL * minute); }

}  // namespace

// Qt Test runs the private slots in the order they are declared, and calls sensorsInEffect_data()
// to supply the rows for sensorsInEffect(). The slots that need an archive each open their own, so
// none depends on what another has stored.
class TestSensorHistory : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other slots; if it fails or skips, Qt Test does not run them.
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void serialTexts();
    void sensorsInEffect_data();
    void sensorsInEffect();
    void aRewiringKeptInTheArchive();
    void historyQueries();
    void whatAReportTakes();
};

void TestSensorHistory::serialTexts()
{
    const Serial serial{0x28, 0xFF, 0x4C, 0x1D, 0x93, 0x16, 0x04, 0x7B};
    QCOMPARE(archive::SerialText(serial), QStringLiteral("28 FF 4C 1D 93 16 04 7B"));
    // Starts as all zeros, so the comparison below can only hold if the parser filled it in.
    Serial back{};
    QVERIFY(archive::ParseSerialText(QStringLiteral("28 FF 4C 1D 93 16 04 7B"), back));
    QCOMPARE(back, serial);
    // In turn: a byte too few, a byte too many, a digit that is not hexadecimal, a double space, a
    // last byte of one digit, and no text at all. The text itself is the failure message, which
    // shows which one was accepted.
    for (const char* bad : {"28 FF 4C 1D 93 16 04", "28 FF 4C 1D 93 16 04 7B 00", "28 FF 4C 1D 93 16 04 7G",
                            "28  FF 4C 1D 93 16 04 7B", "28 FF 4C 1D 93 16 04 7", ""})
        QVERIFY2(!archive::ParseSerialText(QString::fromLatin1(bad), back), bad);
    QVERIFY(archive::IsEmptySerial(S('-')));
    QVERIFY(!archive::IsEmptySerial(S('A')));
    QCOMPARE(archive::PointOfPosition(7), 7);
    QCOMPARE(archive::PositionOfPoint(7), 7);
}

void TestSensorHistory::sensorsInEffect_data()
{
    QTest::addColumn<QStringList>("sightings");
    QTest::addColumn<int>("from");  // minutes
    QTest::addColumn<int>("to");
    QTest::addColumn<QVector<int>>("points");
    QTest::addColumn<QString>("expected");

    // Most rows ask for point 1 alone over minutes 10 to 90, so a row differs from its neighbours
    // mainly in its sightings.
    const QVector<int> one{1};
    QTest::newRow("same sensor read before and after") << QStringList{"0 1/1 A r", "100 1/1 A r"} << 10 << 90 << one
                                                       << "1: ch1/1 A 0..100 read; confirmed";
    // The read at 0 covers the start and the one at 100 the end. Minutes 30 to 60 belong to
    // neither span, since no read tells when in that gap the sensor was exchanged.
    QTest::newRow("rewiring: A, then B on one channel")
        << QStringList{"0 1/1 A r", "30 1/1 A r", "60 1/1 B r", "100 1/1 B r"} << 10 << 90 << one
        << "1: ch1/1 A 0..30 read, ch1/1 B 60..100 read; confirmed; changed";
    QTest::newRow("only a read before") << QStringList{"0 1/1 A r"} << 10 << 90 << one
                                        << "1: ch1/1 A 0..0 read; unconfirmed";
    QTest::newRow("only a read after") << QStringList{"100 1/1 A r"} << 10 << 90 << one
                                       << "1: ch1/1 A 100..100 read; unconfirmed";
    // The bounds are inclusive: a read at exactly 10 serves as the one before and a read at
    // exactly 90 as the one after.
    QTest::newRow("reads at the very ends cover it") << QStringList{"10 1/1 A r", "90 1/1 A r"} << 10 << 90 << one
                                                     << "1: ch1/1 A 10..90 read; confirmed";
    // A at minute 0 is superseded by B at 5, before the range begins, so it neither appears nor
    // marks the point as changed.
    QTest::newRow("the nearest read before, not an older one")
        << QStringList{"0 1/1 A r", "5 1/1 B r", "100 1/1 B r"} << 10 << 90 << one << "1: ch1/1 B 5..100 read; confirmed";
    QTest::newRow("written, never read back") << QStringList{"5 1/1 A w"} << 10 << 90 << one
                                              << "1: ch1/1 A 5..5 written; unconfirmed";
    // The write opens the span of A at 20 and the later read joins it, which turns the span from
    // written into read.
    QTest::newRow("written in the range, read back after")
        << QStringList{"0 1/1 X r", "20 1/1 A w", "100 1/1 A r"} << 10 << 90 << one
        << "1: ch1/1 X 0..0 read, ch1/1 A 20..100 read; confirmed; changed";
    // The unechoed write is still shown, and it splits X into two spans where there would
    // otherwise be one of 0..100. No read ever showed A, so the point stays unconfirmed.
    QTest::newRow("a write the logger did not take")
        << QStringList{"0 1/1 X r", "20 1/1 A u", "100 1/1 X r"} << 10 << 90 << one
        << "1: ch1/1 X 0..0 read, ch1/1 A 20..20 written, ch1/1 X 100..100 read; unconfirmed; changed";
    // The write at 95 lies between the end of the range and the read at 100 that covers it.
    // Counting it would put B into a range in which it was not yet written.
    QTest::newRow("a write after the range is not in effect")
        << QStringList{"0 1/1 A r", "95 1/1 B w", "100 1/1 A r"} << 10 << 90 << one << "1: ch1/1 A 0..100 read; confirmed";
    QTest::newRow("a capture counts as a read") << QStringList{"0 1/1 A c", "100 1/1 A r"} << 10 << 90 << one
                                                << "1: ch1/1 A 0..100 read; confirmed";
    // There is no limit on how far away a covering read may be. B at 950 is left out because the
    // read at 900 is nearer to the range.
    QTest::newRow("reads long before and after still cover it")
        << QStringList{"-500 1/1 A r", "900 1/1 A r", "950 1/1 B r"} << 10 << 90 << one << "1: ch1/1 A -500..900 read; confirmed";
    // An empty position is dropped only when it was empty throughout; the next row keeps the "-"
    // because a sensor was there before.
    QTest::newRow("a channel without a sensor there is left out")
        << QStringList{"0 1/1 - r", "0 2/1 A r", "100 1/1 - r", "100 2/1 A r"} << 10 << 90 << one
        << "1: ch2/1 A 0..100 read; confirmed";
    QTest::newRow("a sensor taken off") << QStringList{"0 1/1 A r", "60 1/1 - r", "100 1/1 - r"} << 10 << 90 << one
                                        << "1: ch1/1 A 0..0 read, ch1/1 - 60..100 read; confirmed; changed";
    // Two serials for one point are not a change by themselves: change is judged within a channel,
    // and here each channel keeps its sensor.
    QTest::newRow("one point on two channels shows both")
        << QStringList{"0 1/1 A r", "0 2/1 B r", "100 1/1 A r", "100 2/1 B r"} << 10 << 90 << one
        << "1: ch1/1 A 0..100 read, ch2/1 B 0..100 read; confirmed";
    // The read at 100 shows position 1 only, so it cannot confirm point 2, whose last sighting is
    // at 0.
    QTest::newRow("each point from its own position")
        << QStringList{"0 1/1 A r", "0 1/2 B r", "100 1/1 A r"} << 10 << 90 << QVector<int>{1, 2}
        << "1: ch1/1 A 0..100 read; confirmed | 2: ch1/2 B 0..0 read; unconfirmed";
    // A point that was asked for is always answered, even with no spans, so callers get an entry
    // for it.
    QTest::newRow("no sighting at all") << QStringList{"0 1/1 A r"} << 10 << 90 << QVector<int>{3}
                                        << "3: none; unconfirmed";
    // An empty list of points asks for all that were sighted, in order of point although the rows
    // name 2 first. With a range of the single minute 0, one read covers both its start and its
    // end.
    QTest::newRow("every point sighted when none is asked")
        << QStringList{"0 1/2 B r", "0 1/1 A r"} << 0 << 0 << QVector<int>{}
        << "1: ch1/1 A 0..0 read; confirmed | 2: ch1/2 B 0..0 read; confirmed";
}

void TestSensorHistory::sensorsInEffect()
{
    QFETCH(QStringList, sightings);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QVector<int>, points);
    QFETCH(QString, expected);
    QCOMPARE(Describe(archive::SensorsInEffect(Sightings(sightings), 60LL * from, 60LL * to, points)), expected);
    // The order in which sightings come does not matter.
    QVector<SerialSighting> reversed = Sightings(sightings);
    // Only the list is turned round; times and event numbers stay with their sightings, so the
    // result has to come from those.
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(Describe(archive::SensorsInEffect(reversed, 60LL * from, 60LL * to, points)), expected);
}

void TestSensorHistory::aRewiringKeptInTheArchive()
{
    TrailArchive a;
    QVERIFY(a.open());
    // Channel 1 of station 1: sensor A at position 1, then rewired to B.
    QVERIFY(a->noteSerialTable(Table(1, 0, QStringLiteral("AC"))).ok());
    QVERIFY(a->noteSerialTable(Table(1, 30, QStringLiteral("AC"))).ok());
    QVERIFY(a->noteSerialTable(Table(1, 60, QStringLiteral("BC"))).ok());
    QVERIFY(a->noteSerialTable(Table(1, 100, QStringLiteral("BC"))).ok());
    // Opening again first drops the archive held so far and then opens the same folder, so nothing
    // below can come from memory.
    QVERIFY(a.open());  // read back from the file

    // Queries take the archive's own id of the logger, not its station number, so it is looked up
    // first.
    const qint64 logger = a->logger(1).value.id;
    QVERIFY(logger != 0);
    // Local wall-clock times are the logger clock's readings.
    const auto sensors = a->sensorsInEffect(logger, At(10), At(90), {1, 2});
    QVERIFY2(sensors.ok(), qPrintable(sensors.problem.message()));
    // The size is checked before the elements are used: a failed QCOMPARE returns from the test,
    // which keeps the indexing below within bounds.
    QCOMPARE(sensors.value.size(), 2);
    const PointSensors& p1 = sensors.value[0];
    QVERIFY(p1.changed);
    QVERIFY(p1.confirmed);
    QCOMPARE(p1.spans.size(), 2);
    QCOMPARE(p1.spans[0].serial, S('A'));
    QCOMPARE(p1.spans[1].serial, S('B'));
    // The change lies between the last read of A and the first read of B, in
    // the logger clock's terms the chart uses.
    QCOMPARE(p1.spans[0].lastSeen, archive::ClockTime(archive::WallSeconds(At(30))));
    QCOMPARE(p1.spans[1].firstSeen, archive::ClockTime(archive::WallSeconds(At(60))));
    QCOMPARE(p1.spans[0].channel, 1);
    QCOMPARE(p1.spans[0].position, 1);
    // C was at position 2 in all four tables, so the exchange at position 1 must leave this point
    // with one unbroken span.
    const PointSensors& p2 = sensors.value[1];
    QVERIFY(!p2.changed);
    QVERIFY(p2.confirmed);
    QCOMPARE(p2.spans.size(), 1);
    QCOMPARE(p2.spans[0].serial, S('C'));

    // A range before the first read has no read before it: unconfirmed.
    const auto early = a->sensorsInEffect(logger, At(-60), At(-30), {1});
    QCOMPARE(early.value.size(), 1);
    QVERIFY(!early.value[0].confirmed);
    QCOMPARE(early.value[0].spans.size(), 1);
    QCOMPARE(early.value[0].spans[0].serial, S('A'));
}

void TestSensorHistory::historyQueries()
{
    TrailArchive a;
    QVERIFY(a.open());
    QVERIFY(a->noteSerialTable(Table(1, 0, QStringLiteral("AB"))).ok());
    QVERIFY(a->noteSerialTable(Table(2, 10, QStringLiteral("C"))).ok());
    // Station 1, channel 2, position 1; the false says that the logger did not echo the write.
    archive::SerialWriteNote write{1, 2, 1, S('D'), At(20), false, QStringLiteral("window")};
    archive::AuditEntry entry = testing::Written(archive::AuditKind::SerialWrite, 20, archive::AuditOutcome::NoReply, 1);
    const auto audited = a->noteSerialWrite(write, entry);
    QVERIFY2(audited.ok(), qPrintable(audited.problem.message()));
    QCOMPARE(audited.value.station, 1);
    QCOMPARE(audited.value.kind, archive::AuditKind::SerialWrite);

    const qint64 logger = a->logger(1).value.id;
    // A channel or position of 0 and an empty time each leave that filter off. The four sightings
    // are A and B on channel 1, C on channel 2 and the written D: one for each serial, not one for
    // each table.
    const auto all = a->serialHistory({logger, 0, 0, {}, {}});
    QVERIFY(all.ok());
    QCOMPARE(all.value.size(), 4);
    // The history runs from oldest to newest, so the write at minute 20 comes last.
    const SerialSighting& last = all.value.last();
    QCOMPARE(last.how, SerialHow::Written);
    QVERIFY(!last.echoed);
    QCOMPARE(last.channel, 2);
    QCOMPARE(last.position, 1);
    QCOMPARE(last.serial, S('D'));
    QCOMPARE(last.station, 1);
    QCOMPARE(last.at, At(20));
    QCOMPARE(last.wall, archive::WallSeconds(At(20)));
    QVERIFY(all.value[0].how == SerialHow::Read && all.value[0].echoed);

    const auto count = [&](const archive::SerialHistoryQuery& q) { return a->serialHistory(q).value.size(); };
    // Each count follows from A and B at minute 0, C at 10 and D at 20. Channel 1 holds A and B,
    // channel 2 holds C and D, and only B sits at position 2.
    QCOMPARE(count({logger, 1, 0, {}, {}}), 2);
    QCOMPARE(count({logger, 2, 0, {}, {}}), 2);
    QCOMPARE(count({logger, 0, 2, {}, {}}), 1);
    // Both time bounds are inclusive: 10 to 20 takes in C at its very start and D at its very end.
    QCOMPARE(count({logger, 0, 0, At(10), At(20)}), 2);
    QCOMPARE(count({logger, 0, 0, At(5), {}}), 2);
    QCOMPARE(count({logger, 0, 0, {}, At(5)}), 2);
    QCOMPARE(count({logger + 100, 0, 0, {}, {}}), 0);

    // The write is audited with the serial event, both in the chain.
    QCOMPARE(a->auditEntries({}).value.size(), 1);
    const auto check = a->verifyChain();
    QVERIFY(check.value.intact());
    QCOMPARE(check.value.links, 4);  // two reads, the entry, the write's event

    // Channel 256 and, below, position 300 are refused as bad input, even when the rest of the
    // note is valid.
    QCOMPARE(a->noteSerialTable(Table(256, 0, QStringLiteral("A"))).problem.kind, archive::Problem::Kind::BadInput);
    QCOMPARE(a->noteSerialWrite({1, 1, 300, S('A'), At(0), true, {}}, entry).problem.kind,
             archive::Problem::Kind::BadInput);
}

void TestSensorHistory::whatAReportTakes()
{
    // Links are numbered in the order of the calls below, not by the times they carry, and the
    // head numbers checked further down count on that order. A call added or moved here shifts
    // them.
    TrailArchive a;
    QVERIFY(a.open());
    // Records of station 1 from 08:00 to 08:59 (logger clock = wall clock).
    QVERIFY(a->merge(testing::Minutes(1, 2, 60, kMorning), QStringLiteral("download")).ok());  // links 1, 2
    // Taken at 07:50, this is the read before the range that covers its start.
    QVERIFY(a->noteSerialTable(Table(1, -10, QStringLiteral("AB"))).ok());                    // link 3
    QVERIFY(a->audit(testing::Written(archive::AuditKind::Parameter, 30, archive::AuditOutcome::Confirmed, 1)).ok());  // 4
    QVERIFY(a->audit(testing::Written(archive::AuditKind::Clock, 240, archive::AuditOutcome::Confirmed, 1)).ok());     // 5
    // Minute 40 lies within the range, so only its station, 2, keeps this entry out of the report.
    QVERIFY(a->audit(testing::Written(archive::AuditKind::Clock, 40, archive::AuditOutcome::Confirmed, 2)).ok());      // 6
    // At 09:30 this is the first read after the range ends at 08:59, and so the one that covers
    // its end.
    QVERIFY(a->noteSerialTable(Table(1, 90, QStringLiteral("AB"))).ok());                     // link 7
    // Added after the last link the report needs, so a head that merely took the newest link would
    // give 8 instead of 7.
    QVERIFY(a->audit(testing::Written(archive::AuditKind::Scale, 300, archive::AuditOutcome::Confirmed, 1)).ok());     // 8

    const qint64 logger = a->logger(1).value.id;
    const QDateTime from = At(0);
    const QDateTime to = At(59);
    const auto trail = a->reportTrail(logger, from, to, {1, 2});
    QVERIFY2(trail.ok(), qPrintable(trail.problem.message()));
    QCOMPARE(trail.value.entries.size(), 1);  // the parameter write; not the other logger's, not those after
    QCOMPARE(trail.value.entries[0].kind, archive::AuditKind::Parameter);
    QCOMPARE(trail.value.sensors.size(), 2);
    QVERIFY(trail.value.sensors[0].confirmed && trail.value.sensors[1].confirmed);
    QCOMPARE(trail.value.recordsBeforeChain, 0);
    // The head is the read after the range that confirms its sensors.
    QCOMPARE(trail.value.headSeq, 7);
    testing::RawConnection raw(a.folder.path());
    // The digest is fetched from the table by a separate query, so the report is compared with
    // what is stored and not with another answer of the archive.
    QCOMPARE(trail.value.headDigest, raw.value(QStringLiteral("SELECT digest FROM chain_links WHERE seq = 7")).toString());

    // The same report later gives the same head, whatever was added since.
    QCOMPARE(a->reportTrail(logger, from, to, {1, 2}).value.headDigest, trail.value.headDigest);
    // A range long before: no records, no entries, and its sensors only from
    // the first read after it, which the head then covers.
    const auto before = a->reportTrail(logger, from.addYears(-1), to.addYears(-1), {1});
    QVERIFY(before.value.entries.isEmpty());
    QVERIFY(!before.value.sensors[0].confirmed);
    QCOMPARE(before.value.headSeq, 3);
    // A range with nothing of the logger in it has no head.
    const auto none = a->reportTrail(a->logger(2).value.id, from.addYears(-1), to.addYears(-1), {1});
    QCOMPARE(none.value.headSeq, 0);
    QVERIFY(none.value.headDigest.isEmpty());
}

// Supplies a main() with an event loop but no GUI, so the test needs no display. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSensorHistory)
#include "test_sensor_history.moc"
