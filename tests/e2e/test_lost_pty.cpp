// The logger's adapter taken away in the middle of a download, a timed
// record run and a write-all run, over a pseudo-terminal and the real
// QSerialPort, in real time; then the adapter comes back as the same COM and
// the operator picks the port again.
#include "pty_server.h"
#include "record_memory.h"
#include "scripted_dialogs.h"
#include "serial_tables.h"

#include "bus/hex.h"
#include "platform/disk_files.h"
#include "platform/qt_serial_port.h"
#include "platform/system_clock.h"
#include "records/record_files.h"
#include "sensors/serial_file.h"
#include "sensors/serial_listing.h"
#include "ui/form_logic.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kPoints = 4;   // records of 16 bytes
constexpr int kRecords = 40; // 640 bytes: 4 blocks

// The program folder, the logger on a pseudo-terminal linked as COM4, and
// the tool started on it.
struct Bench {
    // Members are destroyed in reverse order: form goes before the port, clock, dialogs and files
    // it was handed, and server goes before the model it serves.
    QTemporaryDir folder;
    sim::LoggerModel model;
    std::unique_ptr<sim::PtyServer> server;
    platform::QtSerialPort port{folder.path()};
    platform::SystemClock clock;
    testing::ScriptedDialogs dialogs;
    platform::DiskFiles files;
    std::unique_ptr<ui::FormLogic> form;
    QElapsedTimer elapsed;

    Bench()
    {
        write("comm.set", "4,9600\r\n");
        write("ModSet.set", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
        sim::InstallStandardFeatures(model);
        sim::RecordMemory::Fill(model, kPoints, kRecords);
        // The settings files, the records and the COM4 link all have to exist before load(), which
        // starts the form on them.
        plugIn();
        form = std::make_unique<ui::FormLogic>(ui::Services{port, clock, dialogs, files, folder.path()});
        form->load();
        // Started after loading, so the time measured covers only the test's own steps.
        elapsed.start();
    }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        // A failed QVERIFY marks the test as failed but, by default, returns only from this
        // helper; the caller goes on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A new adapter, linked as COM4.
    void plugIn()
    {
        // Only the server is new. The model stays, so the logger still has its records and serial
        // numbers when the adapter returns. The old server is destroyed by the assignment, before
        // the new one starts.
        server = std::make_unique<sim::PtyServer>(model);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        QVERIFY(server->linkAs(folder.path(), 4));
    }
    // The adapter goes away as soon as the logger sees a request that `hits`.
    void pullOutOn(std::function<bool(const QByteArray&)> hits)
    {
        // The flag lives in the stored lambda, so the adapter is pulled only once and the same
        // request goes through after pickAgain().
        model.faultFor = [this, hits, pulled = false](const QByteArray& request) mutable -> std::optional<sim::Faults> {
            if (!pulled && hits(request)) {
                pulled = true;
                // The hook runs while a request is being handled, so the stop waits for the event
                // loop instead of shutting the server down in the middle of that call. With the
                // server as context, the timer is dropped if the server is destroyed first.
                QTimer::singleShot(0, server.get(), [this] { server->stop(); });
            }
            return std::nullopt;
        };
    }
    // After the device is back, the operator picks COM4 in Combo1.
    void pickAgain()
    {
        plugIn();
        // The list counts from 0, so index 3 is COM4.
        form->ports.pick(3);
        QVERIFY(port.isOpen());
    }
    QStringList fileLines(const char* name) const
    {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        // A missing file gives an empty list, which is why the tests check the size before they
        // index into it.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

// The address follows the station and function bytes, high byte first: 01 90 is 400.
int AddressOf(const QByteArray& request) { return quint8(request[2]) << 8 | quint8(request[3]); }

QString BlockText(int address, int bytes)
{
    QByteArray memory;
    for (int r = 0; r < kRecords; ++r)
        memory += sim::RecordMemory::RecordBytes(r, kPoints);
    // Unwritten memory reads as FF, so a block reaching past the 640 record bytes still gets its
    // full length.
    memory += QByteArray(1000, '\xFF');
    return bus::ShowHex(memory.mid(address, bytes));
}

}  // namespace

class TestLostPty : public QObject {
    Q_OBJECT
private slots:
    // "一键读取所有记录": the adapter goes during the read of the third block.
    void oneKeyDownload()
    {
        Bench b;
        QCOMPARE(b.form->shared.PointCount, kPoints);
        QSignalSpy lost(&b.port, &platform::SerialPort::lost);
        // Function 4 reads record memory in blocks of 200 bytes, at 0, 200, 400 and 600, so
        // address 400 is the third block.
        b.pullOutOn([](const QByteArray& r) { return quint8(r[1]) == 4 && AddressOf(r) == 400; });
        // The call returns once the download has ended, so the checks can follow directly, unlike
        // in the timed runs below.
        b.form->exporting.cmdReadAllpage();

        QCOMPARE(lost.count(), 1);
        QVERIFY(!b.port.isOpen());
        QVERIFY(!b.form->link.busy());
        QCOMPARE(b.dialogs.messages(),
                 QStringList{QStringLiteral("串口已断开，读取中止：共 4 块，已读完 2 块（400 字节），已读取的数据已保留。")});
        // The two complete blocks hold 400 bytes, which is 25 whole records of 16 bytes; they are
        // decoded despite the break.
        QCOMPARE(b.form->exporting.decoded.set.records.size(), 400 / 16);
        QCOMPARE(b.form->records.txtReceive.text(), BlockText(0, 200) + BlockText(200, 200));
        const QStringList page = b.fileLines("page.txt");
        QVERIFY(page.size() >= 2);
        QCOMPARE(page[0], u'"' + BlockText(0, 200) + u'"');
        QCOMPARE(page[1], u'"' + BlockText(200, 200) + u'"');
        // The loss has to end the run promptly, without waiting through the blocks still to come.
        QVERIFY(b.elapsed.elapsed() < 10000);

        b.pickAgain();
        b.dialogs.asked.clear();
        b.form->exporting.cmdReadAllpage();
        QVERIFY(b.dialogs.messages().isEmpty());
        // The new download starts from the beginning and gets all 40 records, not just the missing
        // 15.
        QCOMPARE(b.form->exporting.decoded.set.records.size(), kRecords);
    }

    // "按条读取所有记录": the adapter goes during the read of record 3.
    void timedRecordRun()
    {
        Bench b;
        QSignalSpy lost(&b.port, &platform::SerialPort::lost);
        b.form->records.txtRecord.setText(QStringLiteral("5"));
        // Record n starts at (n - 1) * 16, so address 32 is record 3.
        b.pullOutOn([](const QByteArray& r) { return quint8(r[1]) == 4 && AddressOf(r) == 32; });
        b.form->records.cmdRedall();
        // The run goes on from a timer, so the test has to keep the event loop turning until the
        // closing message appears.
        QTRY_VERIFY_WITH_TIMEOUT(!b.dialogs.asked.isEmpty(), 8000);

        QCOMPARE(lost.count(), 1);
        QVERIFY(!b.form->records.Timer3().isEnabled());
        QVERIFY(!b.form->link.busy());
        QCOMPARE(b.dialogs.messages(),
                 QStringList{QStringLiteral("串口未打开或已断开，逐条读取中止：本次已读取 2 条（从第 1 条起），下一条为第 3 条。")});
        QCOMPARE(b.form->records.txtHaveDone.text().count(QStringLiteral("\r\n")), 2);
        // The counter stays on the record that failed, so the next read resumes there without a
        // gap.
        QCOMPARE(b.form->records.txtRecCount.text(), QStringLiteral("3"));
        const QStringList page = b.fileLines("page.txt");
        QVERIFY(page.size() >= 2);
        QCOMPARE(page.mid(0, 2), (QStringList{u'"' + BlockText(0, 16) + u'"', u'"' + BlockText(16, 16) + u'"'}));
        QFile data(b.folder.filePath("data.txt"));
        QVERIFY(data.open(QIODevice::ReadOnly));
        QVERIFY(data.readAll().endsWith(records::QuotedLine(b.form->records.txtHaveDone.text())));

        b.pickAgain();
        b.dialogs.asked.clear();
        // Reads record 3, the one that was lost, and moves the counter on to 4.
        b.form->records.cmdReadOneRec();
        QVERIFY(b.dialogs.messages().isEmpty());
        QCOMPARE(b.form->records.txtRecCount.text(), QStringLiteral("4"));
        QVERIFY(b.form->records.txtReceive.text().endsWith(BlockText(32, 16)));
    }

    // "自动导入": the adapter goes during the write of the second position.
    void writeAllRun()
    {
        Bench b;
        QSignalSpy lost(&b.port, &platform::SerialPort::lost);
        QStringList serials;
        for (int k = 1; k <= 3; ++k)
            serials << sensors::SerialText(sim::SerialTables::MakeSerial(0x28, quint32(0x300 + k)));
        b.write("list.txt", sensors::SerialListFile(serials));
        // The answer to the file dialog has to be queued before cmdOpenFile() asks for it.
        b.dialogs.fileNames << b.folder.filePath("list.txt");
        b.form->sensors.cmdOpenFile();
        // Cleared so that the wait below ends on the run's own message and not on one from opening
        // the list.
        b.dialogs.asked.clear();
        b.form->sensors.txtInputAddid.setText(QStringLiteral("2"));
        // Byte 4 of this write request is the position, so the first serial number gets through
        // and the second does not.
        b.pullOutOn([](const QByteArray& r) { return quint8(r[1]) == 0x22 && quint8(r[2]) == 0x0C && quint8(r[4]) == 2; });
        b.form->sensors.cmdWriteAllSn();
        QTRY_VERIFY_WITH_TIMEOUT(!b.dialogs.asked.isEmpty(), 8000);

        QCOMPARE(lost.count(), 1);
        QVERIFY(!b.form->sensors.writeAllRunning());
        QVERIFY(!b.form->link.busy());
        QCOMPARE(b.dialogs.messages(), QStringList{QStringLiteral("串口未打开或已断开，自动导入已停止。已写入的位置：1。")});
        auto* tables = b.model.feature<sim::SerialTables>();
        QCOMPARE(sensors::SerialText(tables->serial(1, 1)), serials[0]);

        b.pickAgain();
        b.dialogs.asked.clear();
        // The next write goes to the position after this one. Starting from 1, the last position
        // written, it repeats the lost position 2.
        b.form->sensors.txtObjSensorid.setText(QStringLiteral("1"));
        b.form->sensors.cmdWriteNext();
        QVERIFY(b.dialogs.messages().isEmpty());
        // The write may finish after cmdWriteNext() has returned, so the table is polled for up to
        // two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(sensors::SerialText(tables->serial(1, 2)), serials[1], 2000);
    }
};

QTEST_GUILESS_MAIN(TestLostPty)
#include "test_lost_pty.moc"
