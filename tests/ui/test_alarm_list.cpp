// "报警列表…" on the status bar: the monitor's alarms from the archive.
#include "window_fixture.h"

#include "archive/archive.h"
#include "ui/alarm_list_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

archive::AlarmRow Row(std::optional<int> station, int point, const char* kind, const char* state,
                      std::optional<int> tenths)
{
    archive::AlarmRow row;
    row.station = station;
    row.point = point;
    row.kind = QString::fromLatin1(kind);
    row.state = QString::fromLatin1(state);
    row.since = QDateTime(QDate(2024, 5, 5), QTime(8, 0), QTimeZone::utc());
    row.valueTenths = tenths;
    row.detail = QStringLiteral("what the monitor found");
    return row;
}

qint64 Keep(archive::Archive& archive, const archive::AlarmRow& row)
{
    archive::AuditEntry entry;
    entry.kind = archive::AuditKind::Alarm;
    return archive.keepAlarm(row, entry).value.id;
}

QStringList Column(QTableWidget* table, int column)
{
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << table->item(r, column)->text();
    return cells;
}

}  // namespace

class TestAlarmList : public QObject {
    Q_OBJECT
private slots:
    void showsTheMonitorsAlarms()
    {
        testing::Window w;
        auto opened = archive::Archive::open(w.rig.folder.filePath(QStringLiteral("archive.sqlite")));
        QVERIFY(opened.archive);
        archive::Archive& archive = *opened.archive;
        Keep(archive, Row(2, 3, "high", "active", 85));
        const qint64 lost = Keep(archive, Row(5, 0, "comm-lost", "cleared", std::nullopt));
        archive::AuditEntry ack;
        ack.kind = archive::AuditKind::AlarmAck;
        QVERIFY(archive.acknowledgeAlarm(lost, QStringLiteral("anna"), QStringLiteral("cable fixed"), ack).ok());

        auto* button = w.find<QToolButton>("cmdAlarmList");
        QCOMPARE(button->text(), QStringLiteral("报警列表…"));
        QTest::mouseClick(button, Qt::LeftButton);
        auto* dialog = w.window.findChild<ui::AlarmListDialog*>(QStringLiteral("AlarmListDialog"));
        QVERIFY(dialog && dialog->isVisible());
        auto* table = w.find<QTableWidget>("tblAlarms", dialog);
        QCOMPARE(Column(table, 0), (QStringList{"2", "1"}));  // newest first
        QCOMPARE(Column(table, 1), (QStringList{"5", "2"}));
        QCOMPARE(Column(table, 3), (QStringList{"通讯中断", "超上限"}));
        QCOMPARE(Column(table, 4), (QStringList{"已解除", "报警中"}));
        QCOMPARE(Column(table, 6), (QStringList{"", "8.5"}));
        QVERIFY(table->item(0, 7)->text().startsWith(QStringLiteral("anna ")));
        QVERIFY(table->item(0, 7)->text().endsWith(QStringLiteral("：cable fixed")));
        QCOMPARE(table->item(1, 3)->toolTip(), QStringLiteral("what the monitor found"));

        w.find<QCheckBox>("chkActiveAlarmsOnly", dialog)->setChecked(true);
        QCOMPARE(Column(table, 0), QStringList{"1"});

        // A new alarm shows at the next reading, the button's or the timer's.
        Keep(archive, Row(7, 1, "low", "active", -215));
        w.click("cmdReloadAlarms", dialog);
        QCOMPARE(Column(table, 0), (QStringList{"3", "1"}));
        QCOMPARE(Column(table, 6), (QStringList{"-21.5", "8.5"}));
        // The same dialog again, not a second one.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(w.window.findChildren<ui::AlarmListDialog*>().size(), 1);
    }

    void noArchiveIsSaid()
    {
        testing::Window w;
        QTest::mouseClick(w.find<QToolButton>("cmdAlarmList"), Qt::LeftButton);
        auto* dialog = w.window.findChild<ui::AlarmListDialog*>(QStringLiteral("AlarmListDialog"));
        QVERIFY(w.find<QLabel>("lblAlarmListState", dialog)->text().startsWith(QStringLiteral("无法读取存档")));
        QCOMPARE(w.find<QTableWidget>("tblAlarms", dialog)->rowCount(), 0);
    }
};

QTEST_MAIN(TestAlarmList)
#include "test_alarm_list.moc"
