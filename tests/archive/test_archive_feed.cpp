// What the window keeps in the archive: every write to the logger from every
// page, with the value last read there and how the logger answered, also
// under the simulated logger's faults; the serial table reads and writes of
// the sensors page in the serial history; and a window that goes on without
// an archive. On the rig's simulated logger and virtual time, no widget.
#include "archive/audit_words.h"
#include "every_fault.h"
#include "faults_at.h"
#include "rig.h"
#include "record_memory.h"
#include "serial_tables.h"

#include "archive/address.h"
#include "archive/archive.h"
#include "archive_feed/wire_writes.h"
#include "ui/form_logic.h"

#include <QDir>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

// The tool behind the window on the simulated logger at station 2, port open.
struct Tool {
    testing::Rig rig;
    ui::FormLogic form{{rig.port, rig.clock, rig.dialogs, rig.files, rig.folder.path()}};
    Tool()
    {
        rig.openPort();
        form.sensors.txtSta.setText(QStringLiteral("2"));
        form.sensors.txtInputAddid.setText(QStringLiteral("2"));
        form.sensors.txtObjStationID.setText(QStringLiteral("2"));
        form.sensors.txtSearchAdd.setText(QStringLiteral("2"));
    }
    QString archivePath() const { return archive::DefaultArchivePath(rig.folder.path()); }
    // The archive as a second program would open it.
    std::unique_ptr<archive::Archive> open() const
    {
        archive::Opening opening = archive::Archive::open(archivePath());
        if (!opening.archive)
            qWarning() << opening.problem.message();
        return std::move(opening.archive);
    }
    QVector<archive::AuditEntry> entries() const
    {
        const auto a = open();
        return a ? a->auditEntries({}).value : QVector<archive::AuditEntry>{};
    }
    sim::SerialTables& tables() { return *rig.model.feature<sim::SerialTables>(); }
    void importSerial(const QString& serial)
    {
        form.sensors.ImportedSerials = QStringList(sensors::Sensors::kImportListSize, QString());
        form.sensors.ImportedSerials[1] = serial;
        form.sensors.ImportedCount = 1;
    }
};

using Click = std::function<void(Tool&)>;

// "kind|target|old|new" per entry; "*" stands for any text.
bool Matches(const archive::AuditEntry& e, const QString& expected, QString& seen)
{
    seen = QStringLiteral("%1|%2|%3|%4")
               .arg(archive::KindWord(e.kind), e.target, e.oldValue.value_or(QString()), e.newValue);
    const QStringList want = expected.split(u'|');
    const QStringList got = seen.split(u'|');
    for (int i = 0; i < 4; ++i)
        if (want[i] != u'*' && want[i] != got[i])
            return false;
    return true;
}

}  // namespace

Q_DECLARE_METATYPE(Click)

class TestArchiveFeed : public QObject {
    Q_OBJECT
private slots:
    void everyWriteIsAudited_data();
    void everyWriteIsAudited();
    void outcomesUnderEveryFault_data();
    void outcomesUnderEveryFault();
    void theOldValueIsTheLastOneRead();
    void serialReadsAndWritesKeepTheHistory();
    void decodedRecordsAreMerged();
    void recordsOfABlockReadWrongAreNotMerged();
    void noArchiveStopsNothing();
    void wireWritesAreNamedByTheRegisterMap();
};

// Each write of each page: made ready with clean replies (so the value read
// before is known), then clicked with the logger answering cleanly, not at
// all, with an exception, or the port closed.
void TestArchiveFeed::everyWriteIsAudited_data()
{
    QTest::addColumn<Click>("prepare");
    QTest::addColumn<Click>("click");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("condition");  // 0 clean, 1 no reply, 2 exception, 3 port closed

    const Click nothing = [](Tool&) {};
    struct Row {
        const char* name;
        Click prepare;
        Click click;
        QStringList expected;  // with a clean reply
        QStringList failed;    // when it failed: the old values stay, the new ones may differ
    };
    const QString clockOld = QStringLiteral("*");
    const QList<Row> rows = {
        {"working parameter", [](Tool& t) { t.rig.model.setReg(153, 7); t.form.device.cmdReadSet(3); },
         [](Tool& t) { t.form.device.txtSetValues(3).setText("300"); t.form.device.cmdSetV(3); },
         {"parameter|working parameter 3 (register 153)|7 (0x0007)|300 (0x012C)"}, {}},
        {"recording interval", nothing, [](Tool& t) { t.form.device.txtRecInt.setText("60"); t.form.device.cmdSetRecInt(); },
         {"parameter|working parameter 10, the recording interval (register 160)||60 (0x003C)"}, {}},
        {"address change", nothing,
         [](Tool& t) { t.form.device.txtSetID_0.setText("2"); t.form.device.txtSetID_1.setText("5"); t.form.device.cmdChangeID(); },
         {"address|bus address (register 0x0B00)||station 5"}, {}},
        {"clock", [](Tool& t) { t.form.device.cmdTimeRead(); },
         [](Tool& t) { t.form.device.cmdCurrent(); t.form.device.cmdTimeWrite(); },
         {"clock|clock: century, year (register 137)|*|2024 (BCD)", "clock|clock: weekday, month (register 136)|*|*",
          "clock|clock: day, hour (register 135)|*|*", "clock|clock: minute, second (register 134)|*|*",
          "clock|clock: take the written time (coil 8)||on"},
         {}},
        {"recording start", nothing, [](Tool& t) { t.form.device.cmdCurrent(); t.form.device.cmdSetRecTime(); },
         {"schedule|recording start: century, year (register 27)||2024 (BCD)",
          "schedule|recording start: weekday, month (register 26)||*", "schedule|recording start: day, hour (register 25)||*",
          "schedule|recording start: minute, second (register 24)||*",
          "schedule|recording start: take the written time (coil 10)||on"},
         {}},
        {"scale", nothing, [](Tool& t) { t.form.device.txtScaleValue_0.setText("3"); t.form.device.cmdSetScale(0); },
         {"scale|scale factor 0 (register 56)||3 (0x0003)"}, {}},
        {"record count clear", [](Tool& t) { t.form.records.cmdPoint(); }, [](Tool& t) { t.form.records.cmdClearRecCount(); },
         {"record-count-clear|record count (register 138)|*|0"}, {}},
        {"record pointer clear", nothing, [](Tool& t) { t.form.records.cmdWriteREC(); },
         {"record-pointer-clear|record pointer (registers 139, 140)||0, 0"}, {}},
        {"manual record", nothing, [](Tool& t) { t.form.records.Command1(); }, {"manual-record|take a record now (coil 0)||on"}, {}},
        {"record memory clear", nothing, [](Tool& t) { t.form.records.cmdReadAddress(); },
         {"record-memory-clear|clear all records (coil 3)||on"}, {}},
        {"serial write", [](Tool& t) {
             t.tables().setSerial(1, 1, sim::SerialTables::MakeSerial(0x28, 0x111111));
             t.form.sensors.cmdReadSensorID();
             t.importSerial(QStringLiteral("28 22 22 22 22 22 22 22"));
         },
         [](Tool& t) { t.form.sensors.cmdFirst(); },
         {QStringLiteral("serial-write|serial at channel 1, position 1|%1|28 22 22 22 22 22 22 22")
              .arg(archive::SerialText([] {
                  archive::Serial s{};
                  const QByteArray b = sim::SerialTables::MakeSerial(0x28, 0x111111);
                  std::copy(b.begin(), b.end(), s.begin());
                  return s;
              }()))},
         {}},
        {"serial capture", nothing, [](Tool& t) { t.form.sensors.cmdAutoInput(); },
         {"serial-capture|serial at channel 1, position 1, read from the attached sensor||28 *"},
         {"serial-capture|serial at channel 1, position 1, read from the attached sensor||the serial the logger reads"}},
        {"sensor search", nothing, [](Tool& t) { t.form.sensors.cmdAutoSearch(); },
         {"serial-search|sensor search from channel 1 (register 0x0C01)||1 channels"}, {}},
    };
    static const char* const kConditions[] = {"clean", "no reply", "exception", "port closed"};
    for (int condition = 0; condition < 4; ++condition)
        for (const Row& row : rows) {
            QStringList expected = condition > 0 && !row.failed.isEmpty() ? row.failed : row.expected;
            if (row.expected.first().startsWith(QStringLiteral("serial-capture")) && condition == 0)
                expected = {QStringLiteral("serial-capture|serial at channel 1, position 1, read from the attached sensor||*")};
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(row.name), QLatin1String(kConditions[condition]))))
                << row.prepare << row.click << expected << condition;
        }
}

void TestArchiveFeed::everyWriteIsAudited()
{
    QFETCH(Click, prepare);
    QFETCH(Click, click);
    QFETCH(QStringList, expected);
    QFETCH(int, condition);

    Tool t;
    prepare(t);
    const int before = t.entries().size();
    switch (condition) {
    case 1: t.rig.model.faults = {.noReply = true}; break;
    case 2: t.rig.model.faults = {.exceptionCode = 2}; break;
    case 3: t.rig.port.close(); break;
    default: break;
    }
    const QDateTime clickedAt = t.rig.clock.localNow();
    const QSignalSpy kept(&t.form.trail, &archive_feed::Keeper::kept);
    click(t);

    const QVector<archive::AuditEntry> entries = t.entries().mid(before);
    QCOMPARE(entries.size(), expected.size());
    QCOMPARE(kept.size(), expected.size());  // the chain grew by each, and the analysis page is told
    static const archive::AuditOutcome kOutcomes[] = {archive::AuditOutcome::Confirmed, archive::AuditOutcome::NoReply,
                                                      archive::AuditOutcome::Exception, archive::AuditOutcome::NotSent};
    for (int i = 0; i < entries.size(); ++i) {
        const archive::AuditEntry& e = entries[i];
        QString seen;
        QVERIFY2(Matches(e, expected[i], seen), qPrintable(seen + QStringLiteral("  against  ") + expected[i]));
        QCOMPARE(e.outcome, kOutcomes[condition]);
        QCOMPARE(e.station, 2);
        QCOMPARE(e.source, QStringLiteral("window"));
        QVERIFY(e.at >= clickedAt && e.at <= t.rig.clock.localNow());
        QCOMPARE(e.oldValue.has_value(), e.oldValueReadAt.isValid());
        if (e.oldValueReadAt.isValid())
            QVERIFY(e.oldValueReadAt < clickedAt);
        QVERIFY(!e.digest.isEmpty());
    }
    if (condition == 2)
        QVERIFY2(entries.first().detail.startsWith(QStringLiteral("exception 2")), qPrintable(entries.first().detail));
    QVERIFY(t.open()->verifyChain().value.intact());
}

// A register write through the link and a serial write through the sensors
// page, under each fault of the simulated logger.
void TestArchiveFeed::outcomesUnderEveryFault_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("serial");
    const QMap<QString, QString> outcomes = {
        {"late", "no-reply"},          {"one stray byte", "confirmed"}, {"two stray bytes", "unconfirmed"},
        {"bad CRC", "unconfirmed"},    {"no reply", "no-reply"},        {"exception reply", "exception"},
        {"truncated", "unconfirmed"},  {"random bytes", "unconfirmed"},
    };
    for (bool serial : {false, true}) {
        const char* what = serial ? "serial write" : "register write";
        QTest::newRow(qPrintable(QStringLiteral("%1, clean").arg(QLatin1String(what)))) << sim::Faults{} << "confirmed" << serial;
        for (const auto& [name, faults] : testing::EveryFault(serial ? 300 : 500, 4))
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(what), name)))
                << faults << outcomes.value(name) << serial;
    }
}

void TestArchiveFeed::outcomesUnderEveryFault()
{
    QFETCH(sim::Faults, faults);
    QFETCH(QString, outcome);
    QFETCH(bool, serial);
    Tool t;
    t.rig.model.nextFaults = {faults};
    if (serial) {
        t.importSerial(QStringLiteral("28 33 33 33 33 33 33 33"));
        t.form.sensors.cmdFirst();
    } else {
        t.form.device.txtSetValues(4).setText("9");
        t.form.device.cmdSetV(4);
    }
    const QVector<archive::AuditEntry> entries = t.entries();
    QCOMPARE(entries.size(), 1);
    if (outcome == QLatin1String("unconfirmed") && faults.randomBytes)
        QVERIFY(entries[0].outcome != archive::AuditOutcome::Confirmed);  // which failure is chance
    else
        QCOMPARE(archive::OutcomeWord(entries[0].outcome), outcome);
    QCOMPARE(entries[0].kind, serial ? archive::AuditKind::SerialWrite : archive::AuditKind::Parameter);
    if (serial) {
        // Sent, so kept in the history, echoed only when confirmed.
        const auto history = t.open()->serialHistory({});
        QCOMPARE(history.value.size(), 1);
        QCOMPARE(history.value[0].how, archive::SerialHow::Written);
        QCOMPARE(history.value[0].echoed, outcome == QLatin1String("confirmed"));
    }
}

void TestArchiveFeed::theOldValueIsTheLastOneRead()
{
    Tool t;
    t.rig.model.setReg(152, 40);
    t.form.device.txtSetValues(2).setText("41");
    t.form.device.cmdSetV(2);  // nothing read before: no old value
    t.rig.clock.advance(1000);
    t.form.device.cmdReadSet(2);  // reads 41
    const QDateTime readAt = t.rig.clock.localNow();
    t.rig.clock.advance(60000);
    t.rig.model.setReg(152, 42);  // changed on the logger's own keys: the tool knows only what it read
    t.form.device.txtSetValues(2).setText("43");
    t.form.device.cmdSetV(2);
    t.rig.model.faults = {.noReply = true};
    t.form.device.txtSetValues(2).setText("44");
    t.form.device.cmdSetV(2);  // the confirmed 43 is what the logger gave last
    t.rig.model.faults = {};
    t.form.device.cmdReadSet(2);  // a read that fails keeps nothing
    t.rig.model.faults = {.noReply = true};
    t.form.device.cmdReadSet(2);
    t.rig.model.faults = {};
    t.form.device.txtSetValues(2).setText("45");
    t.form.device.cmdSetV(2);

    const QVector<archive::AuditEntry> e = t.entries();
    QCOMPARE(e.size(), 4);
    QVERIFY(!e[0].oldValue);
    QCOMPARE(e[1].oldValue, QStringLiteral("41 (0x0029)"));
    QVERIFY(e[1].oldValueReadAt >= readAt.addMSecs(-1000) && e[1].oldValueReadAt <= readAt);
    QCOMPARE(e[2].oldValue, QStringLiteral("43 (0x002B)"));
    QCOMPARE(e[2].outcome, archive::AuditOutcome::NoReply);
    // The logger took the unanswered 44, as the read after it showed.
    QCOMPARE(e[3].oldValue, QStringLiteral("44 (0x002C)"));
    QVERIFY(e[3].oldValueReadAt > e[2].at);
}

void TestArchiveFeed::serialReadsAndWritesKeepTheHistory()
{
    Tool t;
    const QByteArray a = sim::SerialTables::MakeSerial(0x28, 0xA0A0A0);
    const QByteArray b = sim::SerialTables::MakeSerial(0x28, 0xB0B0B0);
    const QByteArray c = sim::SerialTables::MakeSerial(0x28, 0xC0C0C0);
    const auto serialOf = [](const QByteArray& bytes) {
        archive::Serial s{};
        std::copy(bytes.begin(), bytes.end(), s.begin());
        return s;
    };
    t.form.sensors.TXTsensorID.setText(QStringLiteral("2"));
    // Sensor A at point 1 of channel 1, C at point 2; read twice, an hour apart.
    t.tables().setSerial(1, 1, a);
    t.tables().setSerial(1, 2, c);
    t.form.sensors.cmdReadSensorID();
    const QDateTime firstRead = t.rig.clock.localNow();
    t.rig.clock.advance(3600 * 1000);
    t.form.sensors.cmdReadSensorID();
    // Rewired: B in A's place, read twice.
    t.rig.clock.advance(3600 * 1000);
    t.tables().setSerial(1, 1, b);
    const QDateTime rewiredAsked = t.rig.clock.localNow();
    t.form.sensors.cmdReadSensorID();
    const QDateTime rewiredRead = t.rig.clock.localNow();
    t.rig.clock.advance(3600 * 1000);
    t.form.sensors.cmdReadSensorID();
    // A failed read keeps nothing.
    t.rig.model.nextFaults = {{.noReply = true}};
    t.form.sensors.cmdReadSensorID();

    const auto arch = t.open();
    const qint64 logger = arch->logger(2).value.id;
    const auto history = arch->serialHistory({logger, 0, 0, {}, {}});
    QCOMPARE(history.value.size(), 8);  // four reads of two positions
    QCOMPARE(history.value[4].serial, serialOf(b));
    QVERIFY(history.value[4].at >= rewiredAsked && history.value[4].at <= rewiredRead);
    // The range in the logger clock's terms: the computer's local wall time.
    const auto sensors = arch->sensorsInEffect(logger, firstRead.addSecs(600), rewiredRead.addSecs(600), {1, 2});
    QCOMPARE(sensors.value.size(), 2);
    QVERIFY(sensors.value[0].changed);
    QVERIFY(sensors.value[0].confirmed);
    QCOMPARE(sensors.value[0].spans.size(), 2);
    QCOMPARE(sensors.value[0].spans[0].serial, serialOf(a));
    QCOMPARE(sensors.value[0].spans[1].serial, serialOf(b));
    QVERIFY(!sensors.value[1].changed);
    QCOMPARE(sensors.value[1].spans[0].serial, serialOf(c));

    // A serial write: audited with the serial last read there, kept as written.
    t.importSerial(QStringLiteral("28 44 44 44 44 44 44 44"));
    t.form.sensors.cmdFirst();
    const auto entries = t.entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].oldValue, archive::SerialText(serialOf(b)));
    const auto after = t.open()->serialHistory({logger, 1, 1, {}, {}});
    QCOMPARE(after.value.last().how, archive::SerialHow::Written);
    QVERIFY(after.value.last().echoed);
    QCOMPARE(after.value.last().serial, (archive::Serial{0x28, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44}));

    // A capture: the logger stored the attached sensor's serial at position 2.
    t.form.sensors.txtSensorReadID.setText(QStringLiteral("2"));
    t.form.sensors.cmdAutoInput();
    const auto captured = t.open()->serialHistory({logger, 1, 2, {}, {}});
    QCOMPARE(captured.value.last().how, archive::SerialHow::Captured);
    QCOMPARE(captured.value.last().serial, serialOf(t.tables().attached.at(1)));
    QCOMPARE(t.tables().serial(1, 2), t.tables().attached.at(1));
    QCOMPARE(t.entries().last().kind, archive::AuditKind::SerialCapture);
    QCOMPARE(t.entries().last().newValue, archive::SerialText(serialOf(t.tables().attached.at(1))));
    QVERIFY(t.open()->verifyChain().value.intact());
}

void TestArchiveFeed::decodedRecordsAreMerged()
{
    Tool t;
    sim::RecordMemory::Fill(t.rig.model, 2, 40);
    t.form.exporting.cmdReadAllpage();
    t.form.exporting.cmdReadAllpage();  // the same memory again adds nothing
    const auto a = t.open();
    const qint64 logger = a->logger(2).value.id;
    QCOMPARE(a->count({logger, {}, {}, {}}).value, 40);
    const auto log = a->mergeLog(logger).value;
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[1].added, 40);
    QCOMPARE(log[0].present, 40);
    const auto merges = a->auditEntries({logger, {}, {}, {archive::AuditKind::Merge}}).value;
    QCOMPARE(merges.size(), 2);
    QCOMPARE(merges[0].source, QStringLiteral("一键读取所有记录"));
    QCOMPARE(merges[0].newValue, archive::AuditCode("merge-counts", {"40", "0", "0"}));
    QVERIFY(a->verifyChain().value.intact());
}

// The one-key download with block 1 failing its CRC on every try: the box
// and the decoding show every block as read, but the records that lie in
// block 1 stay out of the archive, also when "处理数据" decodes the box
// again; the operator and the trail are told which; a clean download later
// adds them.
void TestArchiveFeed::recordsOfABlockReadWrongAreNotMerged()
{
    Tool t;
    sim::RecordMemory::Fill(t.rig.model, 2, 40);
    t.rig.model.faultFor = testing::FaultAt(4, 200, {.badCrc = true});
    t.form.exporting.cmdReadAllpage();
    QCOMPARE(t.form.exporting.decoded.set.records.size(), 40);  // the decoding as the window shows it
    t.form.exporting.Command3();
    const auto a = t.open();
    const qint64 logger = a->logger(2).value.id;
    QCOMPARE(a->count({logger, {}, {}, {}}).value, 22);  // records 17..34 touch block 1
    const QString told = t.rig.dialogs.messages().join(u'\n');
    QVERIFY2(told.contains(QStringLiteral("18 条记录未存入存档：第 17-34 条 (第 1 块的回复未通过校验)")), qPrintable(told));
    const auto merges = a->auditEntries({logger, {}, {}, {archive::AuditKind::Merge}}).value;
    const auto leftOut = std::count_if(merges.begin(), merges.end(), [](const archive::AuditEntry& e) {
        return e.outcome == archive::AuditOutcome::Failed && e.newValue == archive::AuditCode("records-left-out", {"18"}) &&
               e.detail.contains(u"records 17-34 (block 1 failed the reply rule)");
    });
    QCOMPARE(leftOut, 2);  // the download's decoding and the decoding again

    t.rig.model.faultFor = {};
    t.form.exporting.cmdReadAllpage();
    QCOMPARE(t.open()->count({logger, {}, {}, {}}).value, 40);
}

void TestArchiveFeed::noArchiveStopsNothing()
{
    Tool t;
    QVERIFY(QDir(t.rig.folder.path()).mkdir(QStringLiteral("archive.sqlite")));  // a folder where the file should be
    const QSignalSpy kept(&t.form.trail, &archive_feed::Keeper::kept);
    t.rig.sent();
    t.form.device.txtSetValues(3).setText("300");
    t.form.device.cmdSetV(3);
    t.form.sensors.cmdReadSensorID();
    t.importSerial(QStringLiteral("28 22 22 22 22 22 22 22"));
    t.form.sensors.cmdFirst();
    t.form.records.Command1();
    sim::RecordMemory::Fill(t.rig.model, 2, 5);
    t.form.exporting.cmdReadAllpage();
    QCOMPARE(t.form.exporting.decoded.set.records.size(), 5);
    // Every frame went out, and the logger took the writes.
    const QStringList sent = t.rig.sent();
    QCOMPARE(sent.size(), 6);  // four, then the record count and one block
    QCOMPARE(t.rig.model.reg(153), 300);
    QCOMPARE(t.tables().serial(1, 1), QByteArray::fromHex("2822222222222222"));
    // Told in the window once for the audit trail, once for the records,
    // with the archive's path and the reason.
    QStringList told;
    for (const QString& message : t.rig.dialogs.messages())
        if (message.startsWith(QStringLiteral("记录存档 ")))
            told << message;
    QCOMPARE(told.size(), 2);
    QVERIFY2(told[0].contains(QStringLiteral("审计记录未存入存档")), qPrintable(told[0]));
    QVERIFY2(told[1].contains(QStringLiteral("记录未存入存档")) && !told[1].contains(QStringLiteral("审计")),
             qPrintable(told[1]));
    for (const QString& text : told)
        QVERIFY2(text.contains(QDir::toNativeSeparators(t.archivePath()))
                     && text.contains(QStringLiteral("a folder has this name")),
                 qPrintable(text));
    QCOMPARE(kept.size(), 0);
}

// The register map as the trail names it, from request frames alone.
void TestArchiveFeed::wireWritesAreNamedByTheRegisterMap()
{
    const struct {
        const char* frame;  // without the CRC, which the names do not need
        archive::AuditKind kind;
        const char* target;
        const char* value;
    } rows[] = {
        {"0206009600FFXXXX", archive::AuditKind::Parameter, "working parameter 0 (register 150)", "255 (0x00FF)"},
        {"020600A10010XXXX", archive::AuditKind::PointCount, "point count, working parameter 11 (register 161)", "16 (0x0010)"},
        {"02060B000007XXXX", archive::AuditKind::Address, "bus address (register 0x0B00)", "station 7"},
        {"020600382710XXXX", archive::AuditKind::Scale, "scale factor 0 (register 56)", "10000 (0x2710)"},
        {"020600123456XXXX", archive::AuditKind::Register, "holding register 18", "13398 (0x3456)"},
        {"020500050000XXXX", archive::AuditKind::Coil, "coil 5", "off"},
        {"0210008A0001020000XXXX", archive::AuditKind::RecordCountClear, "record count (register 138)", "0"},
        {"0210008B00020400000000XXXX", archive::AuditKind::RecordPointerClear, "record pointer (registers 139, 140)", "0, 0"},
        {"02100010000204000100FFXXXX", archive::AuditKind::Register, "holding registers 16 .. 17", "1, 255"},
    };
    for (const auto& row : rows) {
        bus::Exchange e;
        e.request = QByteArray::fromHex(QByteArray(row.frame).replace("XXXX", "0000"));
        const auto write = archive_feed::WriteOf(e);
        QVERIFY2(write, row.frame);
        QCOMPARE(write->kind, row.kind);
        QCOMPARE(write->target, QString::fromUtf8(row.target));
        QCOMPARE(write->newValue, QString::fromUtf8(row.value));
    }
    // Reads, and the serial operations the sensors page tells, are not writes here.
    for (const char* frame : {"020300960001XXXX", "0204000000640000", "0122020100100000", "01220C0102282222222222222200000000"}) {
        bus::Exchange e;
        e.request = QByteArray::fromHex(QByteArray(frame).replace("XXXX", "0000"));
        QVERIFY2(!archive_feed::WriteOf(e), frame);
    }
}

QTEST_MAIN(TestArchiveFeed)
#include "test_archive_feed.moc"
