#pragma once
// scripts/services (LOGGER_TEST_SERVICES) run for a test that needs a server
// of its own, one it stops and starts.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing {

struct ScriptRun {
    bool ok = false;
    QString printed;  // stdout, trimmed: the server's address after a start
    QString error;    // stderr, when it failed
};

inline ScriptRun RunServices(const QStringList& arguments)
{
    QProcess script;
    script.start(qEnvironmentVariable("LOGGER_TEST_SERVICES"), arguments);
    ScriptRun run;
    run.ok = script.waitForFinished(120000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
    run.printed = QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
    run.error = run.ok ? QString() : QString::fromLocal8Bit(script.readAllStandardError()) + script.errorString();
    return run;
}

}  // namespace testing
