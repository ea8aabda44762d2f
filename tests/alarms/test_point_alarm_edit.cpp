// A point's alarm settings as an operator changes them, on the command line
// or on the analysis page: the check of what is typed, and the keeping with
// its audit entry in the chain.
#include "alarms/point_alarm_edit.h"

#include "archive_files.h"

#include "archive/audit.h"

#include <QtTest>

namespace {

const QString kSource = QStringLiteral("test");

QVector<archive::AuditEntry> PointAlarmEntries(const archive::Archive& a)
{
    archive::AuditQuery query;
    query.kinds = {archive::AuditKind::PointAlarm};
    return a.auditEntries(query).value;
}

}  // namespace

class TestPointAlarmEdit : public QObject {
    Q_OBJECT
private slots:
    // The one check of a typed hysteresis or warning band (the command line's
    // --hysteresis and --warning-band, the page's fields), and of a limit.
    void typedValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("band");
        QTest::addColumn<std::optional<int>>("limit");
        const std::optional<int> none;
        QTest::newRow("whole") << "2" << std::optional(20) << std::optional(20);
        QTest::newRow("one decimal") << "0.5" << std::optional(5) << std::optional(5);
        QTest::newRow("zero") << "0" << std::optional(0) << std::optional(0);
        QTest::newRow("spaces around") << " 1.5 " << std::optional(15) << std::optional(15);
        QTest::newRow("widest band") << "1000" << std::optional(10000) << std::optional(10000);
        QTest::newRow("past the widest band") << "1000.1" << none << std::optional(10001);
        QTest::newRow("negative") << "-0.5" << none << std::optional(-5);
        QTest::newRow("largest limit") << "-5000" << none << std::optional(-50000);
        QTest::newRow("past the largest limit") << "5000.1" << none << none;
        QTest::newRow("two decimals") << "0.25" << none << none;
        QTest::newRow("comma") << "0,5" << none << none;
        QTest::newRow("exponent") << "1e2" << none << none;
        QTest::newRow("words") << "abc" << none << none;
        QTest::newRow("empty") << "" << none << none;
    }
    void typedValues()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, band);
        QFETCH(std::optional<int>, limit);
        QCOMPARE(alarms::ParseBandTenths(text), band);
        QCOMPARE(alarms::ParseTenths(text), limit);
    }

    // A change keeps only what it names, with one audit entry of the settings
    // before and after, in the chain; crossed limits keep nothing.
    void aChangeIsKeptWithItsEntry()
    {
        testing::ArchiveFolder folder;
        auto opened = folder.open();
        QVERIFY(opened.archive);
        archive::Archive& a = *opened.archive;

        alarms::PointAlarmChange limits;
        limits.lowTenths = {true, 20};
        limits.highTenths = {true, 80};
        limits.delaySeconds = {true, 900};
        alarms::PointAlarmSave saved = alarms::SavePointAlarm(a, 4, 3, limits, kSource);
        QVERIFY(saved.kept());

        alarms::PointAlarmChange band;
        band.hysteresisTenths = {true, 5};
        band.warningBandTenths = {true, 10};
        saved = alarms::SavePointAlarm(a, 4, 3, band, kSource);
        QVERIFY(saved.kept());
        QCOMPARE(alarms::SettingText(saved.row),
                 QStringLiteral("low 2.0, high 8.0, delay 15 min, hysteresis 0.5, warning band 1.0"));

        const qint64 logger = a.logger(4).value.id;
        const auto rows = alarms::PointAlarmRows(a, logger);
        QVERIFY(rows.ok());
        QCOMPARE(rows.value.size(), 1);
        QCOMPARE(rows.value[0], saved.row);

        // Cleared, and crossed limits refused: the archive keeps what it had.
        alarms::PointAlarmChange cleared;
        cleared.warningBandTenths = {true, std::nullopt};
        cleared.lowTenths = {true, 90};
        const alarms::PointAlarmSave refused = alarms::SavePointAlarm(a, 4, 3, cleared, kSource);
        QVERIFY(refused.limitsCrossed);
        QVERIFY(!refused.kept());
        QCOMPARE(alarms::PointAlarmRows(a, logger).value, rows.value);
        cleared.lowTenths = {};
        QVERIFY(alarms::SavePointAlarm(a, 4, 3, cleared, kSource).kept());
        QCOMPARE(alarms::PointAlarmRows(a, logger).value[0].alarm.warningBandTenths, std::nullopt);

        const QVector<archive::AuditEntry> entries = PointAlarmEntries(a);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[1].station, 4);
        QCOMPARE(entries[1].target, QStringLiteral("point 3"));
        QCOMPARE(entries[1].source, kSource);
        QCOMPARE(entries[1].oldValue,
                 std::optional(QStringLiteral("low 2.0, high 8.0, delay 15 min, hysteresis none, warning band none")));
        QCOMPARE(entries[1].newValue,
                 QStringLiteral("low 2.0, high 8.0, delay 15 min, hysteresis 0.5, warning band 1.0"));
        QCOMPARE(entries[2].newValue,
                 QStringLiteral("low 2.0, high 8.0, delay 15 min, hysteresis 0.5, warning band none"));
        const auto chain = a.verifyChain();
        QVERIFY(chain.ok());
        QVERIFY(chain.value.intact());
        QVERIFY(chain.value.links >= 3);
    }

    // The archive's own bound holds for a value that did not come through the check.
    void theArchiveRefusesAWiderBand()
    {
        testing::ArchiveFolder folder;
        auto opened = folder.open();
        QVERIFY(opened.archive);
        alarms::PointAlarmChange wide;
        wide.hysteresisTenths = {true, archive::kMaxBandTenths + 1};
        const alarms::PointAlarmSave saved = alarms::SavePointAlarm(*opened.archive, 4, 3, wide, kSource);
        QCOMPARE(saved.problem.kind, archive::Problem::Kind::BadInput);
        QVERIFY(PointAlarmEntries(*opened.archive).isEmpty());
        QVERIFY(alarms::PointAlarmRows(*opened.archive, opened.archive->logger(4).value.id).value.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPointAlarmEdit)
#include "test_point_alarm_edit.moc"
