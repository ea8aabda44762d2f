// record_values, the view dashboards read: one row per value with site,
// station, the logger's name, point, caption, unit, stamp, time and the value
// in the point's unit by the logger's sign rule, none for a point without a
// sensor, on both engines.
#include "archive_files.h"
#include "device/value_word.h"
#include "archive_fixture.h"

#include "archive/logger_clock.h"
#include "archive/schema.h"

#include <QTest>

using testing::ArchiveFolder;
using testing::kStart;

namespace {

struct Row {
    QString site;
    int station = 0;
    QString name;
    int point = 0;
    QString caption;
    QString unit;
    qint64 stamp = 0;
    QString time;  // the logger clock's reading, "yyyy-MM-dd HH:mm:ss"
    double value = 0;
    bool null = false;  // no value: the no-sensor word
};

// What a dashboard gets, in its order.
QVector<Row> ViewRows(const QString& address, const QString& where = {})
{
    testing::RawConnection raw(address);
    QSqlQuery query(raw.db());
    QVector<Row> rows;
    if (!query.exec(QStringLiteral("SELECT site, station, name, point, caption, unit, stamp, time, value FROM record_values ")
                    + where + QStringLiteral(" ORDER BY site, station, stamp, point"))) {
        qWarning() << query.lastError().text();
        return rows;
    }
    while (query.next()) {
        const QVariant time = query.value(7);
        rows.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString(), query.value(3).toInt(),
                     query.value(4).toString(), query.value(5).toString(), query.value(6).toLongLong(),
                     time.typeId() == QMetaType::QDateTime ? time.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                           : time.toString(),
                     query.value(8).toDouble(), query.value(8).isNull()});
    }
    return rows;
}

}  // namespace

class TestArchiveView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void oneRowPerValueByTheSignRule();
    void everyWordReadsAsTheRecordsDo();
    void aDashboardRoleReadsTheViewAlone();
};

void TestArchiveView::oneRowPerValueByTheSignRule()
{
    ArchiveFolder folder;
    // The words as the logger sends them, across the sign rule's edge.
    const QVector<qint16> words = {qint16(0x3039), qint16(0x30FF), qint16(0x3100), qint16(0xFF38),
                                   0,              qint16(0xFFFF), 253,            qint16(0x8000)};
    records::RecordSet set = testing::Minutes(3, 8, 3);
    set.records[0].words = words;
    set.records[1].words = {qint16(0x0101)};  // a short record: point 1 only
    set.records[2].words = {};                // no whole value: no row
    qint64 logger = 0;
    {
        auto opening = folder.open(QStringLiteral("plant-2"));
        QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
        archive::Archive& a = *opening.archive;
        logger = a.merge(set, QStringLiteral("download")).logger;
        QVERIFY(logger);
        QVERIFY(a.setLoggerName(3, QStringLiteral("冷库 1")).ok());
        QVERIFY(a.setPointSetting(logger, {1, QStringLiteral("进口"), QStringLiteral("℃"), {}, {}, {}}).ok());
        QVERIFY(a.setPointSetting(logger, {7, {}, QStringLiteral("%RH"), {}, {}, {}}).ok());
    }
    {
        auto other = folder.open();  // station 3 of the site that sets none
        QVERIFY(other.archive->merge(testing::Minutes(3, 1, 1, kStart.addDays(1)), QStringLiteral("x")).ok());
    }

    // Point 6 sent 0xFFFF, no sensor: its row holds no value, rather than a number.
    const QVector<Row> rows = ViewRows(folder.path());
    QCOMPARE(rows.size(), 1 + 8 + 1);
    const Row& elsewhere = rows[0];
    QCOMPARE(elsewhere.site, QString());
    QCOMPARE(elsewhere.name, QString());
    QCOMPARE(elsewhere.caption, QStringLiteral("1"));

    const QString first = kStart.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (int p = 0, at = 1; p < 8; ++p) {
        const Row& row = rows[at++];
        QCOMPARE(row.site, QStringLiteral("plant-2"));
        QCOMPARE(row.station, 3);
        QCOMPARE(row.name, QStringLiteral("冷库 1"));
        QCOMPARE(row.point, p + 1);
        QCOMPARE(row.caption, p == 0 ? QStringLiteral("进口") : QString::number(p + 1));
        QCOMPARE(row.unit, p == 0 ? QStringLiteral("℃") : p == 6 ? QStringLiteral("%RH") : QString());
        QCOMPARE(row.stamp, archive::ClockSeconds(kStart));
        QCOMPARE(row.time, first);
        // The no-sensor word is no value, as in every other output; the rest by the sign rule.
        QCOMPARE(row.null, p == 5);
        if (p != 5)
            QCOMPARE(row.value, device::StoredSignedTenths(quint16(words[p])) / 10.0);
    }
    // The edge of the rule, spelled out: 0x30FF is 1254.3, 0x3100 is -5299.2.
    QCOMPARE(rows[2].value, 1254.3);
    QCOMPARE(rows[3].value, -5299.2);
    QCOMPARE(rows[4].value, -20.0);
    QCOMPARE(rows[6].point, 6);
    QVERIFY(rows[6].null);
    QCOMPARE(rows[7].point, 7);
    const Row& shortRecord = rows[9];
    QCOMPARE(shortRecord.point, 1);
    QCOMPARE(shortRecord.time, kStart.addSecs(60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QCOMPARE(shortRecord.value, 25.7);

    // A dashboard's filter: one point of one logger over a range of stamps.
    const QVector<Row> one = ViewRows(folder.path(), QStringLiteral("WHERE site = 'plant-2' AND station = 3 AND point = 1 "
                                                                     "AND stamp BETWEEN %1 AND %2")
                                                         .arg(archive::ClockSeconds(kStart.addSecs(30)))
                                                         .arg(archive::ClockSeconds(kStart.addSecs(600))));
    QCOMPARE(one.size(), 1);
    QCOMPARE(one[0].value, 25.7);
}

// All 65536 words, 64 to a record: the view reads each as the decoding's
// sign rule does, and 0xFFFF (no sensor) as no value.
void TestArchiveView::everyWordReadsAsTheRecordsDo()
{
    ArchiveFolder folder;
    records::RecordSet set = testing::Minutes(1, 64, 65536 / 64);
    for (int r = 0; r < set.records.size(); ++r)
        for (int p = 0; p < 64; ++p)
            set.records[r].words[p] = qint16(quint16(64 * r + p));
    {
        auto opening = folder.open();
        QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
        QCOMPARE(opening.archive->merge(set, QStringLiteral("every word")).added, int(set.records.size()));
    }
    testing::RawConnection raw(folder.path());
    QSqlQuery query(raw.db());
    query.setForwardOnly(true);
    QVERIFY(query.exec(QStringLiteral("SELECT stamp, point, value FROM record_values ORDER BY stamp, point")));
    const qint64 first = archive::ClockSeconds(kStart);
    int expected = 0;  // the word the next row should hold
    QString wrong;     // the first row that does not read right
    while (query.next() && wrong.isEmpty()) {
        const int word = int((query.value(0).toLongLong() - first) / 60) * 64 + query.value(1).toInt() - 1;
        const double value = query.value(2).toDouble();
        const bool noValue = query.value(2).isNull();
        const bool right = device::IsNoSensor(quint16(word)) ? noValue
                                                              : !noValue && qRound(value * 10) == device::StoredSignedTenths(quint16(word));
        if (word != expected || !right)
            wrong = QStringLiteral("expected word %1, got word %2 read as %3").arg(expected).arg(word).arg(
                noValue ? QStringLiteral("NULL") : QString::number(value));
        expected = word + 1;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(expected, 0x10000);  // the last row is 0xFFFF's, with no value
}

void TestArchiveView::aDashboardRoleReadsTheViewAlone()
{
    if (testing::TestEngine() != testing::Engine::Postgres)
        QSKIP("roles are the server's");
    ArchiveFolder folder;
    {
        // An archive of version 5, made before the view gave the no-sensor word as NULL.
        testing::RawConnection raw(folder.path());
        const auto made = testing::MakeOldSchema(raw, folder.path(), 5);
        QVERIFY2(made.ok(), qPrintable(made.problem.message()));
    }
    // As the README sets one up: a role that may read the view and nothing else.
    const QString role = QStringLiteral("dashboard_%1").arg(QCoreApplication::applicationPid());
    testing::RunOnServer(folder.path(), {QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'pw'").arg(role),
                                         QStringLiteral("GRANT SELECT ON record_values TO %1").arg(role)});
    {
        // The tool of this version brings the view up to date: the grant stays.
        auto opening = folder.open(QStringLiteral("plant-2"));
        QVERIFY(opening.archive);
        records::RecordSet set = testing::Minutes(1, 2, 3);
        set.records[0].words[1] = qint16(device::kNoSensorWord);
        QVERIFY(opening.archive->merge(set, QStringLiteral("download")).ok());
    }
    archive::ServerAddress parts = archive::ParseAddress(folder.path(), {}).server;
    parts.user = role;
    qputenv("PGPASSWORD", "pw");
    const QVector<Row> rows = ViewRows(testing::ServerUrl(parts, parts.database));
    testing::RawConnection dashboard(testing::ServerUrl(parts, parts.database));
    const bool tables = dashboard.value(QStringLiteral("SELECT COUNT(*) FROM records")).isValid();
    qunsetenv("PGPASSWORD");
    testing::RunOnServer(folder.path(), {QStringLiteral("DROP OWNED BY %1").arg(role), QStringLiteral("DROP ROLE %1").arg(role)});
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[5].value, 2.1);
    QVERIFY(rows[1].null);
    QVERIFY(!tables);
}

QTEST_GUILESS_MAIN(TestArchiveView)
#include "test_archive_view.moc"
