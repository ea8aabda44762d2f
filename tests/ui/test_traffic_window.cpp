// The traffic window opened from "通讯记录" and driven as the operator
// drives it, offscreen, on virtual time.
#include "window_fixture.h"

#include "traffic/row_text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTabWidget>

namespace {

// The main window on its first page, and the traffic window as it opens from it.
struct Traffic : testing::Window {
    Traffic() { window.tabs()->setCurrentIndex(0); }
    // The fault is put in the model before the click, because the click runs the whole exchange on
    // virtual time: when poll() returns, the reply or the timeout is already in the history.
    // Without an argument the model's faults are left as they are.
    void poll(std::optional<sim::Faults> faults = {})
    {
        if (faults)
            rig.model.nextFaults = {*faults};
        click("comDoOnce");
    }
    QWidget* open()
    {
        click("cmdTraffic");
        return find<QWidget>("frmTraffic");
    }
    QString label(QWidget* traffic, const char* name) { return find<QLabel>(name, traffic)->text(); }
    // Reads through the model the view shows, so a row number counts the rows left by the filter
    // and not the whole history.
    QString cell(QWidget* traffic, int row, traffic::Column column)
    {
        const QAbstractItemModel* model = find<QTableView>("trafficTable", traffic)->model();
        return model->data(model->index(row, int(column))).toString();
    }
    int rows(QWidget* traffic) { return find<QTableView>("trafficTable", traffic)->model()->rowCount(); }
};

}  // namespace

class TestTrafficWindow : public QObject {
    Q_OBJECT
private slots:
    void buttonOpensAWindowBesideTheMainOneThatFollowsThePolls()
    {
        Traffic w;
        w.poll();  // kept before the window was ever opened
        QWidget* traffic = w.open();
        QVERIFY(traffic->isVisible());
        QVERIFY(traffic->isWindow());
        QVERIFY(!traffic->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(traffic->windowTitle(), QStringLiteral("通讯记录"));
        QCOMPARE(w.rows(traffic), 1);
        // A Modbus RTU read: station 02, function 03, start address 00 00, count 00 10 (16
        // registers), then the CRC 44 35.
        QCOMPARE(w.cell(traffic, 0, traffic::Column::Request), QStringLiteral("02 03 00 00 00 10 44 35"));
        QCOMPARE(w.cell(traffic, 0, traffic::Column::Outcome), QStringLiteral("完整"));

        w.poll(sim::Faults{.noReply = true});  // the main window still takes the operator's clicks
        QCOMPARE(w.rows(traffic), 2);
        QCOMPARE(w.cell(traffic, 1, traffic::Column::Outcome), QStringLiteral("无应答"));
        QCOMPARE(w.cell(traffic, 1, traffic::Column::Reply), QString());
        QCOMPARE(w.label(traffic, "lblTrafficTotal"), QStringLiteral("总数 2"));
        QCOMPARE(w.label(traffic, "lblTrafficComplete"), QStringLiteral("完整 1"));
        QCOMPARE(w.label(traffic, "lblTrafficNoReply"), QStringLiteral("无应答 1"));
        QCOMPARE(w.label(traffic, "lblTrafficCrcError"), QStringLiteral("校验错误 0"));
        // One failed exchange out of the two kept so far: 1/2 is 50.0%.
        QCOMPARE(w.label(traffic, "lblTrafficErrorRate"), QStringLiteral("最近100次错误率 50.0% (1/2)"));

        // Closed, it holds no rows; opened again it shows what came meanwhile.
        traffic->close();
        QCOMPARE(w.rows(traffic), 0);
        w.poll(sim::Faults{.badCrc = true});
        // The same window is shown again and no second one is made, so the pointer taken at the
        // first opening stays good.
        QCOMPARE(w.open(), traffic);
        QCOMPARE(w.rows(traffic), 3);
        QCOMPARE(w.cell(traffic, 2, traffic::Column::Outcome), QStringLiteral("校验错误"));
        QCOMPARE(w.label(traffic, "lblTrafficCrcError"), QStringLiteral("校验错误 1"));
    }

    void filteredRowsAreSavedAsCsvThroughTheSaveDialog()
    {
        Traffic w;
        w.poll();
        w.poll(sim::Faults{.noReply = true});
        w.poll();
        QWidget* traffic = w.open();
        auto* filter = w.find<QComboBox>("cboTrafficFilter", traffic);
        // Chosen by its text, so the order of the filter's entries does not matter. Of the three
        // polls only the middle one went unanswered, which leaves one row.
        filter->setCurrentIndex(filter->findText(QStringLiteral("无应答")));
        QCOMPARE(w.rows(traffic), 1);

        w.rig.dialogs.fileNames = {w.rig.folder.filePath(QStringLiteral("line"))};  // the suffix is added
        w.click("cmdTrafficSave", traffic);
        QCOMPARE(w.rig.dialogs.asked.last().kind, QStringLiteral("save"));
        // The proposed name carries the virtual time of the save. The polls take 20, 500 and 20 ms
        // from 09:03:07.000, so the save falls at 07.540 and the name still ends in 090307.
        QCOMPARE(w.rig.dialogs.asked.last().title,
                 w.rig.folder.filePath(QStringLiteral("通讯记录_20240505_090307.csv")));
        QFile file(w.rig.folder.filePath(QStringLiteral("line.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of the
        // Chinese titles; mid(3) below skips it.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3);  // titles, the one row shown, nothing after the last line end
        QCOMPARE(lines[0], QStringLiteral("时间,站号,功能码,请求,应答,结果,耗时(ms)"));
        // The empty reply leaves two commas side by side. The time is 07.020 because the first
        // poll took 20 ms, and 500 is the wait in ms before the missing reply was given up.
        QCOMPARE(lines[1], QStringLiteral("2024-05-05 09:03:07.020,2,0x03,02 03 00 00 00 10 44 35,,无应答,500"));
        QVERIFY(w.label(traffic, "lblTrafficStatus").startsWith(QStringLiteral("已保存 1 条记录")));

        // Cancelled, nothing is written; a folder that is not there is named to the operator.
        w.rig.dialogs.fileNames = {QString(), w.rig.folder.filePath(QStringLiteral("missing/line.csv"))};
        w.click("cmdTrafficSave", traffic);
        QVERIFY(w.rig.dialogs.messages().isEmpty());
        w.click("cmdTrafficSave", traffic);
        QCOMPARE(w.rig.dialogs.messages().size(), 1);
        QVERIFY(w.rig.dialogs.messages()[0].contains(QStringLiteral("未能保存")));
    }

    void rowsAreCopiedAndTheHistoryCleared()
    {
        Traffic w;
        w.poll();
        w.poll(sim::Faults{.exceptionCode = 2});
        w.poll();
        QWidget* traffic = w.open();
        QCoreApplication::processEvents();  // the window system's activation of the new window
        // Focus is given only within an active window, and the Ctrl+C further down relies on the
        // table having it.
        QVERIFY(traffic->isActiveWindow());
        auto* table = w.find<QTableView>("trafficTable", traffic);
        // Emptied first, so that text left from before cannot hide what the copy button does with
        // no selection.
        QGuiApplication::clipboard()->clear();
        w.click("cmdTrafficCopy", traffic);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());  // nothing chosen, nothing copied
        QCOMPARE(w.label(traffic, "lblTrafficStatus"), QStringLiteral("请先选中要复制的记录。"));

        table->selectRow(1);
        w.click("cmdTrafficCopy", traffic);
        // The time is taken from the table and the other columns are spelled out, parted by tabs
        // and closed by a line feed. In the reply 02 83 02 30 F1, 83 is function 03 with the high
        // bit set, which marks a Modbus exception, and the next 02 is its code.
        const QString row1 = w.cell(traffic, 1, traffic::Column::Time) + QStringLiteral("\t2\t0x03\t02 03 00 00 00 10 44 35\t")
                             + QStringLiteral("02 83 02 30 F1\t异常应答，代码 2\t20\n");
        QCOMPARE(QGuiApplication::clipboard()->text(), row1);

        table->setFocus();
        // Select adds row 0 to the selection and keeps row 1, where selectRow() would replace it.
        // Row 0 is chosen last, so a copy in the order of choosing would put it after row 1 and
        // fail the endsWith check.
        table->selectionModel()->select(table->model()->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        // Two lines, each closed by a line feed, split into three parts, the last one empty.
        QCOMPARE(QGuiApplication::clipboard()->text().split(u'\n').size(), 3);  // rows 0 and 1, in table order
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(row1));

        w.click("cmdTrafficClear", traffic);
        QCOMPARE(w.rows(traffic), 0);
        QCOMPARE(w.label(traffic, "lblTrafficTotal"), QStringLiteral("总数 0"));
        QCOMPARE(w.label(traffic, "lblTrafficException"), QStringLiteral("异常应答 0"));
        // With no exchange left there is nothing to divide by, so a dash stands in place of a
        // rate.
        QCOMPARE(w.label(traffic, "lblTrafficErrorRate"), QStringLiteral("最近100次错误率 —"));
        // Clearing does not stop the recording: the next poll appears in the open window, and the
        // total counts from 1 again, not from 4.
        w.poll();
        QCOMPARE(w.rows(traffic), 1);
        QCOMPARE(w.label(traffic, "lblTrafficTotal"), QStringLiteral("总数 1"));
    }
};

QTEST_MAIN(TestTrafficWindow)
#include "test_traffic_window.moc"
