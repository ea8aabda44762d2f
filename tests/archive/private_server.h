#pragma once
// A PostgreSQL cluster of the test's own, made and run by scripts/services
// (LOGGER_TEST_SERVICES), for tests that stop and start their server.
#include <QFile>
#include <QProcess>
#include <QString>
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
        const QString printed = run(QStringLiteral("start"));
        if (!printed.isEmpty())
            url_ = printed;
        return !printed.isEmpty();
    }
    bool stop() { return ran(QStringLiteral("stop")); }
    // Stops it without a shutdown, as a crash or a pulled cable would.
    bool kill() { return ran(QStringLiteral("kill")); }

    // Its maintenance database, postgresql://postgres@<socket folder>:5432/postgres.
    const QString& url() const { return url_; }
    const QString& error() const { return error_; }

private:
    bool ran(const QString& action) { return !run(action).isNull(); }
    // What the script printed, or a null text when it failed.
    QString run(const QString& action)
    {
        QProcess script;
        script.start(qEnvironmentVariable("LOGGER_TEST_SERVICES"),
                     {QStringLiteral("postgres"), action, dir_.filePath(QStringLiteral("cluster"))});
        if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
            error_ = QString::fromLocal8Bit(script.readAllStandardError());
            return {};
        }
        return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed() + QStringLiteral("");
    }

    QTemporaryDir dir_;
    QString url_;
    QString error_;
};

}  // namespace testing
