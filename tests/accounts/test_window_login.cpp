// The window's login without a window: off while the archive has no
// accounts; then a login at start, the role of each action judged, the login
// asked again after the idle time (virtual), refusals audited and locked as on
// the command line, and no recording while the accounts cannot be checked.
#include "accounts/accounts_note.h"
#include "accounts/directory.h"
#include "accounts/login_settings.h"
#include "accounts/window_login.h"
#include "archive_files.h"

#include <QFile>
#include <QtTest>

using namespace accounts;

namespace {

// Both the starting wall clock of each fixture and the creation time of its accounts, fixed so
// that lock times come out the same on each run.
constexpr qint64 kNow = 1'735'000'000'000;
constexpr qint64 kMinute = 60 * 1000;

// The full name is the name in capitals, "otto" giving "OTTO", so a check against the account's
// name fails if the full name turns up in its place.
Account Named(const QString& name, Role role)
{
    Account a;
    a.name = name;
    a.fullName = name.toUpper();
    a.role = role;
    return a;
}

// A real archive, a program folder, the dialog's answers from a script and
// both clocks in the test's hand.
struct Fixture {
    testing::ArchiveFolder folder;
    QTemporaryDir programFolder;
    // Opened while the fixture is built, so folder has to be declared above it; on the way out the
    // archive closes before its folder goes. It is null when opening failed, hence the
    // QVERIFY(f.archive) at the head of the tests.
    std::unique_ptr<archive::Archive> archive = folder.open().archive;
    bool reachable = true;
    QList<std::optional<LoginEntry>> answers;  // the dialog's, in turn; none left: cancel
    QStringList asked, told;
    // Differs from the empty string on purpose: a comparison with QString() then passes only if
    // the hook really reported that nobody is logged in.
    QString account = QStringLiteral("(never set)");
    qint64 steady = 0;
    qint64 wall = kNow;
    LoginSettings settings;
    // Declared last so that it is destroyed first, while the archive and the lists its hooks reach
    // through this still exist.
    std::unique_ptr<WindowLogin> login;

    // The settings are handed over here, so a test that changes them does so before this call. The
    // hooks read reachable, the answers and both clocks each time they run, so those may change
    // afterwards.
    void make()
    {
        login = std::make_unique<WindowLogin>(
            programFolder.path(), QStringLiteral("window"), settings,
            WindowLogin::Hooks{[this]() -> std::optional<bool> {
                                   // Three results: nullopt when the accounts cannot be looked up,
                                   // otherwise whether the archive requires a login. The
                                   // difference between nullopt and false is what
                                   // accountsThatCannotBeCheckedStopEverything turns on.
                                   if (!reachable)
                                       return std::nullopt;
                                   return Directory(*archive, QStringLiteral("look")).required().value;
                               },
                               [this] { return reachable ? archive.get() : nullptr; },
                               [] { return QStringLiteral("server away"); },
                               [this](const QString& text) -> std::optional<LoginEntry> {
                                   // The prompt is noted before the answer is taken, so asked
                                   // counts cancelled dialogs too. An empty script answers with a
                                   // cancel, which ends the asking after refused entries.
                                   asked << text;
                                   return answers.isEmpty() ? std::nullopt : answers.takeFirst();
                               },
                               [this](const QString& text) { told << text; },
                               [this](const QString& name) { account = name; },
                               [this] { return steady; },
                               [this] { return wall; }},
            LeastCost());
    }
    // root-qa (administrator), anna (reviewer), otto (operator).
    bool populate()
    {
        Directory d(*archive, QStringLiteral("test"), {}, LeastCost());
        // The first account has no one to add it, so the acting account is nullopt; root-qa then
        // adds the other two. The result is false as soon as one step fails.
        if (!d.add(std::nullopt, Named("root-qa", Role::Administrator), "Verwalter-2025", kNow).ok())
            return false;
        const auto admin = d.find(QStringLiteral("root-qa")).value;
        return d.add(admin, Named("anna", Role::Reviewer), "Kühlhaus Nord 7", kNow).ok() &&
               d.add(admin, Named("otto", Role::Operator), "Betrieb-Otto", kNow).ok();
    }
    // The passwords repeat those in populate() and must change together with them. A name outside
    // the table gets an empty password.
    static LoginEntry as(const QString& name)
    {
        static const QHash<QString, QByteArray> passwords{
            {"root-qa", "Verwalter-2025"}, {"anna", "Kühlhaus Nord 7"}, {"otto", "Betrieb-Otto"}};
        return {name, passwords.value(name)};
    }
    // The login and lock entries alone, each as "kind|new value|outcome|account", so that what
    // populate() or a disabled account leaves in the trail under other kinds does not disturb the
    // comparisons.
    QStringList entries()
    {
        QStringList out;
        for (const archive::AuditEntry& e : archive->auditEntries({}).value)
            if (e.kind == archive::AuditKind::Login || e.kind == archive::AuditKind::AccountLock)
                out << QStringLiteral("%1|%2|%3|%4").arg(archive::KindWord(e.kind), e.newValue,
                                                          archive::OutcomeWord(e.outcome), e.account);
        return out;
    }
};

}  // namespace

// Each test builds its own Fixture, so accounts, clocks, script and audit trail start afresh and
// the tests do not depend on their order.
class TestWindowLogin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void offWhileThereAreNoAccounts();
    void aLoginAtStartAndItsRefusals();
    void theRoleOfEachAction_data();
    void theRoleOfEachAction();
    void theIdleTimeEndsTheLogin();
    void failuresLockAsLoginSetSays();
    void anAccountDisabledMeanwhileEndsTheLogin();
    void accountsThatCannotBeCheckedStopEverything();
    void loginSettings_data();
    void loginSettings();
};

void TestWindowLogin::offWhileThereAreNoAccounts()
{
    Fixture f;
    QVERIFY(f.archive);
    f.make();
    QCOMPARE(f.login->start(), WindowLogin::Start::NoAccounts);
    // Without accounts there is no role to judge, so even a change of limits, refused to an
    // operator later on, goes through without a dialog.
    QVERIFY(f.login->admit(Action::WriteLogger));
    QVERIFY(f.login->admit(Action::ChangeLimits));
    QCOMPARE(f.asked, QStringList());
    QVERIFY(!AccountsNoted(f.programFolder.path()));
}

void TestWindowLogin::aLoginAtStartAndItsRefusals()
{
    Fixture f;
    QVERIFY(f.archive && f.populate());
    f.make();
    // Cancelled: the tool closes; nothing logged in.
    QCOMPARE(f.login->start(), WindowLogin::Start::Cancelled);
    QCOMPARE(f.asked.size(), 1);
    QVERIFY(!f.login->account());
    // The accounts were seen: the program folder notes them.
    QVERIFY(AccountsNoted(f.programFolder.path()));

    f.asked.clear();
    // Two refusals and then a valid entry: start() keeps asking until one is accepted, which makes
    // three dialogs. The first prompt is the plain one; the second and third carry the refusal of
    // the entry before.
    f.answers = {LoginEntry{"otto", "not Otto's"}, LoginEntry{"nobody", "whatever-1"}, Fixture::as("otto")};
    QCOMPARE(f.login->start(), WindowLogin::Start::LoggedIn);
    QCOMPARE(f.asked.size(), 3);
    // A wrong name and a wrong password read alike.
    QCOMPARE(f.asked[1], f.asked[2]);
    QVERIFY2(f.asked[1].contains(QStringLiteral("用户名或密码错误")), qPrintable(f.asked[1]));
    QCOMPARE(f.login->account()->name, QStringLiteral("otto"));
    QCOMPARE(f.account, QStringLiteral("otto"));
    // The trail does tell the two apart, and leaves the account empty for the unknown name.
    // Neither the cancelled start nor the successful login adds an entry here.
    QCOMPARE(f.entries(), (QStringList{"login|wrong password|failed|otto", "login|no such account|failed|"}));
    QVERIFY(f.archive->verifyChain().value.intact());
}

void TestWindowLogin::theRoleOfEachAction_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("allowed");
    // The action travels as an int, which Qt Test can store without a metatype declaration; the
    // test casts it back.
    const auto row = [](const char* who, Action a, bool allowed) {
        QTest::addRow("%s: %s", who, qPrintable(ActionText(a))) << QString::fromLatin1(who) << int(a) << allowed;
    };
    row("otto", Action::WriteLogger, true);
    row("otto", Action::Download, true);
    row("otto", Action::AcknowledgeAlarm, false);
    row("otto", Action::ChangeLimits, false);
    row("otto", Action::ChangeCalibration, false);
    row("anna", Action::Sign, true);
    row("anna", Action::ChangeLimits, false);
    row("root-qa", Action::ChangeLimits, true);
    row("root-qa", Action::ChangeCalibration, true);
}

void TestWindowLogin::theRoleOfEachAction()
{
    QFETCH(QString, who);
    QFETCH(int, action);
    QFETCH(bool, allowed);
    Fixture f;
    QVERIFY(f.archive && f.populate());
    f.make();
    // No login at start here: the action asks for it.
    f.answers = {Fixture::as(who)};
    // With nobody logged in, admit() first runs the dialog and then judges the role of the account
    // that came out of it.
    QCOMPARE(f.login->admit(Action(action)), allowed);
    // One dialog even where the role is refused: the refusal is told, and no other login is
    // offered in its place.
    QCOMPARE(f.asked.size(), 1);
    QCOMPARE(f.told.size(), allowed ? 0 : 1);
    if (!allowed)
        QVERIFY2(f.told[0].contains(who) && f.told[0].contains(QStringLiteral("无权")), qPrintable(f.told[0]));
    // The login stays: the next action asks nothing.
    QCOMPARE(f.login->admit(Action::Read), true);
    QCOMPARE(f.asked.size(), 1);
}

void TestWindowLogin::theIdleTimeEndsTheLogin()
{
    Fixture f;
    QVERIFY(f.archive && f.populate());
    f.settings.idleMinutes = 10;
    f.make();
    f.answers = {Fixture::as("otto")};
    QCOMPARE(f.login->start(), WindowLogin::Start::LoggedIn);
    // One millisecond short of the ten minutes. Only the steady clock moves in this test; the wall
    // clock stands still, so it plays no part in the idle time.
    f.steady = 10 * kMinute - 1;
    QVERIFY(!f.login->checkIdle());
    f.login->touch();  // the operator: the idle time starts again
    // Now 1,199,998 ms since the start but only 599,999 since touch(), so the login holds. Without
    // the touch it would have ended.
    f.steady += 10 * kMinute - 1;
    QVERIFY(!f.login->checkIdle());
    QVERIFY(f.login->admit(Action::WriteLogger));  // an action counts as the operator's too
    // Exactly 600,000 ms after the admitted action: the limit itself already counts as idle.
    f.steady += 10 * kMinute;
    // Idle: the login ends, the dialog asks again; cancelled, nobody is logged in.
    QVERIFY(f.login->checkIdle());
    QVERIFY(!f.login->account());
    QCOMPARE(f.account, QString());
    QCOMPARE(f.asked.size(), 2);
    QVERIFY2(f.asked[1].contains(QStringLiteral("10 分钟无操作")), qPrintable(f.asked[1]));
    QCOMPARE(f.entries(), QStringList{"login|logged out|done|otto"});
    QVERIFY(!f.login->checkIdle());  // nothing more to end
    // The next action asks for the login again, and runs only with it.
    QVERIFY(!f.login->admit(Action::WriteLogger));
    // The login after an idle end need not be the same person's: Anna takes over from Otto, and
    // the account reported changes with her.
    f.answers = {Fixture::as("anna")};
    QVERIFY(f.login->admit(Action::WriteLogger));
    QCOMPARE(f.account, QStringLiteral("anna"));
}

void TestWindowLogin::failuresLockAsLoginSetSays()
{
    Fixture f;
    QVERIFY(f.archive && f.populate());
    // Three failures lock for 30 minutes. Set before make(), which hands the settings over.
    f.settings.lockout = {3, 30 * kMinute};
    f.make();
    const LoginEntry wrong{"anna", "not hers"};
    // Dialogs 1 to 3 take the wrong password, dialog 4 reports the lock and takes the right one,
    // dialog 5 reports that refusal and finds the script empty: five prompts, then Cancelled.
    f.answers = {wrong, wrong, wrong, Fixture::as("anna")};
    QCOMPARE(f.login->start(), WindowLogin::Start::Cancelled);  // after the answers ran out
    // The third failure locked the account: the right password is refused too.
    QVERIFY2(f.asked[3].contains(QStringLiteral("锁定")), qPrintable(f.asked[3]));
    QVERIFY(f.asked.size() == 5 && f.asked[4].contains(QStringLiteral("账户已锁定")));
    QVERIFY(!f.login->account());
    const QStringList entries = f.entries();
    // The attempt during the lock is entered as "account locked", not as a fourth wrong password,
    // and it does not lock the account a second time.
    QCOMPARE(entries.count(QStringLiteral("login|wrong password|failed|anna")), 3);
    QVERIFY(entries.contains(QStringLiteral("login|account locked|failed|anna")));
    QCOMPARE(std::count_if(entries.cbegin(), entries.cend(), [](const QString& e) { return e.startsWith("account-lock|"); }), 1);
    // After the 30 minutes the password is taken again.
    f.wall += 30 * kMinute;
    f.answers = {Fixture::as("anna")};
    QCOMPARE(f.login->start(), WindowLogin::Start::LoggedIn);
}

void TestWindowLogin::anAccountDisabledMeanwhileEndsTheLogin()
{
    Fixture f;
    QVERIFY(f.archive && f.populate());
    f.make();
    f.answers = {Fixture::as("otto")};
    QCOMPARE(f.login->start(), WindowLogin::Start::LoggedIn);
    // A second directory on the same archive plays the administrator at work elsewhere while Otto
    // is logged in at the window.
    Directory d(*f.archive, QStringLiteral("test"));
    QVERIFY(d.disable(*d.find(QStringLiteral("root-qa")).value, QStringLiteral("otto")).ok());
    // Otto's role allows this action, so the refusal comes from the disabled account: admit()
    // looks at the account again and does not rely on the login at start.
    QVERIFY(!f.login->admit(Action::WriteLogger));  // asked again, cancelled
    QCOMPARE(f.asked.size(), 2);
    QCOMPARE(f.account, QString());
}

void TestWindowLogin::accountsThatCannotBeCheckedStopEverything()
{
    Fixture f;
    QVERIFY(f.archive);
    f.make();
    f.reachable = false;
    // Never seen accounts: the window works as it did.
    QCOMPARE(f.login->start(), WindowLogin::Start::NoAccounts);
    QVERIFY(f.login->admit(Action::WriteLogger));

    // The note is all that changes between the two starts. The archive is still out of reach, yet
    // NoAccounts becomes CannotCheck, because the folder now says that accounts were seen.
    QVERIFY(NoteAccounts(f.programFolder.path()).isEmpty());
    QCOMPARE(f.login->start(), WindowLogin::Start::CannotCheck);
    QVERIFY(!f.login->admit(Action::WriteLogger));
    QVERIFY(!f.login->admit(Action::Download));
    QCOMPARE(f.asked, QStringList());  // no login to offer: it could not be checked
    // One message from start() and one from each refused action; the two calls before the note
    // told nothing.
    QCOMPARE(f.told.size(), 3);
    QVERIFY2(f.told[0].contains(QStringLiteral("server away")), qPrintable(f.told[0]));
}

void TestWindowLogin::loginSettings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("idle");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("lockMinutes");
    QTest::addColumn<int>("problems");
    QTest::newRow("empty: the defaults") << QByteArray() << 15 << 5 << 15 << 0;
    // Also mixes what a hand-edited file may hold: a comment line, a CRLF ending, and equals signs
    // with and without spaces.
    QTest::newRow("all three") << QByteArray("# ours\nidle-minutes = 5\r\nfailures-to-lock=3\nlock-minutes = 60\n") << 5
                               << 3 << 60 << 0;
    QTest::newRow("no idle login is no setting") << QByteArray("idle-minutes = 0\n") << 15 << 5 << 15 << 1;
    // Each refused value keeps its own default and counts as one problem, so two bad lines give 5
    // and 15 with two problems.
    QTest::newRow("no lock is no setting") << QByteArray("failures-to-lock = 1000\nlock-minutes = 0\n") << 15 << 5 << 15
                                           << 2;
    // The unknown name is counted, and reading goes on: the next line still sets 7.
    QTest::newRow("a name it does not know") << QByteArray("idle = 5\nidle-minutes = 7\n") << 7 << 5 << 15 << 1;
    QTest::newRow("not a number") << QByteArray("lock-minutes = -5\n") << 15 << 5 << 15 << 1;
}

void TestWindowLogin::loginSettings()
{
    QFETCH(QByteArray, text);
    QFETCH(int, idle);
    QFETCH(int, failures);
    QFETCH(int, lockMinutes);
    QFETCH(int, problems);
    const LoginSettingsParse parsed = ParseLoginSettings(text);
    QCOMPARE(parsed.settings.idleMinutes, idle);
    QCOMPARE(parsed.settings.lockout.failuresToLock, failures);
    // The file speaks of minutes, the setting holds milliseconds: 60 becomes 3,600,000.
    QCOMPARE(parsed.settings.lockout.lockMs, lockMinutes * kMinute);
    QCOMPARE(parsed.problems.size(), problems);
    // Settings written out and read again come back equal, also where the first text had problems.
    QCOMPARE(ParseLoginSettings(LoginSettingsText(parsed.settings)).settings, parsed.settings);
}

QTEST_GUILESS_MAIN(TestWindowLogin)
#include "test_window_login.moc"
