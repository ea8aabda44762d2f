// The window driven as the operator drives it, offscreen, on virtual time.
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>

using testing::Window;

class TestWindow : public QObject {
    Q_OBJECT
private slots:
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
};

QTEST_MAIN(TestWindow)
#include "test_window.moc"
