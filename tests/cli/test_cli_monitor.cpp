// logger-tool monitor as a process against logger-sim, in real time: a bad
// configuration refused, the records kept once, a point's limit set while
// it runs and its alarm acknowledged, SIGHUP with a bad file, pause and
// resume through the control socket, and SIGTERM.
#include "e2e_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Runs the tool's monitor as a separate process and judges it from outside: by its stderr, exit
// code, archive and notify datagrams. Monitor owns one such process and runs further commands
// beside it in the same folder and environment, while NotifySocket plays the receiving end of a
// service manager. This configuration is the common base; tests alter a copy with replace(), which
// does nothing when its text is not found, so a change of wording here has to be carried over
// there. The one-second poll keeps the waiting short.
const QByteArray kConfig = "[monitor]\n"
                           "poll_interval_s = 1\n"
                           "download_interval_min = 1\n"
                           "archive = archive.sqlite\n"
                           "\n"
                           "[line.north]\n"
                           "port = COM4\n"
                           "stations = 1-2\n"
                           "\n"
                           "[alarms]\n"
                           "comm_lost_polls = 3\n";

// Starts the process on construction and does not wait for it to be ready; callers wait with
// keeps() or says(). monitor.ini must be written before that. The folder is held by reference, so
// it has to be declared earlier than the Monitor and outlive it.
struct Monitor {
    explicit Monitor(e2e::ProgramFolder& programFolder) : folder(programFolder)
    {
        env = e2e::Headless();
        // tool() passes this same environment on, so the monitor and the commands run beside it
        // agree on the runtime folder.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        process.setProcessEnvironment(env);
        process.start(e2e::kTool, {"monitor", "--config", config(), "--program-folder", folder.path()});
    }
    ~Monitor()
    {
        // A failed check leaves the test early with the monitor still running. It is killed and
        // waited for here, before the folder declared ahead of it is removed.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QString config() const { return folder.dir.filePath(QStringLiteral("monitor.ini")); }
    // Waits until stderr holds `text`.
    bool says(const QString& text, int timeoutMs = 20000)
    {
        // The search covers everything read so far, so a text that came earlier succeeds at once,
        // and two calls in a row say nothing about the order of their texts. False means that time
        // ran out or the process ended without the text having been read.
        QElapsedTimer t;
        t.start();
        while (!err.contains(text)) {
            if (t.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
                return false;
            // Waiting in slices of 200 ms lets the loop notice the end of the process or of the
            // time allowed even when nothing is printed.
            process.waitForReadyRead(200);
            err += QString::fromUtf8(process.readAllStandardError());
        }
        return true;
    }
    e2e::ToolRun tool(const QStringList& args)
    {
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(e2e::kTool, args + QStringList{"--program-folder", folder.path()});
        return e2e::Finish(run);
    }

    // The records the archive holds of a station, as archive export counts them.
    QString kept(const char* station)
    {
        // The wide range of dates is there to take in every simulated record. The CSV itself is
        // not read; the counts come from the printed listing, and stderr is joined to it so that a
        // failed export shows up in the test's message.
        const e2e::ToolRun exported = tool({"archive", "export", "--station", station, "--from", "2015-01-01", "--to",
                                            "2030-01-01", "--csv", folder.dir.filePath("x.csv")});
        return exported.out + exported.err;
    }
    static bool Holds(const QString& listing, const char* station, int count)
    {
        // Multiline mode lets ^ match at each line's start, and the whitespace after each number
        // keeps longer ones out: for station 1 and count 10, neither a row of station 11 nor a
        // count of 100 matches.
        const QRegularExpression row(QStringLiteral("^%1\\s+%2\\s").arg(QLatin1String(station)).arg(count),
                                     QRegularExpression::MultilineOption);
        return row.match(listing).hasMatch();
    }
    bool keeps(const char* station, int count)
    {
        QElapsedTimer t;
        t.start();
        // Each turn runs a whole export, so the time is checked between exports and the wait can
        // pass 30 s by the length of one. The count has to match exactly: an archive holding more
        // records than expected ends in a timeout too.
        while (!Holds(kept(station), station, count)) {
            if (t.elapsed() > 30000)
                return false;
            QTest::qWait(300);
        }
        return true;
    }

    e2e::ProgramFolder& folder;
    QProcessEnvironment env;
    QProcess process;
    // Grows only when says() or a test reads the process, so a failure message built from it shows
    // what had been read by then, not all that was printed.
    QString err;
};

}  // namespace

// A service manager's notify socket: the datagrams the monitor sends it.
class NotifySocket {
public:
    explicit NotifySocket(const QString& path)
    {
        // Non-blocking, so that heard() returns at once when nothing has arrived and can be called
        // over and over by QTRY_VERIFY_WITH_TIMEOUT.
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // The path has to fit into sun_path together with the terminating null that qstrncpy
        // writes.
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~NotifySocket() { ::close(fd_); }
    bool bound() const { return bound_; }
    // Every datagram received so far, joined by newlines.
    QString heard()
    {
        char buffer[4096];
        ssize_t n;
        // Takes every datagram waiting, until recv returns -1 because the queue is empty. Earlier
        // ones stay in heard_, so contains() and count() look at the whole history and not just at
        // the latest arrivals.
        while ((n = ::recv(fd_, buffer, sizeof buffer, 0)) > 0)
            heard_ += QString::fromUtf8(buffer, n) + u'\n';
        return heard_;
    }

private:
    int fd_ = -1;
    bool bound_ = false;
    QString heard_;
};

class TestCliMonitor : public QObject {
    Q_OBJECT
private slots:
    void toldToTheServiceManager()
    {
        e2e::ProgramFolder folder;
        folder.write(QStringLiteral("monitor.ini"), kConfig);
        e2e::SimLine sim(folder.path(), {"--station", "1,2", "--points", "4", "--records", "3", "--clock-drift", "0"});
        // Bound before the monitor starts, so that its first message finds a receiver.
        NotifySocket notify(folder.dir.filePath(QStringLiteral("notify")));
        QVERIFY(notify.bound());
        QProcess process;
        QProcessEnvironment env = e2e::Headless();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        env.insert(QStringLiteral("NOTIFY_SOCKET"), folder.dir.filePath(QStringLiteral("notify")));
        // In microseconds, so one second: the three WATCHDOG=1 messages awaited below fit easily
        // into their 10 s.
        env.insert(QStringLiteral("WATCHDOG_USEC"), QStringLiteral("1000000"));
        e2e::StartTool(process, {"monitor", "--config", folder.dir.filePath("monitor.ini"), "--program-folder", folder.path()}, env);
        // No signal is sent until READY=1 has been heard, since SIGHUP ends a process that has not
        // yet set up its own handling of it.
        QTRY_VERIFY_WITH_TIMEOUT(notify.heard().contains(QStringLiteral("READY=1")), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(notify.heard().count(QStringLiteral("WATCHDOG=1")) >= 3, 10000);
        ::kill(pid_t(process.processId()), SIGHUP);
        QTRY_VERIFY_WITH_TIMEOUT(notify.heard().contains(QStringLiteral("RELOADING=1")), 10000);
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(15000));
        QCOMPARE(process.exitCode(), 0);
        // Can be read after the process has gone, because datagrams already delivered stay queued
        // in this socket.
        QVERIFY(notify.heard().contains(QStringLiteral("STOPPING=1")));
    }

    // Once the archive has accounts the monitor starts only as the account
    // monitor.ini names, its password from a file its user's alone, and
    // every entry it makes names that account.
    void actsAsItsAccountOnceThereAreAccounts()
    {
        e2e::ProgramFolder folder;
        // Writes the password as a line of its own, leaves the file readable and writable by its
        // owner alone, and returns its full path for the command line.
        const auto secret = [&](const char* name, const QByteArray& password) {
            folder.write(QString::fromLatin1(name), password + "\n");
            QFile::setPermissions(folder.dir.filePath(QString::fromLatin1(name)), QFile::ReadOwner | QFile::WriteOwner);
            return folder.dir.filePath(QString::fromLatin1(name));
        };
        const QString admin = secret("admin.pw", "Verwalter-2025");
        const QString own = secret("monitor.pw", "Dienst-Konto-7");
        secret("wrong.pw", "not the monitor's");
        const auto tool = [&](const QStringList& args) {
            return e2e::Tool(args + QStringList{"--program-folder", folder.path()});
        };
        // The first account is added without naming anyone who adds it. From then on accounts
        // exist, so the second call has to act as root-qa with that account's password.
        QCOMPARE(tool({"user", "add", "root-qa", "--full-name", "QA", "--role", "administrator", "--new-password-file", admin})
                     .exitCode,
                 0);
        QCOMPARE(tool({"user", "add", "svc-monitor", "--full-name", "Monitor service", "--role", "operator",
                       "--new-password-file", own, "--user", "root-qa", "--password-file", admin})
                     .exitCode,
                 0);
        const QString config = folder.dir.filePath(QStringLiteral("monitor.ini"));
        folder.write(QStringLiteral("monitor.ini"), kConfig);
        // The plain configuration names no account. This run and the next are refused before any
        // simulator has been started, so neither needs a line to talk to.
        const e2e::ToolRun none = tool({"monitor", "--config", config});
        QCOMPARE(none.exitCode, 6);
        QVERIFY2(none.err.contains(QStringLiteral("name the monitor's account")), qPrintable(none.err));
        // The two keys go in right after the archive line, which keeps them inside the [monitor]
        // section.
        folder.write(QStringLiteral("monitor.ini"),
                     QByteArray(kConfig).replace("archive = archive.sqlite\n", "archive = archive.sqlite\n"
                                                                               "account = svc-monitor\n"
                                                                               "password_file = wrong.pw\n"));
        const e2e::ToolRun wrong = tool({"monitor", "--config", config});
        QCOMPARE(wrong.exitCode, 6);
        QVERIFY2(wrong.err.contains(QStringLiteral("nothing was started")), qPrintable(wrong.err));

        folder.write(QStringLiteral("monitor.ini"),
                     QByteArray(kConfig).replace("archive = archive.sqlite\n", "archive = archive.sqlite\n"
                                                                               "account = svc-monitor\n"
                                                                               "password_file = monitor.pw\n"));
        // Started only now that the configuration is one the monitor accepts. Ten records per
        // station give keeps() an exact number to wait for.
        e2e::SimLine sim(folder.path(), {"--station", "1,2", "--points", "4", "--records", "10", "--clock-drift", "0"});
        QVERIFY(!sim.slave.isEmpty());
        {
            Monitor monitor(folder);
            QVERIFY2(monitor.keeps("1", 10), qPrintable(monitor.kept("1") + monitor.err));
            ::kill(pid_t(monitor.process.processId()), SIGTERM);
            // The monitor is stopped by SIGTERM and gone before the database is opened directly
            // below.
            QVERIFY(monitor.process.waitForFinished(15000));
        }
        QStringList accounts;
        {
            // The inner block destroys the query and the connection object before
            // removeDatabase(), which Qt requires: a connection still in use must not be removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
            db.setDatabaseName(folder.dir.filePath(QStringLiteral("archive.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // COALESCE turns a missing account into an empty string, so an entry without one
            // appears as a second item and fails the comparison. Having no merge entry at all
            // fails too, as the list is then empty.
            QVERIFY(q.exec(QStringLiteral("SELECT DISTINCT COALESCE(account, '') FROM audit_entries WHERE kind = 'merge'")));
            while (q.next())
                accounts << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("look"));
        QCOMPARE(accounts, QStringList{"svc-monitor"});
    }

    void badConfigurationRefusedAtStart()
    {
        e2e::ProgramFolder folder;
        QByteArray config = kConfig;
        // Two mistakes in different sections, both expected in the output, so checking must go on
        // after the first. The valid part "1-2" stays in the list to show that only "300" is
        // blamed.
        config.replace("stations = 1-2", "stations = 1-2,300").replace("poll_interval_s = 1", "poll_interval_s = 0");
        folder.write(QStringLiteral("monitor.ini"), config);
        const e2e::ToolRun run = e2e::Tool({"monitor", "--config", folder.dir.filePath("monitor.ini")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("monitor.ini: line.north/stations: \"300\": stations are 1 to 247")),
                 qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("monitor.ini: monitor/poll_interval_s: \"0\" is not a whole number")));
        QVERIFY(run.err.contains(QStringLiteral("nothing was started")));
    }

    // One long run in which the steps build on each other: the alarm needs the limit, the
    // acknowledgement needs the alarm's id, the pause needs a running monitor, and the final count
    // needs it stopped.
    void watchesKeepsAndStops()
    {
        e2e::ProgramFolder folder;
        folder.write(QStringLiteral("monitor.ini"), kConfig);
        e2e::SimLine sim(folder.path(), {"--station", "1,2", "--points", "4", "--records", "30", "--clock-drift", "0"});
        QVERIFY(!sim.slave.isEmpty());
        Monitor monitor(folder);
        QVERIFY2(monitor.keeps("1", 30), qPrintable(monitor.kept("1") + monitor.err));
        QVERIFY2(monitor.keeps("2", 30), qPrintable(monitor.kept("2") + monitor.err));

        // Point 1 of station 2 reads 17.0 to 23.0: above 15.0 at once.
        const e2e::ToolRun set = monitor.tool({"points", "set", "--station", "2", "--point", "1", "--high", "15",
                                               "--delay-min", "0", "--hysteresis", "0.5"});
        QVERIFY2(set.exitCode == 0, qPrintable(set.err));
        // The answer shows the values as stored, not as typed: 15 comes back as 15.0, and the low
        // limit and warning band that were not given as none.
        QCOMPARE(set.out, QStringLiteral("station 2 point 1: low none, high 15.0, delay 0 min, hysteresis 0.5, warning band none\n"));
        QJsonArray active;
        QElapsedTimer waited;
        waited.start();
        // The alarm appears only once a poll has seen the value against the new limit, so the list
        // is asked for repeatedly. If none comes within 20 s the array stays empty and the size
        // check fails.
        while (active.isEmpty() && waited.elapsed() < 20000) {
            QTest::qWait(300);
            active = QJsonDocument::fromJson(monitor.tool({"alarm", "list", "--active", "--json"}).out.toUtf8()).array();
        }
        QCOMPARE(active.size(), 1);
        const QJsonObject alarm = active[0].toObject();
        QCOMPARE(alarm[QStringLiteral("kind")].toString(), QStringLiteral("high"));
        QCOMPARE(alarm[QStringLiteral("state")].toString(), QStringLiteral("active"));
        QCOMPARE(alarm[QStringLiteral("station")].toInt(), 2);
        QVERIFY(alarm[QStringLiteral("value")].toDouble() > 15.0);
        const QString id = QString::number(alarm[QStringLiteral("id")].toInteger());
        const e2e::ToolRun ack = monitor.tool({"alarm", "ack", id, "--comment", "probe checked, door was open"});
        QVERIFY2(ack.exitCode == 0, qPrintable(ack.err));
        QVERIFY(ack.out.startsWith(QStringLiteral("alarm %1 (high alarm of point 1) acknowledged by ").arg(id)));
        // An alarm can be acknowledged once; the second attempt is refused and names the earlier
        // one.
        const e2e::ToolRun again = monitor.tool({"alarm", "ack", id, "--comment", "twice"});
        QCOMPARE(again.exitCode, 1);
        QVERIFY(again.err.contains(QStringLiteral("was acknowledged by")));

        // A bad configuration read again is refused; the monitor goes on with its own.
        folder.write(QStringLiteral("monitor.ini"), QByteArray(kConfig).replace("baud", "").replace("port = COM4", "port ="));
        ::kill(pid_t(monitor.process.processId()), SIGHUP);
        QVERIFY2(monitor.says(QStringLiteral("the new configuration was refused; the one in use is kept")), qPrintable(monitor.err));
        // Looks at what says() has already read and does not wait, so the reason must have been
        // printed by the time the refusal was.
        QVERIFY(monitor.err.contains(QStringLiteral("line.north/port: missing")));

        // While the monitor holds the line, another command is told who has it and how to pause it.
        const e2e::ToolRun busy = monitor.tool({"param", "get", "3", "--station", "2"});
        // Exit code 2 marks a busy line, apart from the 1 of a refused request. In the expected
        // text %2 stands twice, and the second arg() fills both places with the configuration's
        // path.
        QCOMPARE(busy.exitCode, 2);
        QVERIFY2(busy.err.contains(QStringLiteral("is busy: the monitor (pid %1, %2) holds it: pause its line with "
                                                  "logger-tool monitor pause north --config %2")
                                       .arg(monitor.process.processId())
                                       .arg(monitor.config())),
                 qPrintable(busy.err));

        // Paused, the line's port is free for another command.
        const e2e::ToolRun pause = monitor.tool({"monitor", "pause", "north", "--config", monitor.config()});
        QVERIFY2(pause.exitCode == 0, qPrintable(pause.err));
        QCOMPARE(pause.out, QStringLiteral("ok: line north paused\n"));
        // Waits for the monitor's own word that the port is free; the command below, the same one
        // that was turned away before, then has to succeed.
        QVERIFY(monitor.says(QStringLiteral("line north: paused, the port is free")));
        const e2e::ToolRun info = monitor.tool({"param", "get", "3", "--station", "2"});
        QVERIFY2(info.exitCode == 0, qPrintable(info.err));
        // A name the configuration does not have is refused, and north is resumed by its own
        // command afterwards.
        const e2e::ToolRun unknown = monitor.tool({"monitor", "resume", "south", "--config", monitor.config()});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY(unknown.err.contains(QStringLiteral("no line south")));
        QCOMPARE(monitor.tool({"monitor", "resume", "north", "--config", monitor.config()}).exitCode, 0);
        QVERIFY(monitor.says(QStringLiteral("line north: resumed")));

        ::kill(pid_t(monitor.process.processId()), SIGTERM);
        QVERIFY(monitor.process.waitForFinished(15000));
        QCOMPARE(monitor.process.exitCode(), 0);
        // says() stops reading as soon as it finds its text, so whatever was printed up to the
        // exit still has to be fetched.
        monitor.err += QString::fromUtf8(monitor.process.readAllStandardError());
        QVERIFY(monitor.err.contains(QStringLiteral("monitor: stopped")));

        // Every record once, the chain whole.
        const e2e::ToolRun verify = monitor.tool({"archive", "verify"});
        QVERIFY2(verify.exitCode == 0, qPrintable(verify.out + verify.err));
        // Both stations must still show exactly 30 after all the polling, the pause and the
        // resume; a record stored twice would raise the count and the row would no longer match.
        for (const char* station : {"1", "2"})
            QVERIFY2(Monitor::Holds(monitor.kept(station), station, 30), qPrintable(monitor.kept(station)));
    }
};

QTEST_GUILESS_MAIN(TestCliMonitor)
#include "test_cli_monitor.moc"
