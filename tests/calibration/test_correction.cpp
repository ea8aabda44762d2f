// The arithmetic of a calibration worked by hand (none, offset, two-point),
// which calibration is in effect on a day and how it stands over a range
// (current, due, expired), the checks of an entry, and a range's values
// corrected sensor by sensor while the recorded ones stay as they are.
#include "calibration/calibration_entry.h"
#include "calibration/correction.h"
#include "calibration/point_calibrations.h"

#include "analysis/units.h"
#include "analysis/wall_time.h"
#include "archive/logger_clock.h"

#include <QtTest>

using archive::CalibrationRecord;
using archive::CorrectionKind;
using namespace calibration;

namespace {

CalibrationRecord Made(const QString& sensor, const char* on, const char* due, CorrectionKind kind,
                       const QString& points, qint64 id = 1)
{
    CalibrationRecord r;
    r.id = id;
    r.sensor = sensor;
    r.calibratedOn = QDate::fromString(QString::fromLatin1(on), Qt::ISODate);
    r.dueOn = QDate::fromString(QString::fromLatin1(due), Qt::ISODate);
    r.certificate = QStringLiteral("K-%1").arg(id);
    r.correction = kind;
    r.points = *archive::PointsOfText(points);
    return r;
}

const QString kA = QStringLiteral("28 0A 0A 0A 0A 0A 0A 0A");
const QString kB = QStringLiteral("28 0B 0B 0B 0B 0B 0B 0B");

QDate Day(const char* text) { return QDate::fromString(QString::fromLatin1(text), Qt::ISODate); }

}  // namespace

class TestCorrection : public QObject {
    Q_OBJECT
private slots:
    void arithmetic_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("points");
        QTest::addColumn<double>("reading");
        QTest::addColumn<double>("corrected");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("slope");
        const int none = int(CorrectionKind::None);
        const int offset = int(CorrectionKind::Offset);
        const int two = int(CorrectionKind::TwoPoint);
        // The points are a record of the check; nothing is changed.
        QTest::newRow("none") << none << "0/0.2" << 5.0 << 5.0 << 0.0 << 1.0;
        // Reference 0.000, reading 0.120: every reading is 0.12 high.
        QTest::newRow("offset, one point") << offset << "0/0.12" << 5.0 << 4.88 << -0.12 << 1.0;
        // -0.12 and -0.20: their mean -0.16.
        QTest::newRow("offset, two points") << offset << "0/0.12; 25/25.2" << 5.0 << 4.84 << -0.16 << 1.0;
        // Through (0.2, 0) and (50.6, 50): slope 50 / 50.4, and 0 - slope × 0.2.
        QTest::newRow("two-point, between") << two << "0/0.2; 50/50.6" << 25.4 << 25.0 << -0.2 * 50 / 50.4 << 50 / 50.4;
        QTest::newRow("two-point, at a point") << two << "0/0.2; 50/50.6" << 50.6 << 50.0 << -0.2 * 50 / 50.4
                                               << 50 / 50.4;
        QTest::newRow("two-point, beyond") << two << "0/0.2; 50/50.6" << -20.0 << -20.0 * 50 / 50.4 - 0.2 * 50 / 50.4
                                           << -0.2 * 50 / 50.4 << 50 / 50.4;
    }
    void arithmetic()
    {
        QFETCH(int, kind);
        QFETCH(QString, points);
        QFETCH(double, reading);
        QFETCH(double, corrected);
        QFETCH(double, offset);
        QFETCH(double, slope);
        const CalibrationRecord r = Made(kA, "2024-01-10", "2025-01-10", CorrectionKind(kind), points);
        QVERIFY(CorrectionRefusal(r).isEmpty());
        QVERIFY(qAbs(Corrected(r, reading) - corrected) < 1e-9);
        QVERIFY(qAbs(Offset(r) - offset) < 1e-9);
        QVERIFY(qAbs(Slope(r) - slope) < 1e-12);
    }

    // The latest calibration on or before the day; one past its due date is
    // still in effect, marked; a row that no longer matches its entry never is.
    void inEffectAndDue()
    {
        CalibrationRecord tampered = Made(kA, "2024-06-01", "2026-06-01", CorrectionKind::Offset, "0/5", 3);
        tampered.matchesTrail = false;
        const QVector<CalibrationRecord> all = {Made(kA, "2024-01-10", "2025-01-10", CorrectionKind::Offset, "0/0.1", 1),
                                                Made(kA, "2025-02-01", "2026-02-01", CorrectionKind::Offset, "0/0.3", 2),
                                                tampered,
                                                Made(kB, "2024-01-10", "2025-01-10", CorrectionKind::None, "", 4)};
        QCOMPARE(InEffect(all, kA, Day("2024-01-09")), nullptr);
        QCOMPARE(InEffect(all, kA, Day("2024-01-10"))->id, 1);
        QCOMPARE(InEffect(all, kA, Day("2024-07-01"))->id, 1);  // not the tampered one
        QCOMPARE(InEffect(all, kA, Day("2025-01-20"))->id, 1);  // expired, still the last one
        QCOMPARE(InEffect(all, kA, Day("2025-02-01"))->id, 2);
        QCOMPARE(InEffect(all, QStringLiteral("28 0C 0C 0C 0C 0C 0C 0C"), Day("2025-02-01")), nullptr);

        const CalibrationRecord* one = &all[0];
        QCOMPARE(StateOver(one, Day("2024-06-01"), Day("2024-06-30")), DueState::Current);
        QCOMPARE(StateOver(one, Day("2024-12-20"), Day("2025-01-10")), DueState::DueInRange);  // due on the last day
        QCOMPARE(StateOver(one, Day("2025-01-05"), Day("2025-01-20")), DueState::DueInRange);  // runs out within
        QCOMPARE(StateOver(one, Day("2025-01-11"), Day("2025-01-20")), DueState::Overdue);
        QCOMPARE(StateOver(nullptr, Day("2025-01-11"), Day("2025-01-20")), DueState::NotCalibrated);
        QVERIFY(NeedsAttention(DueState::Overdue) && NeedsAttention(DueState::DueInRange));
        QVERIFY(!NeedsAttention(DueState::Current) && !NeedsAttention(DueState::NotCalibrated));
    }

    void entries_data()
    {
        QTest::addColumn<QStringList>("fields");  // sensor, date, due, certificate, correction, points
        QTest::addColumn<QString>("refusal");     // empty: accepted
        const auto row = [](const char* name, QStringList f, const char* why) {
            QTest::newRow(name) << f << QString::fromUtf8(why);
        };
        row("offset", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "offset", "0/0.12"}, "");
        row("serial with colons, lower case", {"28:ff:4c:1d:93:16:04:7b", "2024-01-10", "2025-01-10", "K-1", "none", ""}, "");
        row("two-point", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "two-point", "0/0.2; 50/50.6"}, "");
        row("serial too short", {"28FF4C1D9316047", "2024-01-10", "2025-01-10", "K-1", "none", ""}, "is not a serial");
        row("no sensor", {"FFFFFFFFFFFFFFFF", "2024-01-10", "2025-01-10", "K-1", "none", ""}, "is not a serial");
        row("not a date", {"28FF4C1D9316047B", "2024-02-30", "2025-01-10", "K-1", "none", ""}, "is not a date");
        row("due not after", {"28FF4C1D9316047B", "2024-01-10", "2024-01-10", "K-1", "none", ""}, "is not after");
        row("no certificate", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "  ", "none", ""}, "1 to 100 characters");
        row("a control character", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K\t1", "none", ""}, "control character");
        row("unknown correction", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "linear", ""}, "is not none");
        row("offset without points", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "offset", ""}, "at least one point");
        row("offset too large", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "offset", "0/12"}, "more than 10");
        row("two-point of three", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "two-point", "0/0; 10/10; 20/20"},
            "exactly two");
        row("two-point too close", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "two-point", "0/0; 0.5/0.9"},
            "at least 1 apart");
        row("two-point too steep", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "two-point", "0/0; 20/10"},
            "slope of 2.0000");
        row("points garbled", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "offset", "0:0.1"}, "are not reference/reading");
        row("a point out of range", {"28FF4C1D9316047B", "2024-01-10", "2025-01-10", "K-1", "offset", "2000/2000"}, "outside");
    }
    void entries()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, refusal);
        const Checked c = CheckEntry({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
        if (refusal.isEmpty()) {
            QVERIFY2(c.record.has_value(), qPrintable(c.refusal));
            QCOMPARE(c.record->sensor.left(2), QStringLiteral("28"));
            QCOMPARE(c.record->sensor.size(), 23);  // eight bytes with a blank between
        } else {
            QVERIFY(!c.record);
            QVERIFY2(c.refusal.contains(refusal), qPrintable(c.refusal));
        }
    }

    void pointsKeptAsTheArchiveKeepsThem()
    {
        const Checked c = CheckEntry({QStringLiteral("28 ff 4c 1d 93 16 04 7b"), QStringLiteral("2024-01-10"),
                                      QStringLiteral("2025-01-10"), QStringLiteral(" K-1 "), QStringLiteral("Offset"),
                                      QStringLiteral("0.00049/0.1234")});
        QVERIFY2(c.record, qPrintable(c.refusal));
        QCOMPARE(c.record->sensor, QStringLiteral("28 FF 4C 1D 93 16 04 7B"));
        QCOMPARE(c.record->certificate, QStringLiteral("K-1"));
        QCOMPARE(c.record->points, (QVector<archive::CheckedPoint>{{0.0, 0.123}}));
        QCOMPARE(archive::CalibrationText(*c.record),
                 QStringLiteral("sensor 28 FF 4C 1D 93 16 04 7B; calibrated 2024-01-10; due 2025-01-10; certificate K-1; "
                                "offset; points 0.000/0.123"));
    }

    // Three days at one hour of point 1; sensor A until noon of the 2nd, then
    // B. A has an offset of -0.5 from before the range, B one of +1.0 from the
    // 3rd: B's values of the 2nd stay as read.
    void correctedRecording()
    {
        using namespace analysis;
        Recording r;
        r.station = 3;
        const qint64 start = WallMs(QDate(2024, 6, 1), QTime(0, 0));
        for (int h = 0; h < 72; ++h)
            r.times.append(start + h * kHourMs);
        Series s{{1, QStringLiteral("温度"), kCelsiusUnit, {}}, r.times, QVector<qint16>(72, WordOfTenths(50))};
        r.series = {s};
        archive::Serial a{0x28, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A};
        archive::Serial b{0x28, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B};
        archive::PointSensors sensors;
        sensors.point = 1;
        const auto seen = [](QDate day, QTime time) { return archive::ClockTime(WallMs(day, time) / kSecondMs); };
        sensors.spans = {{1, 1, a, seen(QDate(2024, 5, 30), QTime(9, 0)), {}, true, 1},
                         {1, 1, b, seen(QDate(2024, 6, 2), QTime(12, 0)), {}, true, 2}};
        const QVector<CalibrationRecord> all = {Made(kA, "2024-01-10", "2025-01-10", CorrectionKind::Offset, "0/0.5", 1),
                                                Made(kB, "2024-06-03", "2025-06-03", CorrectionKind::Offset, "1/0", 2)};
        const CorrectedRecording c = CorrectRecording(r, {sensors}, all);
        QCOMPARE(r.series[0].tenths(0), 50);  // the recording handed in is not touched
        const Series& out = c.recording.series[0];
        QCOMPARE(out.tenths(0), 45);       // A, 06-01 00:00
        QCOMPARE(out.tenths(35), 45);      // A, 06-02 11:00
        QCOMPARE(out.tenths(36), 50);      // B from 12:00, not calibrated before the 3rd
        QCOMPARE(out.tenths(47), 50);
        QCOMPARE(out.tenths(48), 60);      // B, 06-03 00:00: +1.0
        QCOMPARE(c.corrected, 36 + 24);
        QCOMPARE(c.asRead, qsizetype(12));

        // Each sensor of the range with the calibration it had: A up to its last
        // sighting (none given: the range's start), B at the end.
        const QVector<PointCalibration> points = PointCalibrations({1, 2}, {sensors}, all, {start, r.times.last()});
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].sensor, kA);
        QCOMPARE(points[0].calibration->id, 1);
        QCOMPARE(points[1].sensor, kB);
        QCOMPARE(points[1].calibration->id, 2);
        QCOMPARE(points[1].state, DueState::Current);
        QCOMPARE(Find(points, 1), &points[1]);
        QCOMPARE(points[2].point, 2);
        QCOMPARE(points[2].sensor, QString());
        QCOMPARE(points[2].state, DueState::NotCalibrated);
        // A's calibration running out on the 2nd, before noon when B took over,
        // was due while A measured.
        const QVector<CalibrationRecord> lapsingA = {Made(kA, "2023-06-02", "2024-06-02", CorrectionKind::None, "", 6)};
        const QVector<PointCalibration> dueA = PointCalibrations({1}, {sensors}, lapsingA, {start, r.times.last()});
        QCOMPARE(dueA[0].sensor, kA);
        QCOMPARE(dueA[0].state, DueState::DueInRange);
        // A calibration that runs out on the range's second day is due within it.
        const QVector<CalibrationRecord> lapsing = {Made(kB, "2023-06-02", "2024-06-02", CorrectionKind::None, "", 5)};
        const QVector<PointCalibration> due = PointCalibrations({1}, {sensors}, lapsing, {start, r.times.last()});
        QCOMPARE(due.last().state, DueState::DueInRange);
        QVERIFY(AnyNeedsAttention(due, 1));
        QVERIFY(!AnyNeedsAttention(points, 1));
    }
};

QTEST_APPLESS_MAIN(TestCorrection)
#include "test_correction.moc"
