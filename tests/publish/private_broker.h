#pragma once
// A Mosquitto broker of the test's own, run by scripts/services
// (LOGGER_TEST_SERVICES), for tests that stop and start it or give it logins.
#include <QFile>
#include <QProcess>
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
    ~PrivateBroker() { run(QStringLiteral("stop")); }
    PrivateBroker(const PrivateBroker&) = delete;
    PrivateBroker& operator=(const PrivateBroker&) = delete;

    bool start()
    {
        const QString printed = run(QStringLiteral("start"));
        if (!printed.isNull())
            port_ = printed.section(u':', 1, 1).toInt();
        return !printed.isNull();
    }
    bool stop() { return !run(QStringLiteral("stop")).isNull(); }
    int port() const { return port_; }
    const QString& error() const { return error_; }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QString run(const QString& action)
    {
        QStringList args{QStringLiteral("mosquitto"), action, dir_.filePath(QStringLiteral("broker"))};
        if (action == u"start" && QFile::exists(dir_.filePath(QStringLiteral("extra.conf"))))
            args << dir_.filePath(QStringLiteral("extra.conf"));
        QProcess script;
        script.start(qEnvironmentVariable("LOGGER_TEST_SERVICES"), args);
        if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
            error_ = QString::fromLocal8Bit(script.readAllStandardError());
            return {};
        }
        return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed() + QStringLiteral("");
    }

    QTemporaryDir dir_;
    int port_ = 0;
    QString error_;
};

}  // namespace testing
