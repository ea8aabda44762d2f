// Calibration records in the archive: each kept once with its audit entry in
// the hash chain, listed by sensor and day, refused to change, and a row
// changed behind the archive's back shown as one that no longer matches its
// entry (and the chain then names the entry untouched).
#include "trail_fixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using archive::CalibrationRecord;
using archive::CorrectionKind;
using testing::kMorning;
using testing::TrailArchive;

namespace {

// Builds a complete record that falls due a year after its calibration, so 2025-01-10 gives
// 2026-01-10. Tests blank or replace single fields to get their special cases.
CalibrationRecord Record(const char* sensor, const QDate& on, const char* certificate)
{
    CalibrationRecord r;
    r.sensor = QString::fromLatin1(sensor);
    r.calibratedOn = on;
    r.dueOn = on.addYears(1);
    r.certificate = QString::fromLatin1(certificate);
    r.correction = CorrectionKind::Offset;
    r.points = {{0.0, 0.12}, {25.0, 25.2}};
    return r;
}

// Gives only the time and the source. Kind, target and new value are left for noteCalibration() to
// fill in from the record.
archive::AuditEntry At(int minutes)
{
    archive::AuditEntry e;
    e.at = kMorning.addSecs(60LL * minutes);
    e.source = QStringLiteral("logger-tool calibration add");
    return e;
}

const char kA[] = "28 0A 0A 0A 0A 0A 0A 0A";
const char kB[] = "28 0B 0B 0B 0B 0B 0B 0B";

}  // namespace

class TestCalibrationRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }

    void keptWithTheirAuditEntries()
    {
        TrailArchive a;
        QVERIFY(a.open());
        const auto first = a->noteCalibration(Record(kA, QDate(2025, 1, 10), "K-1"), At(0));
        QVERIFY2(first.ok(), qPrintable(first.problem.message()));
        QVERIFY(a->noteCalibration(Record(kB, QDate(2024, 6, 1), "K-2"), At(1)).ok());
        // Entered last but calibrated first, so that the order by day further down can't be
        // mistaken for the order of entry.
        CalibrationRecord plain = Record(kA, QDate(2024, 1, 10), "K-0");
        plain.correction = CorrectionKind::None;
        plain.points.clear();  // none, and no points checked
        QVERIFY(a->noteCalibration(plain, At(2)).ok());
        QCOMPARE(first.value.enteredBy, QStringLiteral("anna@lab-pc-2"));

        const auto entries = a->auditEntries({0, {}, {}, {archive::AuditKind::Calibration}});
        QCOMPARE(entries.value.size(), 3);
        // The record holds the id of its audit entry; this is the tie through which a row can
        // later be compared with what was chained.
        QCOMPARE(entries.value[0].id, first.value.audit);
        QCOMPARE(entries.value[0].target, QStringLiteral("calibration of sensor 28 0A 0A 0A 0A 0A 0A 0A"));
        // The entry spells out the whole record, points with three decimals, so 0.12 reads 0.120.
        // A change to this wording would also affect how stored rows are matched with their
        // entries.
        QCOMPARE(entries.value[0].newValue,
                 QStringLiteral("sensor 28 0A 0A 0A 0A 0A 0A 0A; calibrated 2025-01-10; due 2026-01-10; certificate K-1; "
                                "offset; points 0.000/0.120; 25.000/25.200"));
        QVERIFY(!entries.value[0].digest.isEmpty());
        QVERIFY(a->verifyChain().value.intact());

        a.close();
        QVERIFY(a.open());
        // Asking by sensor leaves out K-2, which belongs to the other one; the call without a
        // sensor below returns all three.
        const auto ofA = a->calibrations(QString::fromLatin1(kA));
        QCOMPARE(ofA.value.size(), 2);
        QCOMPARE(ofA.value[0].certificate, QStringLiteral("K-0"));  // by day
        QCOMPARE(ofA.value[1].certificate, QStringLiteral("K-1"));
        // Record is called here only for its fixed points, so the null date and empty certificate
        // don't matter.
        QCOMPARE(ofA.value[1].points, Record(kA, {}, "").points);
        QVERIFY(ofA.value[1].matchesTrail);
        QVERIFY(ofA.value[0].points.isEmpty());
        QCOMPARE(ofA.value[0].correction, CorrectionKind::None);
        QVERIFY(ofA.value[0].matchesTrail);
        QCOMPARE(a->calibrations().value.size(), 3);
    }

    void refusedToChange()
    {
        TrailArchive a;
        QVERIFY(a.open());
        QVERIFY(a->noteCalibration(Record(kA, QDate(2025, 1, 10), "K-1"), At(0)).ok());
        a.close();
        testing::RawConnection raw(a.folder.path());
        QSqlQuery update(raw.db());
        // The guards are still in place on this connection, so the refusal comes from the database
        // itself and not from the archive's code.
        QVERIFY(!update.exec(QStringLiteral("UPDATE calibrations SET due_on = '2030-01-01'")));
        QSqlQuery remove(raw.db());
        QVERIFY(!remove.exec(QStringLiteral("DELETE FROM calibrations")));
    }

    // Around the guards: the row no longer says what its chained entry says.
    void aChangedRowIsMarked()
    {
        TrailArchive a;
        QVERIFY(a.open());
        QVERIFY(a->noteCalibration(Record(kA, QDate(2025, 1, 10), "K-1"), At(0)).ok());
        a.close();
        {
            // The guards have to go first, or the update would be refused as in the test above.
            // The block ends the raw connection before the archive is opened again.
            testing::RawConnection raw(a.folder.path());
            QVERIFY(raw.dropGuards());
            QVERIFY(raw.exec(QStringLiteral("UPDATE calibrations SET due_on = '2030-01-10'")));
        }
        QVERIFY(a.open());
        const auto all = a->calibrations();
        QCOMPARE(all.value.size(), 1);
        // The changed date is returned as the row has it, 2030 instead of 2026. The archive
        // reports the mismatch through matchesTrail and neither hides the row nor restores the
        // date.
        QCOMPARE(all.value[0].dueOn, QDate(2030, 1, 10));
        QVERIFY(!all.value[0].matchesTrail);
        // The chain's digest is made from the audit entry, not from the calibrations row, so
        // verifyChain() alone would not reveal this change.
        QVERIFY(a->verifyChain().value.intact());  // the entry itself is as it was
    }

    void refusesAnIncompleteRecord()
    {
        TrailArchive a;
        QVERIFY(a.open());
        // Only the certificate is missing. The refusal must leave neither half behind, no audit
        // entry without a record and no record without its entry.
        CalibrationRecord r = Record(kA, QDate(2025, 1, 10), "");
        QCOMPARE(a->noteCalibration(r, At(0)).problem.kind, archive::Problem::Kind::BadInput);
        QVERIFY(a->auditEntries({}).value.isEmpty());
        QVERIFY(a->calibrations().value.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCalibrationRecords)
#include "test_calibration_records.moc"
