// Accounts and electronic signatures on the command line: off by default;
// once the first account exists every recorded command needs --user and its
// password (from the terminal or a file only its owner may read); failures
// lock; roles decide; a reviewer's signature on a report is caught when the
// file changes by one byte and when its entry is removed from the archive.
#include "command_rig.h"
#include "pdf_text.h"
#include "archive_files.h"

#include "archive/archive.h"

#include <QFile>
#include <QtTest>

using namespace testing;

namespace {

// One program folder with its accounts, kept across several command lines. Each call of run()
// parses and logs in afresh with a new session, so what carries over from one command to the next
// is the files in the folder and the simulated logger's registers. The helpers write password
// files, create the accounts, fill the archive and read its audit entries back without going
// through the command line.
class AccountRig : public CommandRig {
public:
    QString archivePath() const { return rig.folder.filePath(QStringLiteral("archive.sqlite")); }
    QString file(const QString& name) const { return rig.folder.filePath(name); }
    // A password file of its own, readable by its owner alone unless `mode` says otherwise.
    QString secret(const QString& name, const QByteArray& password,
                   QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner)
    {
        // Truncating lets a test call this again with the same name: the new password replaces the
        // old one, and arguments that already name the file pick it up on the next run.
        QFile f(file(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(password + "\n");
        f.close();
        // The mode is set after the file is written and closed, and on every call, so a file that
        // is rewritten takes the mode of the latest call.
        f.setPermissions(mode);
        return f.fileName();
    }
    // The administrator "root-qa", the reviewer "anna", the operator "otto".
    void populate()
    {
        // The first account is added without --user, since no account exists yet that could log
        // in. The two below must pass the administrator's login. secret() runs while the argument
        // list is built, so the password file is there before the command reads it. A failed
        // QCOMPARE marks the test as failed but returns only from this helper, not from the test
        // that called it.
        QCOMPARE(run({"user", "add", "root-qa", "--full-name", "Quality Admin", "--role", "administrator",
                      "--new-password-file", secret("root-qa.pw", "Verwalter-2025")})
                     .exitCode,
                 0);
        const QStringList admin{"--user", "root-qa", "--password-file", file("root-qa.pw")};
        QCOMPARE(run(QStringList{"user", "add", "anna", "--full-name", "Anna Berg", "--role", "reviewer",
                                 "--new-password-file", secret("anna.pw", "Kühlhaus Nord 7")} + admin)
                     .exitCode,
                 0);
        QCOMPARE(run(QStringList{"user", "add", "otto", "--full-name", "Otto Krause", "--role", "operator",
                                 "--new-password-file", secret("otto.pw", "Betrieb-Otto")} + admin)
                     .exitCode,
                 0);
    }
    // Relies on the password file being called name.pw, as populate() writes it. Only the path is
    // put in the arguments; the password is read when the command runs.
    QStringList as(const QString& name) { return {"--user", name, "--password-file", file(name + ".pw")}; }
    QVector<archive::AuditEntry> entries()
    {
        // Opens the archive anew for each call, so the list holds what earlier commands stored. An
        // archive that can't be opened gives an empty list. The tests take last() as the newest
        // entry.
        archive::Opening opening = archive::Archive::open(archivePath());
        return opening.archive ? opening.archive->auditEntries({}).value : QVector<archive::AuditEntry>{};
    }
    void mergeRecords()
    {
        // Six records of one word each, ten minutes apart: r = 0 is 18:30 with 100, r = 5 is 19:20
        // with 105. All lie on 2015-12-25, inside the dates of kReportRange, so a report over that
        // range has data to show.
        records::RecordSet set{2, 1, {}};
        for (int r = 0; r < 6; ++r) {
            records::Record record;
            record.time = QDateTime(QDate(2015, 12, 25), QTime(18, 30)).addSecs(600LL * r);
            record.words.append(qint16(100 + r));
            set.records.append(record);
        }
        archive::Opening opening = archive::Archive::open(archivePath());
        QVERIFY(opening.archive && opening.archive->merge(set, QStringLiteral("test")).ok());
    }
};

// Ends in --pdf on purpose: the first thing appended has to be the file to write, and --sign with
// its meaning can only come after that.
const QStringList kReportRange{"report", "--from", "2015-12-25", "--to", "2015-12-26", "--pdf"};

}  // namespace

// Qt Test runs these slots one by one, and each builds its own AccountRig, so none depends on what
// another left behind. The exit codes checked are 0 for success, 1 for arguments or a password
// file that are refused, 5 for a document or archive that fails its check, and 6 for a missing
// login, a wrong password, a locked account or a role that may not.
class TestCliAccounts : public QObject {
    Q_OBJECT
private slots:
    void offByDefault();
    void onceThereAreAccountsEveryWriteNeedsALogin();
    void aPasswordFileOthersMayReadIsRefused();
    void aServerAwayStillNeedsALogin();
    void fiveFailuresLock();
    void roleRules_data();
    void roleRules();
    void aSignedReportChangedByOneByteIsCaught();
    void aSignatureWhoseEntryWasRemovedIsCaught();
    void aSignedAlarmAcknowledgementChangedIsCaught();
    void aReportOnDiskIsSignedOnlyAsItWasWritten();
    void theLoginSettingsAreAnAdministratorsAndAudited();
};

void TestCliAccounts::offByDefault()
{
    AccountRig c;
    QCOMPARE(c.run({"param", "set", "3", "12"}).exitCode, 0);
    QCOMPARE(c.entries().value(0).account, QString());
    // A login where there are no accounts would be a login to nothing.
    const CommandRun given = c.run(QStringList{"param", "set", "3", "13", "--user", "anna", "--password-file",
                                               c.secret("anna.pw", "Kühlhaus Nord 7")});
    // Code 1 and not 6: the login is refused as an argument that makes no sense here, not as a
    // failed password.
    QCOMPARE(given.exitCode, 1);
    QVERIFY2(given.err.contains(QStringLiteral("has no accounts")), qPrintable(given.err));
    // Still the 12 of the first run. The refused command asked for 13, so this shows that it never
    // reached the register behind parameter 3.
    QCOMPARE(c.rig.model.reg(153), quint16(12));
}

void TestCliAccounts::onceThereAreAccountsEveryWriteNeedsALogin()
{
    AccountRig c;
    c.populate();
    // The result is dropped on purpose: reading the sent requests here means that the comparisons
    // below see only what goes out after populate().
    c.rig.sent();
    const CommandRun anonymous = c.run({"param", "set", "3", "12"});
    QCOMPARE(anonymous.exitCode, 6);
    QVERIFY2(anonymous.err.contains(QStringLiteral("--user")), qPrintable(anonymous.err));
    QCOMPARE(c.rig.sent(), QStringList());  // nothing went to the logger
    QCOMPARE(c.run({"clock", "--sync"}).exitCode, 6);
    QCOMPARE(c.run({"download"}).exitCode, 6);
    // Covers both the clock and the download above: each was refused before a request went out.
    QCOMPARE(c.rig.sent(), QStringList());
    // Reads need none.
    QCOMPARE(c.run({"param", "get", "3"}).exitCode, 0);

    const CommandRun otto = c.run(QStringList{"param", "set", "3", "12"} + c.as("otto"));
    QCOMPARE(otto.exitCode, 0);
    QCOMPARE(c.rig.model.reg(153), quint16(12));
    // Read after otto's write, so the last entry is the parameter change itself, under the account
    // that logged in.
    const auto entries = c.entries();
    QCOMPARE(archive::KindWord(entries.last().kind), QStringLiteral("parameter"));
    QCOMPARE(entries.last().account, QStringLiteral("otto"));
    QVERIFY(!entries.last().user.isEmpty());  // the computer's account beside the tool's

    // A wrong password: refused, nothing sent, the failure audited.
    c.rig.sent();
    const CommandRun wrong = c.run(QStringList{"param", "set", "3", "14", "--user", "otto", "--password-file",
                                               c.secret("wrong.pw", "not Otto's")});
    QCOMPARE(wrong.exitCode, 6);
    // The successful write before this did send requests; they were taken by the sent() just ahead
    // of the wrong login, so an empty list here speaks for that login alone.
    QCOMPARE(c.rig.sent(), QStringList());
    QCOMPARE(archive::KindWord(c.entries().last().kind), QStringLiteral("login"));
    QCOMPARE(archive::OutcomeWord(c.entries().last().outcome), QStringLiteral("failed"));
    // The failed login is an entry like the others, so the chain must still verify with it at the
    // end.
    archive::Opening opening = archive::Archive::open(c.archivePath());
    QVERIFY(opening.archive->verifyChain().value.intact());
}

void TestCliAccounts::aPasswordFileOthersMayReadIsRefused()
{
    AccountRig c;
    c.populate();
    const qsizetype before = c.entries().size();
    // Group and others are tried separately, so a check of only one of the two bits would fail
    // here. The password in the file is otto's real one, which leaves the mode as the only reason
    // for the refusal.
    for (const QFile::Permissions mode : {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther}) {
        const CommandRun run = c.run(QStringList{"param", "set", "3", "12", "--user", "otto", "--password-file",
                                                 c.secret("open.pw", "Betrieb-Otto", mode)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("others may read it")), qPrintable(run.err));
    }
    QCOMPARE(c.entries().size(), before);  // not even tried: no failed login
}

// The accounts are on a server that is away: the program folder remembers
// that they exist, so a recording run without --user is refused all the same.
void TestCliAccounts::aServerAwayStillNeedsALogin()
{
    AccountRig c;
    c.populate();
    // The marker file has to exist before the archive is moved away below; it is what the refusal
    // further down rests on.
    QVERIFY(QFile::exists(c.file(QStringLiteral("accounts.on"))));
    // %2F is an encoded slash, so the host part is a folder path, which PostgreSQL's client
    // library takes as the place of a local socket. The folder doesn't exist, so the connection
    // fails without any network or running server.
    c.rig.writeFile(QStringLiteral("archive.set"), "postgresql://postgres@%2Fno-such-folder/records\r\n");
    c.rig.sent();
    const CommandRun anonymous = c.run({"param", "set", "3", "12"});
    QCOMPARE(anonymous.exitCode, 6);
    // The message must name accounts.on. Code 6 alone would not show that the remembered marker,
    // and not something else, led to the refusal.
    QVERIFY2(anonymous.err.contains(QStringLiteral("accounts.on")), qPrintable(anonymous.err));
    QCOMPARE(c.rig.sent(), QStringList());
    QCOMPARE(c.run({"download"}).exitCode, 6);
    QCOMPARE(c.rig.sent(), QStringList());
    // Reads record nothing and need none.
    QCOMPARE(c.run({"param", "get", "3"}).exitCode, 0);
}

void TestCliAccounts::fiveFailuresLock()
{
    AccountRig c;
    c.populate();
    const QStringList wrong{"--user", "otto", "--password-file", c.secret("wrong.pw", "not Otto's")};
    // Five is the default for failures-to-lock. Each of the five tries still gets the ordinary
    // code 6; the lock shows only on the next try.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(c.run(QStringList{"param", "set", "3", "12"} + wrong).exitCode, 6);
    // The password is right this time, so only the lock can refuse it.
    const CommandRun locked = c.run(QStringList{"param", "set", "3", "12"} + c.as("otto"));
    QCOMPARE(locked.exitCode, 6);
    QVERIFY2(locked.err.contains(QStringLiteral("locked until")), qPrintable(locked.err));
    QStringList kinds;
    for (const archive::AuditEntry& e : c.entries())
        kinds << archive::KindWord(e.kind);
    // One lock entry, although a further try followed it: a try against a locked account doesn't
    // lock it again.
    QCOMPARE(kinds.count(QStringLiteral("account-lock")), 1);
    // Five wrong passwords plus the try against the locked account make six. The administrator's
    // two successful logins in populate() are not in the count, so it would change if successful
    // logins were audited under this kind too.
    QCOMPARE(kinds.count(QStringLiteral("login")), 6);
    // An administrator's new password ends the lock.
    QCOMPARE(c.run(QStringList{"user", "passwd", "otto", "--new-password-file", c.secret("otto.pw", "Neu-Otto-2")} +
                   c.as("root-qa"))
                 .exitCode,
             0);
    // as("otto") names the same file as before, but secret() has just overwritten it with the new
    // password. Success shows both that the password was changed and that the lock is gone.
    QCOMPARE(c.run(QStringList{"param", "set", "3", "12"} + c.as("otto")).exitCode, 0);
}

// Qt Test finds this table by its name and calls roleRules() once for each row. A row holds the
// account, the command without its login, and the exit code expected.
void TestCliAccounts::roleRules_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // The password file is left out here because its path lies in the rig's folder, which doesn't
    // exist until roleRules() builds the rig for the row.
    const QStringList addCarl{"user", "add", "carl", "--full-name", "Carl", "--role", "operator"};
    QTest::newRow("an operator adds an account") << "otto" << addCarl << 6;
    QTest::newRow("a reviewer adds an account") << "anna" << addCarl << 6;
    QTest::newRow("an administrator adds an account") << "root-qa" << addCarl << 0;
    QTest::newRow("an operator disables one") << "otto" << QStringList{"user", "disable", "anna"} << 6;
    QTest::newRow("an administrator disables one") << "root-qa" << QStringList{"user", "disable", "anna"} << 0;
    // "r.pdf" is a placeholder. roleRules() swaps it for a path in the rig's folder, so that no
    // report lands in the working directory.
    QTest::newRow("an operator signs a report") << "otto" << kReportRange + QStringList{"r.pdf", "--sign", "reviewed"}
                                                << 6;
    QTest::newRow("a reviewer signs a report") << "anna" << kReportRange + QStringList{"r.pdf", "--sign", "approved"}
                                               << 0;
    QTest::newRow("an operator makes a report unsigned") << "otto" << kReportRange + QStringList{"r.pdf"} << 0;
    QTest::newRow("an operator writes to a logger") << "otto" << QStringList{"param", "set", "3", "12"} << 0;
    const QStringList calibrate{"calibration", "add", "--sensor", "28FF4C1D9316047B", "--date", "2025-01-10",
                                "--due", "2026-01-10", "--certificate", "C-1"};
    QTest::newRow("a reviewer enters a calibration") << "anna" << calibrate << 6;
    QTest::newRow("an administrator enters a calibration") << "root-qa" << calibrate << 0;
    // The limit and the calibration are refused to the reviewer, who may sign reports: the roles
    // are not simply steps on one ladder of rights.
    const QStringList limit{"points", "set", "--station", "2", "--point", "1", "--high", "8"};
    QTest::newRow("a reviewer sets a limit") << "anna" << limit << 6;
    QTest::newRow("an administrator sets a limit") << "root-qa" << limit << 0;
}

void TestCliAccounts::roleRules()
{
    QFETCH(QString, who);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    // A fresh rig for each row. Three rows add "carl" and two disable "anna"; with shared
    // accounts, the outcome of one row could change the next.
    AccountRig c;
    c.populate();
    c.mergeRecords();
    c.secret("carl.pw", "Carl-Passwort");
    // args is this row's own copy, so changing it in place leaves the table as it was.
    for (QString& a : args)
        if (a == u"r.pdf")
            a = c.file(a);
    // value(1) gives an empty string when there is no second argument, where at(1) would assert.
    // "user disable" doesn't match, as it takes no password file.
    if (args.first() == u"user" && args.value(1) == u"add")
        args << "--new-password-file" << c.file("carl.pw");
    const CommandRun run = c.run(args + c.as(who));
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
    // A wrong password would end in code 6 as well, so the message has to speak of the role for
    // the refusal to count.
    if (exitCode == 6)
        QVERIFY2(run.err.contains(QStringLiteral("may not")) || run.err.contains(QStringLiteral("administrator")),
                 qPrintable(run.err));
}

void TestCliAccounts::aSignedReportChangedByOneByteIsCaught()
{
    AccountRig c;
    c.populate();
    c.mergeRecords();
    const QString path = c.file("signed.pdf");
    // The report is written and signed in a single command; a file already on disk is signed by
    // "report sign", tested further down.
    const CommandRun signedRun = c.run(kReportRange + QStringList{path, "--sign", "responsible"} + c.as("anna"));
    QVERIFY2(signedRun.exitCode == 0, qPrintable(signedRun.err));
    // The block on the page: name, time and meaning.
    const QString text = PdfText(path);
    QVERIFY2(text.contains(QStringLiteral("Anna Berg")) && text.contains(QStringLiteral("responsible for the action")),
             qPrintable(text.right(800)));

    // Run without a login: checking a signature is open to anyone, even once there are accounts.
    const CommandRun verified = c.run({"report", "verify", path});
    QVERIFY2(verified.exitCode == 0, qPrintable(verified.err));
    QVERIFY2(verified.out.contains(QStringLiteral("signed by Anna Berg (anna) at ")) &&
                 verified.out.contains(QStringLiteral(": responsible for the action")),
             qPrintable(verified.out));
    QCOMPARE(c.run({"archive", "verify"}).exitCode, 0);

    // One byte changed in the middle of the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // XOR with 1 flips the lowest bit, so the byte is sure to differ whatever it held, for example
    // 0x41 becomes 0x40. The file keeps its length, so a check of the size alone would miss the
    // change.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
    // readAll() leaves the position at the end; without the seek the write would append a second
    // copy instead of replacing the bytes.
    QVERIFY(file.seek(0));
    file.write(bytes);
    file.close();
    const CommandRun changed = c.run({"report", "verify", path});
    // The altered bytes match no stored signature, so the answer is that there is none, and stdout
    // must not name a signer either.
    QCOMPARE(changed.exitCode, 5);
    QVERIFY2(changed.err.contains(QStringLiteral("no signature")), qPrintable(changed.err));
    QVERIFY(!changed.out.contains(QStringLiteral("signed by")));
}

void TestCliAccounts::aSignatureWhoseEntryWasRemovedIsCaught()
{
    AccountRig c;
    c.populate();
    c.mergeRecords();
    const QString path = c.file("signed.pdf");
    QCOMPARE(c.run(kReportRange + QStringList{path, "--sign", "approved"} + c.as("anna")).exitCode, 0);
    {
        // Behind the archive's back: its guard dropped, the signature's entry and its link deleted.
        RawConnection raw(c.archivePath());
        // The test has made just one signature, so the query needs no WHERE. The audit column
        // holds the id of the entry that was written for it.
        const qint64 entry = raw.value(QStringLiteral("SELECT audit FROM signatures")).toLongLong();
        QVERIFY(entry > 0);
        QVERIFY(raw.exec(QStringLiteral("DROP TRIGGER audit_entries_no_delete")));
        QVERIFY(raw.exec(QStringLiteral("DROP TRIGGER chain_links_no_delete")));
        // The link goes along with the entry, so no link is left pointing at a missing row. The
        // row in signatures stays, and it still names the deleted id.
        QVERIFY(raw.exec(QStringLiteral("DELETE FROM chain_links WHERE entry_kind = 'audit' AND entry_id = %1").arg(entry)));
        QVERIFY(raw.exec(QStringLiteral("DELETE FROM audit_entries WHERE id = %1").arg(entry)));
    }
    const CommandRun verify = c.run({"archive", "verify"});
    QCOMPARE(verify.exitCode, 5);
    QVERIFY2(verify.out.contains(QStringLiteral("is gone")), qPrintable(verify.out));
    // The PDF itself is untouched. The report check must fail all the same, because the entry
    // behind its signature no longer exists.
    const CommandRun report = c.run({"report", "verify", path});
    QCOMPARE(report.exitCode, 5);
    QVERIFY2(report.err.contains(QStringLiteral("is gone")), qPrintable(report.err));
}

// A reviewer signs an alarm's acknowledgement; an operator may not; a
// comment changed behind the archive's back afterwards is caught.
void TestCliAccounts::aSignedAlarmAcknowledgementChangedIsCaught()
{
    AccountRig c;
    c.populate();
    {
        archive::Opening opening = archive::Archive::open(c.archivePath());
        QVERIFY(opening.archive);
        archive::AlarmRow high;
        high.station = 2;
        high.point = 1;
        high.kind = QStringLiteral("high");
        high.state = QStringLiteral("active");
        high.since = QDateTime(QDate(2025, 3, 1), QTime(8, 0));
        high.valueTenths = 85;
        archive::AuditEntry entry;
        entry.kind = archive::AuditKind::Alarm;
        // The same row is kept twice, which makes two alarms. Alarm 1 is the one acknowledged and
        // signed below; alarm 2 serves for the refused meaning.
        QVERIFY(opening.archive->keepAlarm(high, entry).ok());
        QVERIFY(opening.archive->keepAlarm(high, entry).ok());  // a second alarm, 2
    }
    const QStringList ack{"alarm", "ack", "1", "--comment", "door closed", "--sign", "reviewed"};
    const CommandRun otto = c.run(ack + c.as("otto"));
    QCOMPARE(otto.exitCode, 6);
    // No --user is given either, yet the code is 1 and not 6: the meaning is checked before a
    // login is asked for.
    const CommandRun nobody = c.run({"alarm", "ack", "2", "--comment", "x", "--sign", "sideways"});
    QCOMPARE(nobody.exitCode, 1);  // not a meaning: refused before anything
    // Both refusals of alarm 1, by role and by password, must leave it unacknowledged, or the
    // reviewer's command that follows would find it already done.
    const CommandRun wrong = c.run(ack + QStringList{"--user", "anna", "--password-file", c.secret("w.pw", "not hers")});
    QCOMPARE(wrong.exitCode, 6);

    const CommandRun anna = c.run(ack + c.as("anna") + QStringList{"--json"});
    QVERIFY2(anna.exitCode == 0, qPrintable(anna.err));
    const QJsonObject json = QJsonDocument::fromJson(anna.out.toUtf8()).object();
    QCOMPARE(json.value(QStringLiteral("state")).toString(), QStringLiteral("acknowledged"));
    QVERIFY(json.value(QStringLiteral("signature")).toInteger() > 0);
    {
        archive::Opening opening = archive::Archive::open(c.archivePath());
        const auto rows = opening.archive->signatures().value;
        // Exactly one row: the three refused commands before it stored no signature.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].documentKind, QStringLiteral("alarm"));
        QCOMPARE(rows[0].document, QStringLiteral("alarm 1"));
        QCOMPARE(rows[0].fullName, QStringLiteral("Anna Berg"));
        QCOMPARE(rows[0].meaning, QStringLiteral("reviewed"));
        // The digest is worked out again from the alarm as it is stored now and must equal the one
        // that was signed. The verification further down depends on this same comparison.
        QCOMPARE(rows[0].documentDigest, archive::AlarmAckDigest(*opening.archive->alarm(1).value));
        QVERIFY(!rows[0].chainHead.isEmpty());
    }
    const CommandRun verified = c.run({"archive", "verify"});
    QVERIFY2(verified.exitCode == 0, qPrintable(verified.out + verified.err));
    {
        // The comment changed behind the archive's back.
        RawConnection raw(c.archivePath());
        // Only the comment is changed; the alarm's state and the signature row stay as they were.
        // The stored digest then no longer fits the alarm, and "archive verify" has to say which
        // one.
        QVERIFY(raw.exec(QStringLiteral("UPDATE alarms SET ack_comment = 'nothing found' WHERE id = 1")));
    }
    const CommandRun verify = c.run({"archive", "verify"});
    QCOMPARE(verify.exitCode, 5);
    QVERIFY2(verify.out.contains(QStringLiteral("the acknowledgement of alarm 1 is not the one signed")),
             qPrintable(verify.out));
}

// A report written before is signed later; one changed since is refused,
// before the password is asked; the signature names the export's entry.
void TestCliAccounts::aReportOnDiskIsSignedOnlyAsItWasWritten()
{
    AccountRig c;
    c.populate();
    c.mergeRecords();
    const QString path = c.file("later.pdf");
    QCOMPARE(c.run(kReportRange + QStringList{path} + c.as("otto")).exitCode, 0);
    // Keeps the exact bytes of the export, so that the file can be altered and later put back as
    // it was.
    const QByteArray written = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!written.isEmpty());
    // Not signed yet.
    QCOMPARE(c.run({"report", "verify", path}).exitCode, 5);
    // An operator may not sign; a meaning not on the list is refused.
    QCOMPARE(c.run(QStringList{"report", "sign", path, "--meaning", "reviewed"} + c.as("otto")).exitCode, 6);
    QCOMPARE(c.run(QStringList{"report", "sign", path, "--meaning", "seen"} + c.as("anna")).exitCode, 1);

    // Changed by one byte: no export recorded these bytes.
    QByteArray changed = written;
    changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x01);
    // Writes over the report itself: path is later.pdf in the same folder.
    c.rig.writeFile(QStringLiteral("later.pdf"), changed);
    const qsizetype before = c.entries().size();
    const CommandRun refused = c.run(QStringList{"report", "sign", path, "--meaning", "reviewed"} + c.as("anna"));
    QCOMPARE(refused.exitCode, 5);
    QVERIFY2(refused.err.contains(QStringLiteral("no report export")), qPrintable(refused.err));
    // The login given is valid, so an unchanged count means that the refusal added no entry of any
    // kind.
    QCOMPARE(c.entries().size(), before);  // no signature

    // With the original bytes back, the same command succeeds. It was the content that stood in
    // the way, not the earlier refusal.
    c.rig.writeFile(QStringLiteral("later.pdf"), written);
    const CommandRun signedRun = c.run(QStringList{"report", "sign", path, "--meaning", "reviewed"} + c.as("anna"));
    QVERIFY2(signedRun.exitCode == 0, qPrintable(signedRun.err));
    QVERIFY2(signedRun.out.contains(QStringLiteral("signed by Anna Berg (anna)")), qPrintable(signedRun.out));
    const CommandRun verified = c.run({"report", "verify", path});
    QVERIFY2(verified.exitCode == 0, qPrintable(verified.err));
    QVERIFY2(verified.out.contains(QStringLiteral(": reviewed")), qPrintable(verified.out));
    QCOMPARE(c.run({"archive", "verify"}).exitCode, 0);
    archive::Opening opening = archive::Archive::open(c.archivePath());
    const auto rows = opening.archive->signatures().value;
    // Of all the tries to sign, only the last one left a signature.
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].documentEntry.has_value());
}

// login.set: shown to anyone, set by an administrator alone, bounded,
// audited with the old and the new figures; the lock follows it.
void TestCliAccounts::theLoginSettingsAreAnAdministratorsAndAudited()
{
    AccountRig c;
    c.populate();
    const CommandRun shown = c.run({"user", "settings"});
    QCOMPARE(shown.exitCode, 0);
    // There is no login.set yet, as the check further down confirms, so these figures are the
    // defaults.
    QCOMPARE(shown.out, QStringLiteral("idle-minutes = 15\nfailures-to-lock = 5\nlock-minutes = 15\n"));
    QCOMPARE(c.run(QStringList{"user", "settings", "--failures-to-lock", "3"} + c.as("anna")).exitCode, 6);
    // Zero failures and 99999 minutes are out of range. They give code 1 even for the
    // administrator, while the reviewer's valid figure above gives 6.
    QCOMPARE(c.run(QStringList{"user", "settings", "--failures-to-lock", "0"} + c.as("root-qa")).exitCode, 1);
    QCOMPARE(c.run(QStringList{"user", "settings", "--lock-minutes", "99999"} + c.as("root-qa")).exitCode, 1);
    QVERIFY(!QFile::exists(c.file("login.set")));

    // Two of the three figures are given; idle-minutes must keep its 15 in both the file and the
    // audit entry.
    const CommandRun set = c.run(QStringList{"user", "settings", "--failures-to-lock", "3", "--lock-minutes", "60"} +
                                 c.as("root-qa"));
    QVERIFY2(set.exitCode == 0, qPrintable(set.err));
    QCOMPARE(c.rig.readFile(QStringLiteral("login.set")),
             QByteArray("idle-minutes = 15\nfailures-to-lock = 3\nlock-minutes = 60\n"));
    const archive::AuditEntry entry = c.entries().last();
    QCOMPARE(archive::KindWord(entry.kind), QStringLiteral("login-settings"));
    QCOMPARE(entry.oldValue.value_or(QString()), QStringLiteral("idle-minutes 15, failures-to-lock 5, lock-minutes 15"));
    QCOMPARE(entry.newValue, QStringLiteral("idle-minutes 15, failures-to-lock 3, lock-minutes 60"));
    QCOMPARE(entry.account, QStringLiteral("root-qa"));

    // Three failures now lock.
    const QString wrong = c.secret("w.pw", "not Otto's");
    // Under the default of five, three failures would not lock yet. The refusal of the right
    // password after them shows that the new figure is in force.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(c.run({"param", "set", "3", "12", "--user", "otto", "--password-file", wrong}).exitCode, 6);
    const CommandRun locked = c.run(QStringList{"param", "set", "3", "12"} + c.as("otto"));
    QCOMPARE(locked.exitCode, 6);
    QVERIFY2(locked.err.contains(QStringLiteral("locked")), qPrintable(locked.err));
}

// CommandRig::run() installs its translators on the application instance, so one has to exist
// before the first test; this macro creates it.
QTEST_MAIN(TestCliAccounts)  // the report needs fonts: a QGuiApplication
#include "test_cli_accounts.moc"
