// The window driven as the operator drives it, offscreen, on virtual time.
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>

using testing::Window;

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    // A file chosen in a save dialog that is the archive or a settings file,
    // by name or through a link (the extension the page adds included), is
    // refused with a box naming it and left as it was.
    void saveDialogsNeverWriteOverKeptFiles()
    {
        Window w;
        const QDir folder(w.rig.folder.path());
        const auto read = [&](const QString& name) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
        };
        w.rig.writeFile(QStringLiteral("archive.sqlite"), "kept records");
        const QByteArray comm = read(QStringLiteral("comm.set"));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("archive.sqlite")), folder.filePath(QStringLiteral("list.txt"))));
        w.rig.dialogs.fileNames << folder.filePath(QStringLiteral("list")) << folder.filePath(QStringLiteral("comm.set"))
                                << folder.filePath(QStringLiteral("sub/../archive.sqlite-wal"));
        for (int i = 0; i < 3; ++i)
            w.form.sensors.cmdSaveSn();
        QCOMPARE(read(QStringLiteral("archive.sqlite")), QByteArray("kept records"));
        QCOMPARE(read(QStringLiteral("comm.set")), comm);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("archive.sqlite-wal"))));
        const QString told = w.rig.dialogs.messages().join(u'\n');
        QVERIFY2(told.contains(QStringLiteral("list.txt")) && told.contains(QStringLiteral("comm.set")) &&
                     told.contains(QStringLiteral("archive.sqlite-wal")),
                 qPrintable(told));
    }

    void switchingPagesDoesNotStopCyclicPolling()
    {
        Window w;
        w.rig.model.setReg(161, 2);
        w.window.tabs()->setCurrentIndex(0);
        w.click("cmdOneM");
        w.rig.clock.advance(1600);
        QCOMPARE(w.find<QLabel>("lblCicle")->text(), QStringLiteral("1"));
        for (int page : {1, 2, 3}) {
            w.window.tabs()->setCurrentIndex(page);
            w.rig.clock.advance(1000);
        }
        QCOMPARE(w.find<QLabel>("lblCicle")->text(), QStringLiteral("4"));
        QCOMPARE(w.find<QLineEdit>("txtValue1_0")->text(), w.form.grid.txtValue1(0).text());
        QVERIFY(w.find<QLineEdit>("txtValue1_0")->text() != QStringLiteral("0"));
        w.click("cmdStopOnce");
    }

    void clearShowEmptiesBothRecordBoxes()
    {
        Window w;
        w.form.records.txtReceive.setText(QStringLiteral(" 5B 5D 15"));
        w.form.records.txtHaveDone.setText(QStringLiteral("line\r\n"));
        w.window.tabs()->setCurrentIndex(1);
        QCOMPARE(w.find<QTextEdit>("txtReceive")->toPlainText(), QStringLiteral(" 5B 5D 15"));
        w.click("cmdClearShow");
        QCOMPARE(w.find<QTextEdit>("txtReceive")->toPlainText(), QString());
        QCOMPARE(w.find<QTextEdit>("txtHaveDone")->toPlainText(), QString());  // on the tab not shown
        QCOMPARE(w.form.records.txtHaveDone.text(), QString());
    }

    void busyLinkIsShownAndRefusesASecondCommand()
    {
        Window w;
        w.window.tabs()->setCurrentIndex(0);
        w.rig.model.nextFaults = {sim::Faults{.noReply = true}};
        bool busySeen = false;
        // The operator clicks "读取" of the point count while the poll waits.
        w.rig.clock.schedule(50, [&] {
            busySeen = w.find<QLabel>("lblBusy")->isVisible();
            w.click("cmdReadSet_11");
        });
        w.click("comDoOnce");
        QVERIFY(busySeen);
        QCOMPARE(w.rig.port.written.size(), 1);
        QVERIFY(w.find<QLabel>("lblStatus")->text().startsWith(QStringLiteral("通讯忙")));
        QVERIFY(!w.find<QLabel>("lblBusy")->isVisible());
    }

    // The lamp shows every exchange of the cyclic poll; the busy mark is left
    // out of the poll's own ticks and shows for everything else.
    void busyMarkStaysOutOfTheCyclicPoll()
    {
        Window w;
        w.window.tabs()->setCurrentIndex(0);
        auto* busy = w.find<QLabel>("lblBusy");
        struct Seen {
            bool link = false;
            bool mark = false;
        };
        Seen tick, single;
        const auto look = [&](Seen& seen) {
            seen.link = w.form.link.busy();
            seen.mark = busy->isVisible();
        };
        w.click("cmdOneM");  // a tick every 1000 ms; a reply comes 20 ms after its request
        w.rig.clock.schedule(1010, [&] { look(tick); });
        w.rig.clock.schedule(1500, [&] { w.click("comDoOnce"); });
        w.rig.clock.schedule(1510, [&] { look(single); });
        w.rig.clock.advance(3100);
        w.click("cmdStopOnce");
        QVERIFY(tick.link);
        QVERIFY(!tick.mark);
        QVERIFY(single.link);
        QVERIFY(single.mark);
        QVERIFY(!busy->isVisible());
        QCOMPARE(w.form.polling.lblCicle.text(), QStringLiteral("4"));  // three ticks and the single poll
    }
};

QTEST_MAIN(TestWindow)
#include "test_window.moc"
