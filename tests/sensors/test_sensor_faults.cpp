// The serial commands against a logger whose replies go wrong in every way
// the simulation knows, and a serial list file that cannot be saved.
#include "every_fault.h"
#include "failing_files.h"
#include "rig.h"
#include "serial_tables.h"

#include "sensors/sensors.h"
#include "sensors/serial_file.h"
#include "sensors/serial_listing.h"

#include <QDir>
#include <QtTest>

namespace {

class QuietGrid final : public panel::PointGrid {
public:
    void layout(int) override {}
    void DivShow(int, int) override {}
    void setValueColor(int, const QColor&) override {}
};

// A logger at station 1 with serials on channel 1, the page on files that may refuse.
struct Bench {
    testing::Rig rig;
    testing::FailingFiles files{rig.files};
    panel::Context ctx{rig.port, rig.clock, rig.dialogs, files, rig.folder.path(), rig.link, rig.echo, rig.shared};
    QuietGrid grid;
    sensors::Sensors page{ctx, grid};
    QStringList onLogger;

    Bench()
    {
        rig.model.station = 1;
        rig.shared.PointCount = 4;
        rig.openPort();
        QDir().mkpath(rig.ctx.path(QStringLiteral("txt")));
        for (int p = 1; p <= 4; ++p) {
            const QByteArray serial = sim::SerialTables::MakeSerial(0x28, quint32(0x700 + p));
            tables().setSerial(1, p, serial);
            onLogger << sensors::SerialText(serial);
        }
    }
    sim::SerialTables& tables() { return *rig.model.feature<sim::SerialTables>(); }
    void read()
    {
        page.txtChnId.setText(QStringLiteral("1"));
        page.TXTsensorID.setText(QStringLiteral("4"));
        page.cmdReadSensorID();
    }
    // Imports three serials that are not on the logger yet.
    QStringList import()
    {
        QStringList serials;
        for (int k = 1; k <= 3; ++k)
            serials << sensors::SerialText(sim::SerialTables::MakeSerial(0x28, quint32(0x900 + k)));
        rig.writeFile(QStringLiteral("txt/list.txt"), sensors::SerialListFile(serials));
        rig.dialogs.fileNames << rig.ctx.path(QStringLiteral("txt/list.txt"));
        page.cmdOpenFile();
        rig.dialogs.asked.clear();
        return serials;
    }
};

}  // namespace

class TestSensorFaults : public QObject {
    Q_OBJECT
private slots:
    // "读序列号" of 4 serials. Only a reply that passes the reply rule replaces
    // the entries of the read list; after any other the list keeps every entry
    // and the status line names the failure. After the fault the next read
    // brings the logger's serials, and that is what is saved.
    void readSerials_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("replaced");
        QTest::addColumn<QString>("failure");  // the status line's reason; "*": any
        QTest::newRow("late") << "late" << 0 << "无应答";
        QTest::newRow("one stray byte: dropped") << "one stray byte" << 4 << "";
        QTest::newRow("two stray bytes") << "two stray bytes" << 0 << "校验错误";
        QTest::newRow("bad CRC") << "bad CRC" << 0 << "校验错误";
        QTest::newRow("no reply") << "no reply" << 0 << "无应答";
        QTest::newRow("exception reply") << "exception reply" << 0 << "异常应答，代码 1";
        QTest::newRow("truncated") << "truncated" << 0 << "应答不完整";
        QTest::newRow("random bytes") << "random bytes" << 0 << "*";
    }
    void readSerials()
    {
        QFETCH(QString, fault);
        QFETCH(int, replaced);
        QFETCH(QString, failure);
        Bench b;
        for (int k = 0; k < sensors::Sensors::kReadListSize; ++k)
            b.page.ReadSerialList[k] = QStringLiteral("old %1").arg(k);
        b.rig.model.nextFaults = {testing::FaultNamed(fault, 1000)};
        const qint64 start = b.rig.clock.nowMs();
        b.read();

        QVERIFY(b.rig.clock.nowMs() - start <= 1000);
        QVERIFY(!b.rig.link.busy());
        QVERIFY(b.rig.dialogs.asked.isEmpty());
        QCOMPARE(b.page.ReadSerialCount, replaced);
        for (int k = 0; k < 6; ++k) {
            const QString entry = b.page.ReadSerialList[k];
            if (k >= replaced)
                QCOMPARE(entry, QStringLiteral("old %1").arg(k));
            else
                QCOMPARE(entry, b.onLogger[k]);
        }
        const QString status = b.rig.echo.notice.text();
        if (failure.isEmpty())
            QCOMPARE(status, QString());
        else if (failure == QLatin1String("*"))
            QVERIFY2(status.startsWith(QStringLiteral("读序列号失败：")), qPrintable(status));
        else
            QCOMPARE(status, QStringLiteral("读序列号失败：%1，应答未采用。").arg(failure));
        // Nothing of a failed reply is listed as a serial.
        QCOMPARE(b.page.txtSn.text().count(u'"'), 2 * replaced);

        b.rig.clock.advance(2000);
        b.read();
        QCOMPARE(b.page.ReadSerialList.mid(0, 4), b.onLogger);
        QCOMPARE(b.rig.echo.notice.text(), QString());
        b.rig.dialogs.fileNames << b.rig.ctx.path(QStringLiteral("txt/saved.txt"));
        b.page.cmdSaveSn();
        QCOMPARE(b.rig.readFile(QStringLiteral("txt/saved.txt")), sensors::SerialListFile(b.onLogger));
    }

    // "第一个", "下一个" and the write-all run when every reply goes wrong:
    // the logger still takes each serial, nothing is told but the run's end,
    // no write is sent twice, and nothing waits longer than its time.
    void writes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fault");
        for (const QString command : {"cmdFirst", "cmdWriteNext", "run"})
            for (const auto& [fault, faults] : testing::EveryFault(300))
                QTest::addRow("%s, %s", qPrintable(command), qPrintable(fault)) << command << fault;
    }
    void writes()
    {
        QFETCH(QString, command);
        QFETCH(QString, fault);
        Bench b;
        const QStringList imported = b.import();
        b.rig.model.faults = testing::FaultNamed(fault, 300);
        const int before = int(b.rig.port.written.size());
        const qint64 start = b.rig.clock.nowMs();
        QStringList told;
        int written = 1;
        if (command == QLatin1String("cmdFirst")) {
            b.page.cmdFirst();
            QCOMPARE(b.page.txtObjSensorid.text(), QStringLiteral("1"));
        } else if (command == QLatin1String("cmdWriteNext")) {
            b.page.cmdWriteNext();  // from position 1 to 2
            QCOMPARE(b.page.txtObjSensorid.text(), QStringLiteral("2"));
        } else {
            b.page.cmdWriteAllSn();
            for (int tick = 0; tick < 8 && b.page.writeAllRunning(); ++tick)
                b.rig.clock.advance(600);
            QVERIFY(!b.page.writeAllRunning());
            told = QStringList{QStringLiteral("操作结束")};
            written = 3;
        }
        QVERIFY(b.rig.clock.nowMs() - start <= (command == QLatin1String("run") ? 8 * 600 : 300));
        QVERIFY(!b.rig.link.busy());
        QCOMPARE(b.rig.dialogs.messages(), told);
        QCOMPARE(b.rig.port.written.size() - before, written);
        const int first = command == QLatin1String("cmdWriteNext") ? 2 : 1;
        for (int k = 0; k < written; ++k)
            QCOMPARE(sensors::SerialText(b.tables().serial(1, first + k)), imported[first + k - 1]);

        // The next write after the faults goes out whole and is taken.
        b.rig.model.faults = {};
        b.rig.clock.advance(1000);
        b.tables().setSerial(1, 3, QByteArray(8, '\x11'));
        b.page.txtObjSensorid.setText(QStringLiteral("2"));
        b.page.cmdWriteNext();
        QCOMPARE(sensors::SerialText(b.tables().serial(1, 3)), imported[2]);
        QCOMPARE(b.rig.port.written.last().size(), 15);
    }

    // "手动读入" and "自动搜索": the position always moves on after a capture,
    // the logger keeps what it captured, and only a reply that passes the
    // reply rule is listed as found; after any other the status line names
    // the failure.
    void discovery_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("passes");  // the replies pass the reply rule
        QTest::newRow("late") << "late" << false;
        QTest::newRow("one stray byte") << "one stray byte" << true;
        QTest::newRow("two stray bytes") << "two stray bytes" << false;
        QTest::newRow("bad CRC") << "bad CRC" << false;
        QTest::newRow("no reply") << "no reply" << false;
        QTest::newRow("exception reply") << "exception reply" << false;
        QTest::newRow("truncated") << "truncated" << false;
        QTest::newRow("random bytes") << "random bytes" << false;
    }
    void discovery()
    {
        QFETCH(QString, fault);
        QFETCH(bool, passes);
        Bench b;
        const QByteArray sensor = sim::SerialTables::MakeSerial(0x28, 0xABC);
        b.tables().attached[1] = sensor;
        b.tables().onBus[1] = {sensor, sensor};
        b.tables().onBus[2] = {sensor, sensor, sensor};
        b.page.txtSensorReadID.setText(QStringLiteral("2"));

        b.rig.model.nextFaults = {testing::FaultNamed(fault, 600)};
        b.page.cmdAutoInput();
        QVERIFY(!b.rig.link.busy());
        QCOMPARE(b.page.txtSensorReadID.text(), QStringLiteral("3"));
        QCOMPARE(b.tables().serial(1, 2), sensor);
        const QStringList captured = b.page.txtSn.text().split(QStringLiteral("\r\n"));
        QVERIFY2(captured.value(1).endsWith(passes ? QStringLiteral("[成功]") : QStringLiteral("[失败]")),
                 qPrintable(b.page.txtSn.text()));
        QCOMPARE(captured.value(2), QStringLiteral("\"%1\"").arg(passes ? sensors::SerialText(sensor) : QString()));
        QCOMPARE(b.rig.echo.notice.text().startsWith(QStringLiteral("手动读入失败：")), !passes);

        b.rig.clock.advance(2000);
        b.page.txtSearchNum.setText(QStringLiteral("2"));
        b.rig.model.nextFaults = {testing::FaultNamed(fault, 800)};
        b.page.cmdAutoSearch();
        QVERIFY(!b.rig.link.busy());
        const QStringList lines = b.page.txtSn.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1);
        if (passes)
            QCOMPARE(lines, (QStringList{QStringLiteral("通道1 发现传感器个数为：02"), QStringLiteral("通道2 发现传感器个数为：03")}));
        else
            QCOMPARE(lines, QStringList());
        QCOMPARE(b.rig.echo.notice.text().startsWith(QStringLiteral("自动搜索失败：")), !passes);
        QVERIFY(b.rig.dialogs.asked.isEmpty());
    }

    // "保存序列号" into a folder that refuses the file: the message names it,
    // the serials read stay, and saving them elsewhere gives the whole list.
    void saveRefused()
    {
        Bench b;
        b.read();
        b.files.failing = {QStringLiteral("full.txt")};
        const QString refused = b.rig.ctx.path(QStringLiteral("txt/full.txt"));
        b.rig.dialogs.fileNames << refused << b.rig.ctx.path(QStringLiteral("txt/other.txt"));
        b.page.cmdSaveSn();
        QCOMPARE(b.rig.dialogs.messages(),
                 QStringList{QStringLiteral("序列号文件 %1 未能保存：No space left on device").arg(QDir::toNativeSeparators(refused))});
        QVERIFY(!QFile::exists(refused));

        b.page.cmdSaveSn();
        QCOMPARE(b.rig.readFile(QStringLiteral("txt/other.txt")), sensors::SerialListFile(b.onLogger));
    }
};

QTEST_GUILESS_MAIN(TestSensorFaults)
#include "test_sensor_faults.moc"
