#pragma once
// A PostgreSQL cluster of the test's own, made and run by scripts/services
// (LOGGER_TEST_SERVICES), for tests that stop and start their server.
#include "services_script.h"

#include <QFile>
#include <QTemporaryDir>

namespace testing {

class PrivateServer {
public:
    // Makes and starts the cluster; url() is empty when it failed (error() says why).
    PrivateServer()
    {
        // The server's user (nobody, under root) must reach its folder.
        QFile::setPermissions(dir_.path(), QFile::Permissions(0x7755));
        start();
    }
    ~PrivateServer() { run(QStringLiteral("stop")); }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    bool start()
    {
        const ScriptRun started = run(QStringLiteral("start"));
        if (started.ok)
            url_ = started.printed;
        return started.ok;
    }
    bool stop() { return run(QStringLiteral("stop")).ok; }
    // Stops it without a shutdown, as a crash or a pulled cable would.
    bool kill() { return run(QStringLiteral("kill")).ok; }

    // Its maintenance database, postgresql://postgres@<socket folder>:5432/postgres.
    const QString& url() const { return url_; }
    const QString& error() const { return error_; }

private:
    ScriptRun run(const QString& action)
    {
        ScriptRun done = RunServices({QStringLiteral("postgres"), action, dir_.filePath(QStringLiteral("cluster"))});
        if (!done.ok)
            error_ = done.error;
        return done;
    }

    QTemporaryDir dir_;
    QString url_;
    QString error_;
};

}  // namespace testing
