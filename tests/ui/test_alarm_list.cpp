// "报警列表…" on the status bar: the monitor's alarms from the archive.
#include "window_fixture.h"

#include "accounts/directory.h"
#include "archive/archive.h"
#include "ui/alarm_list_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Puts alarms straight into the archive file that the window under test reads, then works the
// alarm list through its buttons and compares the cells it shows. Row builds an alarm, Keep stores
// it, and Column reads a table column back as text. AckRig joins window, archive and dialog for
// the acknowledgement tests, and MakeAccounts adds the users when signatures are needed. Answers
// to forms are scripted, so they have to be set before the click that asks for them. The archive
// connection opened by the test also serves to check what an acknowledgement stored.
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

// Returns the id the archive gave the alarm. In a new archive these count from 1, which is why the
// first test can expect "2" above "1" in the list.
qint64 Keep(archive::Archive& archive, const archive::AlarmRow& row)
{
    archive::AuditEntry entry;
    entry.kind = archive::AuditKind::Alarm;
    return archive.keepAlarm(row, entry).value.id;
}

// Needs an item in every cell of the column, since item() returns null where none was set. An
// empty table gives an empty list.
QStringList Column(QTableWidget* table, int column)
{
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << table->item(r, column)->text();
    return cells;
}

// anna (reviewer) and otto (operator) beside the administrator root-qa.
void MakeAccounts(archive::Archive& archive)
{
    accounts::Directory d(archive, QStringLiteral("test"), {}, accounts::LeastCost());
    const auto named = [](const char* name, const char* fullName, accounts::Role role) {
        accounts::Account a;
        a.name = QString::fromUtf8(name);
        a.fullName = QString::fromUtf8(fullName);
        a.role = role;
        return a;
    };
    // The administrator has to come first: it is added with no acting account, then read back and
    // passed as the one who adds the other two.
    QVERIFY(d.add(std::nullopt, named("root-qa", "Quality Admin", accounts::Role::Administrator), "Verwalter-2025", 0).ok());
    const auto admin = d.find(QStringLiteral("root-qa")).value;
    QVERIFY(d.add(admin, named("anna", "Anna Berg", accounts::Role::Reviewer), "Kühlhaus Nord 7", 0).ok());
    QVERIFY(d.add(admin, named("otto", "Otto Krause", accounts::Role::Operator), "Betrieb-Otto", 0).ok());
}

// The list of a fresh window on one active alarm, its only row selected.
struct AckRig {
    // Members are initialised in the order declared: the window supplies the folder, the archive
    // is opened in it, and the alarm is stored in that archive. Moving one above what it uses
    // would break the rig.
    testing::Window w;
    archive::Opening opened = archive::Archive::open(w.rig.folder.filePath(QStringLiteral("archive.sqlite")));
    qint64 id = Keep(*opened.archive, Row(2, 3, "high", "active", 85));
    ui::AlarmListDialog* dialog = nullptr;
    QTableWidget* table = nullptr;
    void open()
    {
        // Kept out of the initialisers so that a test can make accounts and log in before the
        // dialog is shown.
        dialog = ui::AlarmListDialog::ShowFor(w.form, &w.window);
        table = w.find<QTableWidget>("tblAlarms", dialog);
        table->selectRow(0);
    }
};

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
        // The second alarm has no value and is already cleared. Acknowledging it leaves its state
        // cell at cleared; only column 7 tells of the acknowledgement.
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
        // A missing value shows as an empty cell; 85 tenths shows as 8.5.
        QCOMPARE(Column(table, 6), (QStringList{"", "8.5"}));
        QVERIFY(table->item(0, 7)->text().startsWith(QStringLiteral("anna ")));
        QVERIFY(table->item(0, 7)->text().endsWith(QStringLiteral("：cable fixed")));
        QCOMPARE(table->item(1, 3)->toolTip(), QStringLiteral("what the monitor found"));

        // The filter works at once, without a reload: the cleared alarm 2 goes and alarm 1 stays.
        w.find<QCheckBox>("chkActiveAlarmsOnly", dialog)->setChecked(true);
        QCOMPARE(Column(table, 0), QStringList{"1"});

        // A new alarm shows at the next reading, the button's or the timer's.
        Keep(archive, Row(7, 1, "low", "active", -215));
        // Alarm 3 came in through the test's own connection, so the dialog has to read the archive
        // again. The filter stays on meanwhile, hence 3 and 1 without 2.
        w.click("cmdReloadAlarms", dialog);
        QCOMPARE(Column(table, 0), (QStringList{"3", "1"}));
        QCOMPARE(Column(table, 6), (QStringList{"-21.5", "8.5"}));
        // The same dialog again, not a second one.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(w.window.findChildren<ui::AlarmListDialog*>().size(), 1);
    }

    // Without accounts: the comment alone, the computer's user, no signature.
    void acknowledgedFromTheList()
    {
        AckRig a;
        QVERIFY(a.id > 0);
        a.open();
        // One answer for the one field expected. The form is answered during the click, so the
        // results can be checked right after it.
        a.w.rig.dialogs.forms = {QStringList{QStringLiteral("door was open")}};
        a.w.click("cmdAcknowledgeAlarm", a.dialog);
        const auto& form = a.w.rig.dialogs.asked.last();
        QCOMPARE(form.fields.size(), 1);
        QCOMPARE(form.fields[0].name, QStringLiteral("txtAckComment"));
        QCOMPARE(Column(a.table, 4), QStringList{"已确认"});
        QVERIFY(a.table->item(0, 7)->text().endsWith(QStringLiteral("：door was open")));
        QCOMPARE(a.opened.archive->signatures().value.size(), 0);
    }

    // With accounts: a reviewer picks the meaning and enters the password
    // again; a wrong one keeps nothing and counts as a failed login; an
    // operator may not acknowledge.
    void aReviewerSignsTheAcknowledgement()
    {
        AckRig a;
        MakeAccounts(*a.opened.archive);
        // The login takes this first script; the acknowledgement gets its own further down.
        a.w.rig.dialogs.forms = {QStringList{"anna", "Kühlhaus Nord 7"}};
        QVERIFY(a.w.form.logInAtStart());
        a.open();
        a.w.rig.dialogs.forms = {QStringList{"door was open", "已批准", "not hers"}};
        a.w.click("cmdAcknowledgeAlarm", a.dialog);
        // The refusal message follows the form in the record of what was asked, so last() would
        // give the message. Searching from the end finds the latest form instead of an earlier
        // one.
        const auto form = *std::find_if(a.w.rig.dialogs.asked.crbegin(), a.w.rig.dialogs.asked.crend(),
                                        [](const auto& asked) { return asked.kind == u"form"; });
        QCOMPARE(form.fields.size(), 3);
        QCOMPARE(form.fields[1].name, QStringLiteral("cboAckMeaning"));
        QCOMPARE(form.fields[1].choices, (QStringList{"已审核", "已批准", "对该操作负责"}));
        QVERIFY(form.fields[2].secret);
        QVERIFY2(a.w.rig.dialogs.messages().last().contains(QStringLiteral("报警未确认")),
                 qPrintable(a.w.rig.dialogs.messages().last()));
        QCOMPARE(Column(a.table, 4), QStringList{"报警中"});
        // The last audit entry is the login attempt, so no acknowledgement was recorded after the
        // wrong password.
        QCOMPARE(a.opened.archive->auditEntries({}).value.last().kind, archive::AuditKind::Login);

        a.w.rig.dialogs.forms = {QStringList{"door was open", "已批准", "Kühlhaus Nord 7"}};
        a.w.click("cmdAcknowledgeAlarm", a.dialog);
        QCOMPARE(Column(a.table, 4), QStringList{"已确认"});
        const auto signatures = a.opened.archive->signatures().value;
        QCOMPARE(signatures.size(), 1);
        QCOMPARE(signatures[0].account, QStringLiteral("anna"));
        QCOMPARE(signatures[0].fullName, QStringLiteral("Anna Berg"));
        // The choice picked in Chinese is stored as the word "approved", independent of the
        // wording on screen.
        QCOMPARE(signatures[0].meaning, QStringLiteral("approved"));
        QCOMPARE(signatures[0].document, QStringLiteral("alarm %1").arg(a.id));
        QVERIFY(a.opened.archive->verifySignatures().value.isEmpty());
        QCOMPARE(a.opened.archive->alarm(a.id).value->ackUser, QStringLiteral("anna"));
    }

    void anOperatorMayNotAcknowledge()
    {
        AckRig a;
        MakeAccounts(*a.opened.archive);
        a.w.rig.dialogs.forms = {QStringList{"otto", "Betrieb-Otto"}};
        QVERIFY(a.w.form.logInAtStart());
        a.open();
        // Counted after the login, which asks something too, so the difference below belongs to
        // the click alone.
        const qsizetype asked = a.w.rig.dialogs.asked.size();
        a.w.click("cmdAcknowledgeAlarm", a.dialog);
        QCOMPARE(a.w.rig.dialogs.asked.size(), asked + 1);  // the refusal, no form
        QVERIFY(a.w.rig.dialogs.messages().last().contains(QStringLiteral("无权确认报警")));
        QCOMPARE(Column(a.table, 4), QStringList{"报警中"});
    }

    void noArchiveIsSaid()
    {
        // No archive is opened or filled here first, so the dialog has nothing to read: it has to
        // say so in its label and leave the table without rows.
        testing::Window w;
        QTest::mouseClick(w.find<QToolButton>("cmdAlarmList"), Qt::LeftButton);
        auto* dialog = w.window.findChild<ui::AlarmListDialog*>(QStringLiteral("AlarmListDialog"));
        QVERIFY(w.find<QLabel>("lblAlarmListState", dialog)->text().startsWith(QStringLiteral("无法读取存档")));
        QCOMPARE(w.find<QTableWidget>("tblAlarms", dialog)->rowCount(), 0);
    }
};

// The class with Q_OBJECT stands in this .cpp, so its moc output is included below, after the
// class it refers to.
QTEST_MAIN(TestAlarmList)
#include "test_alarm_list.moc"
