// The window's login once the archive has accounts: asked at start (a cancel
// closes the tool), again after the idle time on virtual time; a write to the
// logger runs only under a login, its audit entry names the account; an
// operator's limit change on the analysis page is refused.
#include "window_fixture.h"

#include "accounts/directory.h"
#include "archive/archive.h"

#include <QtTest>

using testing::Window;

namespace {

constexpr qint64 kMinute = 60 * 1000;

// root-qa (administrator) and otto (operator) in the program folder's archive.
void MakeAccounts(const QString& programFolder)
{
    archive::Opening opened = archive::Archive::open(QDir(programFolder).filePath(QStringLiteral("archive.sqlite")));
    QVERIFY(opened.archive);
    accounts::Directory d(*opened.archive, QStringLiteral("test"), {}, accounts::LeastCost());
    accounts::Account admin;
    admin.name = QStringLiteral("root-qa");
    admin.fullName = QStringLiteral("Quality Admin");
    admin.role = accounts::Role::Administrator;
    QVERIFY(d.add(std::nullopt, admin, "Verwalter-2025", 0).ok());
    accounts::Account otto;
    otto.name = QStringLiteral("otto");
    otto.fullName = QStringLiteral("Otto Krause");
    otto.role = accounts::Role::Operator;
    QVERIFY(d.add(d.find(admin.name).value, otto, "Betrieb-Otto", 0).ok());
}

std::optional<QStringList> As(const char* name, const char* password)
{
    return QStringList{QString::fromUtf8(name), QString::fromUtf8(password)};
}

QVector<archive::AuditEntry> Entries(const Window& w, archive::AuditKind kind)
{
    archive::Opening opened = archive::Archive::open(w.rig.folder.filePath(QStringLiteral("archive.sqlite")));
    QVector<archive::AuditEntry> out;
    for (const archive::AuditEntry& e : opened.archive->auditEntries({}).value)
        if (e.kind == kind)
            out << e;
    return out;
}

}  // namespace

class TestLoginWindow : public QObject {
    Q_OBJECT
private slots:
    void withoutAccountsNothingIsAsked()
    {
        Window w;
        QVERIFY(w.form.logInAtStart());
        QCOMPARE(w.rig.dialogs.asked.size(), 0);
        w.form.device.txtSetValues(3).setText(QStringLiteral("12"));
        w.click("cmdSetV_3");
        QCOMPARE(w.rig.model.reg(153), quint16(12));
    }

    void aCancelledLoginAtStartClosesTheTool()
    {
        Window w;
        MakeAccounts(w.rig.folder.path());
        w.rig.dialogs.forms = {std::nullopt};
        QVERIFY(!w.form.logInAtStart());
        QCOMPARE(w.rig.dialogs.asked.size(), 1);
        const auto& form = w.rig.dialogs.asked[0];
        QCOMPARE(form.kind, QStringLiteral("form"));
        QCOMPARE(form.fields.size(), 2);
        QCOMPARE(form.fields[0].name, QStringLiteral("txtLoginName"));
        QCOMPARE(form.fields[1].name, QStringLiteral("txtLoginPassword"));
        QVERIFY(form.fields[1].secret && !form.fields[0].secret);
    }

    void writesRunUnderTheLoginAndTheIdleTimeEndsIt()
    {
        Window w;
        MakeAccounts(w.rig.folder.path());
        w.rig.dialogs.forms = {As("otto", "not Otto's"), As("otto", "Betrieb-Otto")};
        QVERIFY(w.form.logInAtStart());
        QCOMPARE(w.rig.dialogs.asked.size(), 2);
        QCOMPARE(Entries(w, archive::AuditKind::Login).size(), 1);  // the wrong password

        w.form.device.txtSetValues(3).setText(QStringLiteral("12"));
        w.click("cmdSetV_3");
        QCOMPARE(w.rig.model.reg(153), quint16(12));
        const auto written = Entries(w, archive::AuditKind::Parameter);
        QCOMPARE(written.size(), 1);
        QCOMPARE(written[0].account, QStringLiteral("otto"));

        // 15 minutes without the operator (login.set's default): logged out, asked again, cancelled.
        w.rig.dialogs.forms = {std::nullopt};
        w.rig.clock.advance(15 * kMinute + 10000);
        QCOMPARE(w.rig.dialogs.asked.size(), 3);
        QVERIFY(!w.form.login.account());
        // A write now asks for the login first; cancelled, nothing goes out.
        w.rig.dialogs.forms = {std::nullopt};
        w.rig.sent();
        w.form.device.txtSetValues(3).setText(QStringLiteral("13"));
        w.click("cmdSetV_3");
        QCOMPARE(w.rig.dialogs.asked.size(), 4);
        QCOMPARE(w.rig.model.reg(153), quint16(12));
        QCOMPARE(Entries(w, archive::AuditKind::Parameter).size(), 1);
    }

    void anOperatorMayNotSetTheScaleFactors()
    {
        Window w;
        MakeAccounts(w.rig.folder.path());
        w.rig.dialogs.forms = {As("otto", "Betrieb-Otto")};
        QVERIFY(w.form.logInAtStart());
        w.rig.sent();
        w.form.device.txtScaleValue(0).setText(QStringLiteral("2"));
        w.form.device.cmdSetScale(0);
        QCOMPARE(w.rig.sent(), QStringList());
        QVERIFY2(w.rig.dialogs.messages().last().contains(QStringLiteral("无权")),
                 qPrintable(w.rig.dialogs.messages().join('\n')));
    }
};

QTEST_MAIN(TestLoginWindow)
#include "test_login_window.moc"
