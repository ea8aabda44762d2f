// Passwords kept as Argon2id hashes, the lock after failed logins in a row
// (on the computer's clock given as numbers, so no test waits), and what each
// role may do.
#include "accounts/account.h"
#include "accounts/lockout.h"
#include "accounts/password_hash.h"
#include "accounts/roles.h"

#include <QtTest>

using namespace accounts;

// Lets these enums be columns of the test tables, which QFETCH reads back by type.
Q_DECLARE_METATYPE(accounts::Role)
Q_DECLARE_METATYPE(accounts::Action)
Q_DECLARE_METATYPE(accounts::LoginResult)

namespace {

constexpr qint64 kMinute = 60 * 1000;

// Should hashing fail, the hash is left empty. No password verifies against that, so tests
// expecting a login would fail visibly instead of passing by chance.
Account Anna(const QByteArray& password)
{
    Account a;
    a.name = QStringLiteral("anna");
    a.fullName = QStringLiteral("Anna Berg");
    a.role = Role::Reviewer;
    a.passwordHash = HashPassword(password, LeastCost()).value_or(QString());
    return a;
}

// The account as the store keeps it after a judgement.
void Apply(Account& a, const LoginJudgement& j)
{
    // Only the count and the end of the lock carry over. JudgeLogin() returns its outcome as a
    // value, so without this step each attempt of a run would be judged as if it were the first.
    a.failures = j.failures;
    a.lockedUntilMs = j.lockedUntilMs;
}

}  // namespace

class TestAccountsCore : public QObject {
    Q_OBJECT
private slots:
    void aHashIsArgon2idAndHoldsNoPassword();
    void verification_data();
    void verification();
    void passwordRules_data();
    void passwordRules();
    void names_data();
    void names();
    void attempts_data();
    void attempts();
    void aDisabledAccountNeverLogsIn();
    void roles_data();
    void roles();
};

void TestAccountsCore::aHashIsArgon2idAndHoldsNoPassword()
{
    const QByteArray password = "correct horse battery";
    const auto first = HashPassword(password, LeastCost());
    const auto second = HashPassword(password, LeastCost());
    QVERIFY(first && second);
    QVERIFY2(first->startsWith(QStringLiteral("$argon2id$v=19$")), qPrintable(*first));
    QVERIFY(!first->contains(QString::fromLatin1(password)));
    // Looks for the password in Base64 too, the encoding that the salt and digest have in such a
    // hash string.
    QVERIFY(!first->toLatin1().contains(password.toBase64()));
    QVERIFY(*first != *second);  // a fresh salt each time
    QVERIFY(VerifyPassword(*first, password) && VerifyPassword(*second, password));
    // The stored cost is what verification uses: the interactive cost too.
    const auto stored = HashPassword(password);
    QVERIFY(stored && stored->contains(QStringLiteral("m=65536")));
    QVERIFY(VerifyPassword(*stored, password));
}

// One hash serves all rows, so a row differs from the first only in the change its name tells.
void TestAccountsCore::verification_data()
{
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("verifies");
    const QByteArray password = "Kühlhaus-7 Nord";
    const QString hash = HashPassword(password, LeastCost()).value_or(QString());
    QTest::newRow("the password") << hash << password << true;
    QTest::newRow("one letter other") << hash << QByteArray("kühlhaus-7 Nord") << false;
    QTest::newRow("one character more") << hash << QByteArray(password + " ") << false;
    QTest::newRow("empty") << hash << QByteArray() << false;
    QString mangled = hash;
    // Swaps one character for another that is valid in Base64, so the string keeps its form and
    // only the digest differs. The very last character is avoided because without padding it can
    // hold unused bits; choosing between A and B makes sure that something changes.
    mangled[mangled.size() - 3] = mangled[mangled.size() - 3] == u'A' ? u'B' : u'A';
    QTest::newRow("the hash changed") << mangled << password << false;
    QTest::newRow("the hash cut short") << hash.left(hash.size() - 10) << password << false;
    QString argon2i = hash;
    // Salt, cost and digest stay as they were; only the name of the algorithm is another.
    argon2i.replace(QStringLiteral("$argon2id$"), QStringLiteral("$argon2i$"));
    QTest::newRow("another algorithm") << argon2i << password << false;
    // Would verify if the stored text were ever compared with the password directly.
    QTest::newRow("the password itself as the hash") << QString::fromUtf8(password) << password << false;
    QTest::newRow("no hash") << QString() << password << false;
}

void TestAccountsCore::verification()
{
    QFETCH(QString, hash);
    QFETCH(QByteArray, password);
    QFETCH(bool, verifies);
    QCOMPARE(VerifyPassword(hash, password), verifies);
}

void TestAccountsCore::passwordRules_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("usable");
    QTest::newRow("eight characters") << QByteArray("abcdefgh") << true;
    QTest::newRow("seven") << QByteArray("abcdefg") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Nine characters, long enough by itself, so the line break is the only reason to refuse it.
    QTest::newRow("a line break") << QByteArray("abcd\nefgh") << false;
    // The length is given because the constructor would otherwise stop at the zero byte and leave
    // "abcd", which is refused for being short and would test the wrong rule.
    QTest::newRow("a zero byte") << QByteArray("abcd\0efgh", 9) << false;
    // This row and the next sit on both sides of the upper limit, as eight and seven characters do
    // at the lower one.
    QTest::newRow("the longest") << QByteArray(kMaxPasswordLength, 'x') << true;
    QTest::newRow("longer") << QByteArray(kMaxPasswordLength + 1, 'x') << false;
}

void TestAccountsCore::passwordRules()
{
    QFETCH(QByteArray, password);
    QFETCH(bool, usable);
    // An empty text means that there is no objection; the wording of a refusal is not tested here.
    QCOMPARE(PasswordProblem(password).isEmpty(), usable);
}

void TestAccountsCore::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usable");
    QTest::newRow("plain") << "anna" << true;
    QTest::newRow("dots, digits, dashes") << "a.berg-2_qa" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a blank") << "anna berg" << false;
    QTest::newRow("a quote") << "anna'--" << false;
    // A dash is accepted inside a name, as the second row shows, but not at its start.
    QTest::newRow("a leading dash, an option") << "-anna" << false;
    QTest::newRow("not ASCII") << "质检员" << false;
    // Built from a permitted letter and one character over the limit, so only the length can be at
    // fault.
    QTest::newRow("too long") << QString(kMaxAccountName + 1, u'a') << false;
}

void TestAccountsCore::names()
{
    QFETCH(QString, name);
    QFETCH(bool, usable);
    QCOMPARE(NameProblem(name).isEmpty(), usable);
}

// A run of attempts, each with the right password or not, at minutes from
// the start: what each comes to and the account's failures after it.
void TestAccountsCore::attempts_data()
{
    // The four lists run in parallel, one element per attempt. The last column is an index from 0,
    // so 4 means the fifth attempt.
    QTest::addColumn<QVector<bool>>("right");
    QTest::addColumn<QVector<int>>("minute");
    QTest::addColumn<QVector<LoginResult>>("results");
    QTest::addColumn<QVector<int>>("failures");
    QTest::addColumn<int>("lockedAt");  // the attempt that locks, -1: none
    using R = LoginResult;
    QTest::newRow("four wrong, then right") << QVector{false, false, false, false, true} << QVector{0, 0, 1, 1, 2}
                                            << QVector{R::WrongPassword, R::WrongPassword, R::WrongPassword,
                                                       R::WrongPassword, R::Accepted}
                                            << QVector{1, 2, 3, 4, 0} << -1;
    // At minute 14 the lock still holds: the right password is refused, and the count stays at 5
    // instead of rising or being cleared.
    QTest::newRow("five wrong lock, the right one then refused")
        << QVector{false, false, false, false, false, true} << QVector{0, 0, 0, 0, 0, 14}
        << QVector{R::WrongPassword, R::WrongPassword, R::WrongPassword, R::WrongPassword, R::WrongPassword, R::Locked}
        << QVector{1, 2, 3, 4, 5, 5} << 4;
    // At exactly 15 minutes the login is accepted, so the end of the lock is itself no longer
    // locked.
    QTest::newRow("the lock runs out after 15 minutes")
        << QVector{false, false, false, false, false, true} << QVector{0, 0, 0, 0, 0, 15}
        << QVector{R::WrongPassword, R::WrongPassword, R::WrongPassword, R::WrongPassword, R::WrongPassword, R::Accepted}
        << QVector{1, 2, 3, 4, 5, 0} << 4;
    // The wrong password at minute 20 gives a count of 1, not 6, and does not lock again at once:
    // a lock that has run out takes the old failures with it.
    QTest::newRow("after a lock, failures count from 0 again")
        << QVector{false, false, false, false, false, false} << QVector{0, 0, 0, 0, 0, 20}
        << QVector{R::WrongPassword, R::WrongPassword, R::WrongPassword, R::WrongPassword, R::WrongPassword,
                   R::WrongPassword}
        << QVector{1, 2, 3, 4, 5, 1} << 4;
    // Seven wrong passwords in all, but three before and four after the success, so no run reaches
    // five.
    QTest::newRow("a success between resets the run") << QVector{false, false, false, true, false, false, false, false}
                                                       << QVector{0, 0, 0, 0, 0, 0, 0, 0}
                                                       << QVector{R::WrongPassword, R::WrongPassword, R::WrongPassword,
                                                                  R::Accepted, R::WrongPassword, R::WrongPassword,
                                                                  R::WrongPassword, R::WrongPassword}
                                                       << QVector{1, 2, 3, 0, 1, 2, 3, 4} << -1;
}

// Plays the attempts against one account that keeps its state from round to round, so each
// expected value depends on all the attempts before it.
void TestAccountsCore::attempts()
{
    QFETCH(QVector<bool>, right);
    QFETCH(QVector<int>, minute);
    QFETCH(QVector<LoginResult>, results);
    QFETCH(QVector<int>, failures);
    QFETCH(int, lockedAt);
    const QByteArray password = "the right one";
    Account a = Anna(password);
    const qint64 start = 1'700'000'000'000;
    for (int i = 0; i < right.size(); ++i) {
        // Minute 14 becomes the start plus 840,000 ms; the clock is handed in as a number.
        const qint64 now = start + minute[i] * kMinute;
        const LoginJudgement j = JudgeLogin(a, right[i] ? password : QByteArray("a wrong one"), now);
        QCOMPARE(j.result, results[i]);
        QCOMPARE(j.failures, failures[i]);
        // True only for the attempt that sets the lock, not for later ones refused because of it.
        QCOMPARE(j.lockedNow, i == lockedAt);
        // The lock is counted from the failure that caused it, not from the first of the run: 15
        // minutes are 900,000 ms after `now`.
        if (j.lockedNow)
            QCOMPARE(j.lockedUntilMs, now + 15 * kMinute);
        Apply(a, j);
    }
}

void TestAccountsCore::aDisabledAccountNeverLogsIn()
{
    Account a = Anna("the right one");
    a.disabled = true;
    // The password is right and no lock is set, so being disabled is all that can refuse this
    // login.
    const LoginJudgement j = JudgeLogin(a, "the right one", 0);
    QCOMPARE(j.result, LoginResult::Disabled);
    QVERIFY(!j.accepted());
    // No account at all is a result of its own here, although the directory's refusal reads the
    // same as for a wrong password.
    QCOMPARE(JudgeLogin(std::nullopt, "the right one", 0).result, LoginResult::Unknown);
}

// The rights are nested: what an operator may do a reviewer may too, and what a reviewer may do an
// administrator may too. A new action needs a row here with its three answers.
void TestAccountsCore::roles_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("asOperator");
    QTest::addColumn<bool>("asReviewer");
    QTest::addColumn<bool>("asAdministrator");
    QTest::newRow("read") << Action::Read << true << true << true;
    QTest::newRow("download") << Action::Download << true << true << true;
    QTest::newRow("write to a logger") << Action::WriteLogger << true << true << true;
    QTest::newRow("sign") << Action::Sign << false << true << true;
    QTest::newRow("acknowledge an alarm") << Action::AcknowledgeAlarm << false << true << true;
    QTest::newRow("change a limit") << Action::ChangeLimits << false << false << true;
    QTest::newRow("change a calibration") << Action::ChangeCalibration << false << false << true;
    QTest::newRow("manage accounts") << Action::ManageAccounts << false << false << true;
}

void TestAccountsCore::roles()
{
    QFETCH(Action, action);
    QFETCH(bool, asOperator);
    QFETCH(bool, asReviewer);
    QFETCH(bool, asAdministrator);
    QCOMPARE(Allows(Role::Operator, action), asOperator);
    QCOMPARE(Allows(Role::Reviewer, action), asReviewer);
    QCOMPARE(Allows(Role::Administrator, action), asAdministrator);
    // Each role must survive the way to its word and back, or an account would return from storage
    // with another role.
    for (Role role : {Role::Operator, Role::Reviewer, Role::Administrator})
        QCOMPARE(RoleOfWord(RoleWord(role)), std::optional(role));
    // An unknown word gives no role instead of falling back to one, so a damaged entry cannot
    // grant rights.
    QCOMPARE(RoleOfWord(QStringLiteral("root")), std::nullopt);
}

QTEST_GUILESS_MAIN(TestAccountsCore)
#include "test_accounts_core.moc"
