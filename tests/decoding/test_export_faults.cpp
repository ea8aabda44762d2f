// The one-key download under reply faults, and the download and the export
// with a program folder that refuses their files.
#include "failing_files.h"
#include "faults_at.h"
#include "records_fixture.h"

#include "decoding/workbook_file.h"
#include "platform/workbook_reader.h"
#include "records/record_text.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using testing::DecodedTime;
using testing::RecordsRig;

namespace {

// The export of the records already downloaded on t, through other files.
struct ExportThrough {
    ExportThrough(RecordsRig& t, platform::Files& files)
        : rig(t.rig),
          ctx{rig.port, rig.clock, rig.dialogs, files, rig.folder.path(), rig.link, rig.echo, rig.shared},
          exporting(ctx, t.records)
    {
    }
    testing::Rig& rig;
    panel::Context ctx;
    decoding::Exporting exporting;
};

}  // namespace

class TestExportFaults : public QObject {
    Q_OBJECT
private slots:
    // 40 records of 2 points lie in 4 blocks. Each fault hits the block at
    // 200 on every read, or on its first read only, or the record count.
    // Whatever the operator is not told about is the logger's own data; a
    // block that stayed wrong is named, and the records of the other blocks
    // are decoded right all the same. A count is taken only from a reply that
    // passes the reply rule: a spoilt one reads nothing and is named.
    void oneKeyDownload_data()
    {
        QTest::addColumn<QString>("target");  // "block", "block once", "count"
        QTest::addColumn<sim::Faults>("fault");
        for (const QString target : {"block", "block once", "count"})
            // "late" comes during the pause after a block, before the next request.
            for (const auto& [name, fault] : testing::EveryFault(500, 4))
                QTest::addRow("%s, %s", qPrintable(target), qPrintable(name)) << target << fault;
    }
    void oneKeyDownload()
    {
        QFETCH(QString, target);
        QFETCH(sim::Faults, fault);
        RecordsRig t(2, 40);
        t.rig.model.faultFor = target == QLatin1String("count")
                                   ? testing::FaultAt(3, 0x008A, fault)
                                   : testing::FaultAt(4, 200, fault, target == QLatin1String("block once") ? 1 : -1);
        t.exporting.cmdReadAllpage();
        QVERIFY(!t.rig.link.busy());
        QVERIFY(!t.records.PicCounter.isVisible());

        const QStringList told = t.rig.dialogs.messages();
        const QVector<records::Record>& decoded = t.exporting.decoded.set.records;
        if (target != QLatin1String("count")) {
            const bool mended = target == QLatin1String("block once") && !testing::Silent(fault);
            QCOMPARE(t.reads().size(), mended ? 5 : testing::Silent(fault) ? 4 : 6);
            QString expected;
            if (testing::Silent(fault))
                expected = QStringLiteral("以下数据记录仪无应答，未能读取：地址 200。");
            else if (!mended)
                expected = QStringLiteral("以下数据读了三次仍校验错误，已按最后一次读到的内容保留，请核对：地址 200。");
            QCOMPARE(told, expected.isEmpty() ? QStringList() : QStringList{expected});
            // The records wholly in the other blocks, found by their time stamps.
            for (int r = 0; r < 40; ++r) {
                if (12 * r + 12 > 200 && 12 * r < 400)
                    continue;
                const auto found = std::find_if(decoded.begin(), decoded.end(), [&](const records::Record& d) {
                    return records::StampText(d) == DecodedTime(r);
                });
                QVERIFY2(found != decoded.end(), qPrintable(DecodedTime(r)));
                QCOMPARE(testing::Values(*found), testing::HeldValues(r, 2));
            }
        }
        if (target == QLatin1String("count") && !testing::CountFailure(fault).isEmpty()) {
            // No count: nothing is read, and the operator hears why.
            QCOMPARE(t.reads().size(), 0);
            QCOMPARE(told, QStringList{QStringLiteral("未能读到记录条数（%1），未读取记录，请检查连接后重试。")
                                           .arg(testing::CountFailure(fault))});
            QCOMPARE(t.records.txtRecord.text(), QString());
        }
        // page.txt holds a line for every read made.
        QCOMPARE(t.rig.readFile(QStringLiteral("page.txt")).count("\r\n"), t.rig.port.written.size() - 1);
        if (!told.isEmpty())
            return;
        QCOMPARE(decoded.size(), 40);
        for (const records::Record& record : decoded) {
            QVERIFY(record.number <= 40);
            QCOMPARE(records::StampText(record), DecodedTime(int(record.number) - 1));
            QCOMPARE(testing::Values(record), testing::HeldValues(int(record.number) - 1, 2));
        }
    }

    // page.txt refused during the one-key download: every record is still
    // decoded and listed, and the operator learns that page.txt lacks them.
    void downloadWithPageFileRefused()
    {
        RecordsRig t(2, 40);
        testing::FailingFiles files(t.rig.files);
        files.failing = {QStringLiteral("page.txt")};
        panel::Context ctx{t.rig.port, t.rig.clock, t.rig.dialogs, files, t.rig.folder.path(), t.rig.link, t.rig.echo, t.rig.shared};
        records::Records page(ctx);
        decoding::Exporting exporting(ctx, page);
        exporting.cmdReadAllpage();

        QCOMPARE(exporting.decoded.set.records.size(), 40);
        QCOMPARE(page.txtHaveDone.text().count(QStringLiteral("\r\n")), 40);
        QCOMPARE(t.rig.dialogs.messages(),
                 QStringList{QStringLiteral("无法写入 page.txt（No space left on device），读到的数据未存入该文件，仍在窗口中。")});
        QVERIFY(!QFile::exists(t.rig.ctx.path(QStringLiteral("page.txt"))));
    }

    // The workbook cannot be made: its folder refused, or the file itself not
    // writable. The message names the place; the decoded records stay listed,
    // the raw text stays, and the export works once the folder is fine again.
    void workbookRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("data folder refused") << "folder";
        QTest::newRow("workbook cannot be written") << "file";
    }
    void workbookRefused()
    {
        QFETCH(QString, how);
        RecordsRig t(2, 12);
        t.exporting.cmdReadAllpage();
        const QString raw = t.records.txtReceive.text();
        const QString listed = t.records.txtHaveDone.text();
        QCOMPARE(t.exporting.decoded.set.records.size(), 12);

        testing::FailingFiles files(t.rig.files);
        const QString folder = t.rig.ctx.path(QStringLiteral("data"));
        const QString book = platform::Join(folder, decoding::WorkbookFileName(t.rig.clock.localNow()));
        QString expected;
        if (how == QLatin1String("folder")) {
            files.failing = {QStringLiteral("data")};
            expected = QStringLiteral("无法创建文件夹 %1，EXCEL数据表未生成。").arg(QDir::toNativeSeparators(folder));
        } else {
            // A link to a folder that is not there: the file cannot be written.
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::link(t.rig.ctx.path(QStringLiteral("gone/book.xls")), book));
            expected = QStringLiteral("EXCEL数据表 %1 无法保存：").arg(QDir::toNativeSeparators(book));
        }
        ExportThrough refused(t, files);
        t.rig.dialogs.asked.clear();
        refused.exporting.cmdDoWithData();

        QCOMPARE(t.rig.dialogs.messages().size(), 1);
        QVERIFY2(t.rig.dialogs.messages()[0].startsWith(expected), qPrintable(t.rig.dialogs.messages()[0]));
        QCOMPARE(t.records.txtReceive.text(), raw);
        QCOMPARE(t.records.txtHaveDone.text(), listed);
        QCOMPARE(refused.exporting.decoded.set.records.size(), 12);
        QVERIFY(!t.records.PicCounter.isVisible());

        files.failing.clear();
        QFile::remove(book);
        t.rig.dialogs.asked.clear();
        refused.exporting.cmdDoWithData();
        QCOMPARE(t.rig.dialogs.messages(),
                 QStringList{QStringLiteral("EXCEL数据表已成功生成，文件所在位置为") + QDir::toNativeSeparators(book)});
        const auto cells = platform::ReadFirstSheet(book);
        QVERIFY(cells);
        QCOMPARE(std::get<QString>(cells->at({13, 0})), DecodedTime(11) + u' ');
    }
};

QTEST_GUILESS_MAIN(TestExportFaults)
#include "test_export_faults.moc"
