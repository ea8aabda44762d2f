// A point's hysteresis and warning band as the operator types them on the
// analysis page: refused as the command line refuses them, kept with the
// same audit entry, and nothing written for an entry that changes nothing.
#include "analysis_page/alarm_entry.h"

#include "archive_files.h"

#include "archive/audit.h"

#include <QtTest>

namespace {

QVector<archive::AuditEntry> PointAlarmEntries(const archive::Archive& a)
{
    archive::AuditQuery query;
    query.kinds = {archive::AuditKind::PointAlarm};
    return a.auditEntries(query).value;
}

}  // namespace

class TestAlarmEntries : public QObject {
    Q_OBJECT
private slots:
    // The page takes exactly what the shared check takes; empty is none.
    void theFieldsAreCheckedAsOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"0", "0.5", "1000", "1000.1", "-1", "0.25", "abc", "1e2", " 3 "})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void theFieldsAreCheckedAsOnTheCommandLine()
    {
        QFETCH(QString, text);
        const std::optional<int> shared = alarms::ParseBandTenths(text);
        for (const analysis_page::AlarmEntry& entry : {analysis_page::AlarmEntry{text, {}}, analysis_page::AlarmEntry{{}, text}}) {
            const analysis_page::AlarmEntryCheck checked = analysis_page::CheckAlarmEntry(7, entry);
            QCOMPARE(bool(checked.change), bool(shared));
            if (!shared) {
                QVERIFY2(checked.refusal.startsWith(QStringLiteral("测点 7的")), qPrintable(checked.refusal));
                QVERIFY2(checked.refusal.contains(text.trimmed()), qPrintable(checked.refusal));
                QVERIFY(checked.refusal.endsWith(QStringLiteral("设置未保存。")));
                continue;
            }
            const bool hysteresis = !entry.hysteresis.isEmpty();
            QCOMPARE(checked.change->hysteresisTenths.value, hysteresis ? shared : std::nullopt);
            QCOMPARE(checked.change->warningBandTenths.value, hysteresis ? std::nullopt : shared);
            QVERIFY(checked.change->hysteresisTenths.given && checked.change->warningBandTenths.given);
            QVERIFY(!checked.change->lowTenths.given && !checked.change->highTenths.given &&
                    !checked.change->delaySeconds.given);
        }
    }

    void theEntryIsKeptWithItsAuditEntry()
    {
        testing::ArchiveFolder folder;
        auto opened = folder.open();
        QVERIFY(opened.archive);
        archive::Archive& a = *opened.archive;
        archive::PointSetting limits;
        limits.point = 2;
        limits.caption = QStringLiteral("库内");
        limits.lowerTenths = 20;
        limits.upperTenths = 80;
        const qint64 logger = a.setLoggerName(5, QStringLiteral("冷库 A")).value;
        QVERIFY(a.setPointSetting(logger, limits).ok());

        QCOMPARE(analysis_page::SaveAlarmEntry(a, 5, 2, {QStringLiteral("0.5"), QStringLiteral("1")}), QString());
        const auto kept = analysis_page::KeptAlarmSetting(a, 5, 2);
        QVERIFY(kept.ok());
        QCOMPARE(kept.value.hysteresisTenths, std::optional(5));
        QCOMPARE(kept.value.warningBandTenths, std::optional(10));
        QCOMPARE(analysis_page::AlarmEntryOf(kept.value), (analysis_page::AlarmEntry{QStringLiteral("0.5"), QStringLiteral("1.0")}));
        // The limits and caption the page set stay as they were.
        QCOMPARE(a.pointSettings(logger).value, QVector<archive::PointSetting>{limits});

        QVector<archive::AuditEntry> entries = PointAlarmEntries(a);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].station, 5);
        QCOMPARE(entries[0].target, QStringLiteral("point 2"));
        QCOMPARE(entries[0].source, QStringLiteral("window"));
        QCOMPARE(entries[0].oldValue,
                 std::optional(QStringLiteral("low 2.0, high 8.0, delay none, hysteresis none, warning band none")));
        QCOMPARE(entries[0].newValue, QStringLiteral("low 2.0, high 8.0, delay none, hysteresis 0.5, warning band 1.0"));

        // The same values again (the field left without a change): no entry.
        QCOMPARE(analysis_page::SaveAlarmEntry(a, 5, 2, {QStringLiteral("0.5"), QStringLiteral("1.0")}), QString());
        QCOMPARE(PointAlarmEntries(a).size(), 1);

        // A bad entry changes nothing, the good field beside it neither.
        QVERIFY(!analysis_page::SaveAlarmEntry(a, 5, 2, {QStringLiteral("0.2"), QStringLiteral("x")}).isEmpty());
        QCOMPARE(analysis_page::KeptAlarmSetting(a, 5, 2).value, kept.value);
        QCOMPARE(PointAlarmEntries(a).size(), 1);

        // Emptied: none, as an entry of its own.
        QCOMPARE(analysis_page::SaveAlarmEntry(a, 5, 2, {QString(), QStringLiteral("1.0")}), QString());
        QCOMPARE(analysis_page::KeptAlarmSetting(a, 5, 2).value.hysteresisTenths, std::nullopt);
        entries = PointAlarmEntries(a);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[1].newValue, QStringLiteral("low 2.0, high 8.0, delay none, hysteresis none, warning band 1.0"));
        const auto chain = a.verifyChain();
        QVERIFY(chain.ok() && chain.value.intact());
    }
};

QTEST_GUILESS_MAIN(TestAlarmEntries)
#include "test_alarm_entries.moc"
