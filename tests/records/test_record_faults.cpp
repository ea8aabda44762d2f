// The record commands against a logger whose replies go wrong in every way
// the simulation knows, and a program folder that takes no more lines.
#include "failing_files.h"
#include "records_fixture.h"

#include "bus/hex.h"
#include "records/done_data.h"
#include "records/record_format.h"

#include <QFile>
#include <QtTest>

using testing::RecordsRig;

namespace {

void Press(QObject& target, const QString& slot)
{
    QVERIFY(QMetaObject::invokeMethod(&target, slot.toLatin1().constData()));
}

// The logger's record memory from address 0 as block text.
QString MemoryText(int records, int points)
{
    QString text;
    for (int r = 0; r < records; ++r)
        text += bus::ShowHex(sim::RecordMemory::RecordBytes(r, points));
    return text;
}

}  // namespace

class TestRecordFaults : public QObject {
    Q_OBJECT
private slots:
    // One exchange each. A fault costs nothing but that exchange: the command
    // ends within its wait without a dialog, and the same command right after
    // works as if nothing had happened. "读记录信息" takes the count only from
    // a reply that passes the reply rule: any other leaves the count empty,
    // the pointer as it was and the blocks worked out from it, and the status
    // line names the failure; a count is never taken from a spoilt reply.
    void singleExchanges_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<sim::Faults>("fault");
        for (const QString command : {"cmdPoint", "cmdClearRecCount", "cmdReadAddress", "Command1"})
            // "late" answers after the wait, before the next exchange: dropped unseen.
            for (const auto& [name, fault] : testing::EveryFault(500, 2))
                QTest::addRow("%s, %s", qPrintable(command), qPrintable(name)) << command << fault;
    }
    void singleExchanges()
    {
        QFETCH(QString, command);
        QFETCH(sim::Faults, fault);
        RecordsRig t(2, 25);
        t.records.txtRecPoint.setText(QStringLiteral("777"));
        t.records.txtRecPages.setText(QStringLiteral("9"));
        t.rig.model.nextFaults = {fault};
        const qint64 start = t.rig.clock.nowMs();
        Press(t.records, command);

        QVERIFY(t.rig.clock.nowMs() - start <= 500);
        QVERIFY(!t.rig.link.busy());
        QCOMPARE(t.rig.port.written.size(), 1);
        const QStringList asked = command == QLatin1String("cmdReadAddress")
                                      ? QStringList{QStringLiteral("确定要清除所有记录嘛?清除后，所有记录将重新开始")}
                                      : QStringList();
        QCOMPARE(t.rig.dialogs.messages(), asked);
        if (command == QLatin1String("cmdPoint")) {
            const QString failure = testing::CountFailure(fault);
            const bool noCount = !failure.isEmpty();
            QCOMPARE(t.records.txtRecord.text().isEmpty(), noCount);
            QCOMPARE(t.rig.echo.notice.text(), noCount ? QStringLiteral("读取失败：%1，数值未更新。").arg(failure) : QString());
            if (noCount) {
                QCOMPARE(t.records.txtRecPoint.text(), QStringLiteral("777"));
                QCOMPARE(t.records.txtRecPages.text(), QString::number(records::BlockCount(777, 12)));
            } else {
                QCOMPARE(t.records.txtRecord.text(), QStringLiteral("25"));  // the logger's count, the stray byte dropped
                QCOMPARE(t.records.txtRecPoint.text(), QStringLiteral("150"));
                QCOMPARE(t.records.txtRecPages.text(), QString::number(records::BlockCount(150, 12)));
            }
        }

        t.rig.clock.advance(2000);  // a late reply comes in between
        t.rig.dialogs.asked.clear();
        if (command == QLatin1String("cmdReadAddress"))
            sim::RecordMemory::Fill(t.rig.model, 2, 25);
        Press(t.records, command);
        QCOMPARE(t.rig.port.written.size(), 2);
        const QByteArray healthy = t.rig.model.answer(t.rig.port.written.last(), t.rig.clock.nowMs());
        QCOMPARE(t.rig.echo.txtState.text(), bus::ShowHex(healthy));
        if (command == QLatin1String("cmdPoint")) {
            QCOMPARE(t.records.txtRecord.text(), QStringLiteral("25"));
            QCOMPARE(t.records.txtRecPoint.text(), QStringLiteral("150"));
            QCOMPARE(t.records.txtRecPages.text(), QStringLiteral("3"));
            QCOMPARE(t.rig.echo.notice.text(), QString());  // the failure no longer holds
        }
    }

    // "单页", "单条" and "按条读取所有记录" under each fault, on every reply or
    // on the first only. A read that does not come back right is read again;
    // what is still wrong, or silent, is told by name, so no record is
    // listed from a bad block without the operator knowing. A fault that a
    // second read mends leaves no trace.
    void recordReads_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<sim::Faults>("fault");
        QTest::addColumn<bool>("everyReply");
        for (const QString command : {"Command2", "cmdReadOneRec", "cmdRedall"})
            for (bool every : {true, false})
                for (const auto& [name, fault] : testing::EveryFault(350, 2))  // "late": at 450 ms
                    QTest::addRow("%s, %s, %s", qPrintable(command), qPrintable(name), every ? "every reply" : "once")
                        << command << fault << every;
    }
    void recordReads()
    {
        QFETCH(QString, command);
        QFETCH(sim::Faults, fault);
        QFETCH(bool, everyReply);
        RecordsRig t(2, 25);
        t.records.txtRecord.setText(QStringLiteral("3"));
        if (everyReply)
            t.rig.model.faults = fault;
        else
            t.rig.model.nextFaults = {fault};
        const bool timed = command == QLatin1String("cmdRedall");
        const qint64 start = t.rig.clock.nowMs();
        Press(t.records, command);
        if (timed)
            t.rig.clock.advance(8000);  // three reads of 1.2 s at most, ticks in between skipped

        QVERIFY(t.rig.clock.nowMs() - start <= (timed ? 8000 : 1500));
        QVERIFY(!t.rig.link.busy());
        QVERIFY(!t.records.Timer3().isEnabled());
        QVERIFY(!t.records.PicCounter.isVisible());
        QCOMPARE(t.records.txtRecCount.text(), QString::number(timed ? 4 : 2));

        const int reads = timed ? 3 : 1;
        QStringList labels;
        for (int k = 1; k <= (everyReply ? reads : 1); ++k)
            labels << (command == QLatin1String("Command2") ? QStringLiteral("地址 0") : QStringLiteral("第 %1 条").arg(k));
        QString told;
        if (testing::Silent(fault))
            told = QStringLiteral("以下数据记录仪无应答，未能读取：%1。").arg(labels.join(QStringLiteral("、")));
        else if (everyReply)
            told = QStringLiteral("以下数据读了三次仍校验错误，已按最后一次读到的内容保留，请核对：%1。")
                       .arg(labels.join(QStringLiteral("、")));
        QCOMPARE(t.rig.dialogs.messages(), told.isEmpty() ? QStringList() : QStringList{told});
        // Silent: one read each. Bad: three reads each, or two when the second is right.
        const int tries = testing::Silent(fault) ? reads : everyReply ? 3 * reads : reads + 1;
        QCOMPARE(t.reads().size(), tries);

        const QString memory = MemoryText(command == QLatin1String("cmdReadOneRec") ? 1 : 3, 2).trimmed();
        if (told.isEmpty()) {
            QCOMPARE(t.records.txtReceive.text().trimmed(), memory);
            if (command != QLatin1String("Command2"))
                QCOMPARE(t.records.txtHaveDone.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), reads);
        }
        // page.txt holds every read, the faulty ones too.
        QCOMPARE(t.rig.readFile(QStringLiteral("page.txt")).count("\r\n"), tries);
    }

    // page.txt or data.txt refused (folder read-only or full): the reads go
    // on, the records stay listed in the window, and the operator is told
    // which file did not take them.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        for (const QString command : {"cmdReadOneRec", "Command2", "cmdRedall"})
            for (const QString file : {"page.txt", "data.txt"})
                if (command != QLatin1String("Command2") || file == QLatin1String("page.txt"))
                    QTest::addRow("%s, %s", qPrintable(command), qPrintable(file)) << command << file;
    }
    void refusedFiles()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        testing::Rig rig;
        rig.openPort();
        rig.shared.PointCount = 2;
        sim::RecordMemory::Fill(rig.model, 2, 25);
        testing::FailingFiles files(rig.files);
        files.failing = {file};
        panel::Context ctx{rig.port, rig.clock, rig.dialogs, files, rig.folder.path(), rig.link, rig.echo, rig.shared};
        records::Records page(ctx);
        rig.clock.advance(300);
        page.txtRecord.setText(QStringLiteral("3"));
        Press(page, command);
        if (command == QLatin1String("cmdRedall"))
            rig.clock.advance(5000);

        QCOMPARE(page.txtReceive.text().trimmed(), MemoryText(command == QLatin1String("cmdReadOneRec") ? 1 : 3, 2).trimmed());
        if (command != QLatin1String("Command2"))
            QVERIFY(page.txtHaveDone.text().startsWith(records::DoneData(bus::ShowHex(sim::RecordMemory::RecordBytes(0, 2)), 2)));
        QCOMPARE(rig.dialogs.messages(),
                 QStringList{QStringLiteral("无法写入 %1（No space left on device），读到的数据未存入该文件，仍在窗口中。").arg(file)});
        QVERIFY(!QFile::exists(rig.ctx.path(file)));
        const QString other = file == QLatin1String("page.txt") ? QStringLiteral("data.txt") : QStringLiteral("page.txt");
        QCOMPARE(QFile::exists(rig.ctx.path(other)), command != QLatin1String("Command2") || other == QLatin1String("page.txt"));
    }

    // A full device as the folder's page.txt: the block loop reads every
    // block, keeps them in the window and names the file at its end.
    void pageFileOnAFullDevice()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        RecordsRig t(2, 25);
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), t.rig.ctx.path(QStringLiteral("page.txt"))));
        t.records.txtRecPages.setText(QStringLiteral("3"));
        t.records.CmdReadByPage();

        QCOMPARE(t.reads().size(), 3);
        QVERIFY(t.records.txtReceive.text().startsWith(MemoryText(25, 2)));
        QCOMPARE(t.rig.dialogs.messages().size(), 1);
        QVERIFY2(t.rig.dialogs.messages()[0].startsWith(QStringLiteral("无法写入 page.txt（")),
                 qPrintable(t.rig.dialogs.messages()[0]));
    }
};

QTEST_GUILESS_MAIN(TestRecordFaults)
#include "test_record_faults.moc"
