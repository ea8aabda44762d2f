// The accounts in a real archive: the first must be an administrator's; each
// change, failed login and lock is an audit entry of the hash chain; an
// account is disabled, never deleted; no password is kept in the clear.
#include "accounts/directory.h"
#include "archive_files.h"

#include <QFile>
#include <QtTest>

using namespace accounts;
using archive::AuditKind;

namespace {

// Logins are judged at offsets from this fixed instant, so the end of a lock can be tested without
// waiting for it.
constexpr qint64 kNow = 1'735'000'000'000;  // the computer's clock of the logins, ms
constexpr qint64 kMinute = 60 * 1000;
const QByteArray kAdminPassword = "Verwalter-2025";
const QByteArray kAnnaPassword = "Kühlhaus Nord 7";

// Leaves the password out: it is handed to add() separately, and the other fields keep their
// defaults.
Account Named(const QString& name, const QString& fullName, Role role)
{
    Account a;
    a.name = name;
    a.fullName = fullName;
    a.role = role;
    return a;
}

// Each test builds its own, so no account or audit entry carries over. The directory is built on
// the archive and declared after it, so it is destroyed first.
struct Fixture {
    testing::ArchiveFolder folder;
    std::unique_ptr<archive::Archive> archive;
    std::unique_ptr<Directory> directory;
    // If the archive does not open, the directory stays null; tests therefore check it before
    // anything else.
    Fixture()
    {
        archive = folder.open().archive;
        if (archive)
            directory = std::make_unique<Directory>(*archive, QStringLiteral("logger-tool user"), LockoutPolicy{},
                                                    LeastCost());
    }
    // An administrator "root-qa" and a reviewer "anna".
    bool populate()
    {
        // Without an acting account this succeeds only while there are no accounts, so populate()
        // needs a directory that is still empty.
        if (!directory->add(std::nullopt, Named("root-qa", "Quality Admin", Role::Administrator), kAdminPassword, kNow).ok())
            return false;
        // Read back from the directory, so the second change is made by the account as stored and
        // not by the one typed in here.
        const auto admin = directory->find(QStringLiteral("root-qa")).value;
        return directory->add(admin, Named("anna", "Anna Berg", Role::Reviewer), kAnnaPassword, kNow).ok();
    }
    // Flattens each entry to "kind|target|account", in the order the archive returns them, so a
    // whole history can be compared as one list. A login under an unknown name has no account and
    // ends in a bare "|".
    QStringList kinds()
    {
        QStringList out;
        for (const archive::AuditEntry& e : archive->auditEntries({}).value)
            out << QStringLiteral("%1|%2|%3").arg(archive::KindWord(e.kind), e.target, e.account);
        return out;
    }
};

}  // namespace

class TestAccountDirectory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void offUntilTheFirstAccount();
    void whoMayChangeAccounts_data();
    void whoMayChangeAccounts();
    void lockOutIsAudited();
    void aDisabledAccountIsKeptAndRefused();
    void noPasswordInTheClear();
};

void TestAccountDirectory::offUntilTheFirstAccount()
{
    Fixture f;
    QVERIFY(f.directory);
    QCOMPARE(f.directory->required().value, false);
    // Refused for the role alone. The list of entries compared further down also shows that this
    // refusal left no audit entry.
    const auto first = f.directory->add(std::nullopt, Named("anna", "Anna Berg", Role::Reviewer), kAnnaPassword, kNow);
    QVERIFY2(first.refused.contains(QStringLiteral("administrator")), qPrintable(first.refused));
    QCOMPARE(f.directory->required().value, false);
    QVERIFY(f.populate());
    QCOMPARE(f.directory->required().value, true);
    // The first account appears as its own actor, as there was nobody else to name; the second
    // names the administrator who added it.
    QCOMPARE(f.kinds(), (QStringList{"account-add|account root-qa|root-qa", "account-add|account anna|root-qa"}));
    QVERIFY(f.archive->verifyChain().value.intact());
    // A second administrator-less first account is not possible any more.
    QVERIFY(!f.directory->add(std::nullopt, Named("bob", "Bob", Role::Administrator), kAdminPassword, kNow).ok());
}

// The role rules of account changes, as a table: who acts, what, on whom.
void TestAccountDirectory::whoMayChangeAccounts_data()
{
    QTest::addColumn<QString>("actor");
    QTest::addColumn<QString>("change");  // add, disable, passwd
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("administrator adds") << "root-qa" << "add" << "carl" << true;
    QTest::newRow("reviewer adds") << "anna" << "add" << "carl" << false;
    QTest::newRow("operator adds") << "otto" << "add" << "carl" << false;
    QTest::newRow("administrator disables a reviewer") << "root-qa" << "disable" << "anna" << true;
    QTest::newRow("reviewer disables an operator") << "anna" << "disable" << "otto" << false;
    // The fixture has a single administrator, so allowing this would leave nobody able to manage
    // accounts.
    QTest::newRow("the last administrator disables itself") << "root-qa" << "disable" << "root-qa" << false;
    QTest::newRow("administrator sets another's password") << "root-qa" << "passwd" << "anna" << true;
    QTest::newRow("reviewer sets its own password") << "anna" << "passwd" << "anna" << true;
    QTest::newRow("operator sets its own password") << "otto" << "passwd" << "otto" << true;
    QTest::newRow("reviewer sets another's password") << "anna" << "passwd" << "otto" << false;
}

// Sets up one account of each role, makes a single change and checks its outcome, its trace in the
// audit trail and, for passwords, its effect on the login.
void TestAccountDirectory::whoMayChangeAccounts()
{
    QFETCH(QString, actor);
    QFETCH(QString, change);
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    Fixture f;
    QVERIFY(f.directory && f.populate());
    const auto admin = f.directory->find(QStringLiteral("root-qa")).value;
    QVERIFY(f.directory->add(admin, Named("otto", "Otto Krause", Role::Operator), "Betrieb-Otto", kNow).ok());
    const Account by = *f.directory->find(actor).value;
    // Counted after the setup, whose three additions are entries too, so that the difference comes
    // from the tested change alone.
    const qsizetype entriesBefore = f.archive->auditEntries({}).value.size();
    Directory::Change done;
    if (change == u"add")
        done = f.directory->add(by, Named(target, "Carl", Role::Operator), "Neues-Passwort", kNow);
    else if (change == u"disable")
        done = f.directory->disable(by, target);
    else
        done = f.directory->setPassword(by, target, "Neues-Passwort");
    QCOMPARE(done.ok(), allowed);
    // An allowed change adds exactly one entry, a refused one none.
    QCOMPARE(f.archive->auditEntries({}).value.size(), entriesBefore + (allowed ? 1 : 0));
    // Shows that a refusal really left the old password in force: the new one must log in only if
    // the change was allowed. This has to follow the count above, since a failed login writes an
    // entry of its own.
    if (change == u"passwd") {
        const auto login = f.directory->login(target, "Neues-Passwort", kNow);
        QCOMPARE(login.accepted(), allowed);
    }
}

void TestAccountDirectory::lockOutIsAudited()
{
    Fixture f;
    QVERIFY(f.directory && f.populate());
    // Attempts fall one second apart and only the fifth reports the lock. It is set at 5 seconds
    // and so ends at 15 minutes 5 seconds, which puts the try at 10 minutes inside it and the one
    // at 16 minutes outside.
    for (int i = 1; i <= 5; ++i) {
        const auto wrong = f.directory->login(QStringLiteral("anna"), "not hers", kNow + i * 1000);
        QVERIFY(!wrong.accepted());
        QCOMPARE(wrong.judgement.lockedNow, i == 5);
    }
    // Locked: the right password is refused and audited too, for 15 minutes.
    const auto locked = f.directory->login(QStringLiteral("anna"), kAnnaPassword, kNow + 10 * kMinute);
    QCOMPARE(locked.judgement.result, LoginResult::Locked);
    QVERIFY2(locked.refusal().contains(QStringLiteral("locked until")), qPrintable(locked.refusal()));
    const auto later = f.directory->login(QStringLiteral("anna"), kAnnaPassword, kNow + 16 * kMinute);
    QVERIFY(later.accepted());
    // The accepted login wipes the run of failures, so the wrong password tried at 17 minutes
    // counts as a first failure and does not lock again.
    QCOMPARE(later.account->failures, 0);
    // A name that is not there is audited, and reads as a wrong password.
    const auto nobody = f.directory->login(QStringLiteral("mallory"), "whatever1", kNow);
    // Equal texts keep a caller from finding out which account names exist.
    QCOMPARE(nobody.refusal(), f.directory->login(QStringLiteral("anna"), "wrong one", kNow + 17 * kMinute).refusal());

    // Eleven entries in order: two additions, five failed logins, the lock, then three refused
    // logins. The accepted login at 16 minutes is absent, as a success writes no entry here.
    QStringList expected{"account-add|account root-qa|root-qa", "account-add|account anna|root-qa"};
    for (int i = 0; i < 5; ++i)
        expected << "login|account anna|anna";
    expected << "account-lock|account anna|anna"
             << "login|account anna|anna"  // the locked attempt
             << "login|account mallory|"
             << "login|account anna|anna";
    QCOMPARE(f.kinds(), expected);
    QVERIFY(f.archive->verifyChain().value.intact());
    const auto entries = f.archive->auditEntries({}).value;
    // Entry 6 is the fifth failed login, after two additions and four failures; entry 7 is the
    // lock that followed from it.
    QCOMPARE(entries[6].detail, QStringLiteral("5 failed in a row"));
    // Only the fixed 12 characters are compared, leaving out the time behind them.
    QCOMPARE(entries[7].newValue.left(12), QStringLiteral("locked until"));
}

void TestAccountDirectory::aDisabledAccountIsKeptAndRefused()
{
    Fixture f;
    QVERIFY(f.directory && f.populate());
    const Account admin = *f.directory->find(QStringLiteral("root-qa")).value;
    QVERIFY(f.directory->disable(admin, QStringLiteral("anna")).ok());
    // The password is the right one, so the refusal can come only from the account being disabled.
    const auto login = f.directory->login(QStringLiteral("anna"), kAnnaPassword, kNow);
    QCOMPARE(login.judgement.result, LoginResult::Disabled);
    QVERIFY(!login.accepted());
    // Kept with its name and full name, and its name cannot be taken again.
    const auto kept = f.directory->find(QStringLiteral("anna")).value;
    QVERIFY(kept && kept->disabled && kept->fullName == u"Anna Berg");
    QVERIFY(!f.directory->add(admin, Named("anna", "Another Anna", Role::Operator), "Neues-Passwort", kNow).ok());
    // The database refuses a deletion behind the tool's back.
    testing::RawConnection raw(f.folder.path());
    // Goes past the directory's own checks to the database itself. An empty error text would mean
    // that the deletion went through.
    QVERIFY(!raw.db().exec(QStringLiteral("DELETE FROM accounts WHERE name = 'anna'")).lastError().text().isEmpty());
    // Both accounts are still there, and the refused second use of the name added no row.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt(), 2);
}

void TestAccountDirectory::noPasswordInTheClear()
{
    if (testing::TestEngine() == testing::Engine::Postgres)
        QSKIP("the file's bytes are looked into on SQLite");
    Fixture f;
    QVERIFY(f.directory && f.populate());
    // A mistyped password is often close to the real one, so its text must not reach the audit
    // entry either.
    f.directory->login(QStringLiteral("anna"), "Kühlhaus Nord 8", kNow);  // a near miss, audited
    QVERIFY(f.directory->setPassword(*f.directory->find(QStringLiteral("anna")).value, QStringLiteral("anna"),
                                     "Zweites Passwort")
                .ok());
    // The archive is closed before the folder is read, so the search covers the files as they are
    // left behind.
    f.archive.reset();
    f.directory.reset();
    QByteArray bytes;
    // Reads the folder's files and not just the database by name, so that a journal lying beside
    // it would be searched as well.
    for (const QString& name : QDir(f.folder.dir.path()).entryList(QDir::Files)) {
        QFile file(f.folder.dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes += file.readAll();
    }
    // With nothing read, the search for passwords below would pass without proving anything.
    QVERIFY(!bytes.isEmpty());
    for (const QByteArray& secret : {kAdminPassword, kAnnaPassword, QByteArray("Kühlhaus Nord 8"),
                                     QByteArray("Zweites Passwort")})
        QVERIFY2(!bytes.contains(secret), secret.constData());
    // The counterpart to the search above: the hashes are found in the same bytes, so stored
    // account data was really looked at.
    QVERIFY(bytes.contains("$argon2id$"));
}

QTEST_GUILESS_MAIN(TestAccountDirectory)
#include "test_account_directory.moc"
