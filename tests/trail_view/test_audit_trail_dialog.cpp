// "审计记录…" at the end of the status bar opens the view of the archive's
// audit trail; it shows the entries, follows the logger filter and exports
// the rows shown through the window's file dialog.
#include "window_fixture.h"

#include "archive/archive.h"
#include "ui/audit_trail_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>

namespace {

bool Answered(trail_view::TrailSession& session)
{
    QSignalSpy spy(&session, &trail_view::TrailSession::shownChanged);
    while (session.reading())
        if (!spy.wait(10000))
            return false;
    return true;
}

}  // namespace

class TestAuditTrailDialog : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheStatusBarAndShowsTheTrail();
};

void TestAuditTrailDialog::opensFromTheStatusBarAndShowsTheTrail()
{
    testing::Window w;
    archive::Archive* store = w.form.archive.archive();
    QVERIFY(store);
    for (int station : {1, 2, 1}) {
        archive::AuditEntry e;
        e.at = QDateTime(QDate(2025, 3, 1), QTime(8, station));
        e.station = station;
        e.kind = archive::AuditKind::Clock;
        e.target = QStringLiteral("clock");
        e.newValue = QStringLiteral("2025-03-01 08:00:00");
        e.outcome = archive::AuditOutcome::Confirmed;
        e.source = QStringLiteral("window");
        QVERIFY(store->audit(e).ok());
    }

    auto* button = w.find<QToolButton>("cmdAuditTrail");
    QCOMPARE(button->parentWidget(), w.window.statusBar());
    QCOMPARE(button->text(), QStringLiteral("审计记录…"));
    QTest::mouseClick(button, Qt::LeftButton);
    auto* dialog = w.window.findChild<ui::AuditTrailDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(Answered(dialog->session()));
    auto* table = w.find<QTableView>("tblAuditTrail", dialog);
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(table->model()->index(0, int(trail_view::Column::Station)).data().toString(), QStringLiteral("1"));

    auto* logger = w.find<QComboBox>("cboAuditLogger", dialog);
    QCOMPARE(logger->count(), 3);  // every logger, then the two of the trail
    logger->setCurrentIndex(logger->findText(QStringLiteral("站号 2"), Qt::MatchEndsWith));
    QVERIFY(Answered(dialog->session()));
    QCOMPARE(table->model()->rowCount(), 1);

    // Exported through the window's file dialog: the rows shown.
    const QString path = w.rig.folder.filePath(QStringLiteral("trail"));
    w.rig.dialogs.fileNames << path;
    QSignalSpy exported(&dialog->session(), &trail_view::TrailSession::exported);
    w.click("cmdAuditExport", dialog);
    QVERIFY(exported.wait(10000));
    QCOMPARE(w.rig.dialogs.asked.last().kind, QStringLiteral("save"));
    const QByteArray csv = w.rig.readFile(QStringLiteral("trail.csv"));
    QCOMPARE(csv.count("\r\n"), 2);  // the header and the entry of station 2
    QVERIFY2(w.find<QLabel>("lblAuditStatus", dialog)->text().contains(QStringLiteral("已导出 1 条")),
             qPrintable(w.find<QLabel>("lblAuditStatus", dialog)->text()));

    // The button again brings up the same view.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.window.findChildren<ui::AuditTrailDialog*>().size(), 1);
}

QTEST_MAIN(TestAuditTrailDialog)
#include "test_audit_trail_dialog.moc"
