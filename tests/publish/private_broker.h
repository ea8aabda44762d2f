#pragma once
// A Mosquitto broker of the test's own, run by scripts/services
// (LOGGER_TEST_SERVICES), for tests that stop and start it or give it logins.
#include <csignal>
#include <signal.h>
#include "services_script.h"

#include <QFile>
#include <QTemporaryDir>

namespace testing {

class PrivateBroker {
public:
    // `conf`: listener settings instead of anonymous access (logins, TLS).
    explicit PrivateBroker(const QByteArray& conf = {})
    {
        QFile::setPermissions(dir_.path(), QFile::Permissions(0x7755));  // the broker's user must reach its folder
        if (!conf.isEmpty()) {
            QFile file(dir_.filePath(QStringLiteral("extra.conf")));
            if (file.open(QIODevice::WriteOnly))
                file.write(conf);
            file.setPermissions(QFile::Permissions(0x6444));
        }
        start();
    }
    ~PrivateBroker()
    {
        signal(SIGCONT);  // a broker a failed test left paused ends too
        run(QStringLiteral("stop"));
    }
    PrivateBroker(const PrivateBroker&) = delete;
    PrivateBroker& operator=(const PrivateBroker&) = delete;

    bool start()
    {
        const ScriptRun started = run(QStringLiteral("start"));
        if (started.ok)
            port_ = started.printed.section(u':', 1, 1).toInt();
        return started.ok;
    }
    bool stop() { return run(QStringLiteral("stop")).ok; }
    // Stops the broker's process where it stands (SIGSTOP) or lets it go on
    // (SIGCONT): connected, and answering nothing meanwhile.
    bool pause() { return signal(SIGSTOP); }
    bool resume() { return signal(SIGCONT); }
    int port() const { return port_; }
    const QString& error() const { return error_; }

private:
    bool signal(int number)
    {
        QFile file(dir_.filePath(QStringLiteral("broker/mosquitto.pid")));
        const qint64 pid = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
        if (pid <= 0) {
            error_ = QStringLiteral("no pid of the broker");
            return false;
        }
        return ::kill(pid_t(pid), number) == 0;
    }

    ScriptRun run(const QString& action)
    {
        QStringList args{QStringLiteral("mosquitto"), action, dir_.filePath(QStringLiteral("broker"))};
        if (action == u"start" && QFile::exists(dir_.filePath(QStringLiteral("extra.conf"))))
            args << dir_.filePath(QStringLiteral("extra.conf"));
        ScriptRun done = RunServices(args);
        if (!done.ok)
            error_ = done.error;
        return done;
    }

    QTemporaryDir dir_;
    int port_ = 0;
    QString error_;
};

}  // namespace testing
