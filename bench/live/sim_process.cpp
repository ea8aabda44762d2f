#include "sim_process.h"

#include <QDeadlineTimer>

SimProcess::SimProcess(QString program, QStringList arguments)
    : program_(std::move(program)), arguments_(std::move(arguments))
{
}

SimProcess::~SimProcess()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(2000))
            process_.kill();
        process_.waitForFinished(2000);
    }
}

bool SimProcess::start()
{
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setReadChannel(QProcess::StandardError);
    process_.start(program_, arguments_);
    if (!process_.waitForStarted(5000)) {
        error_ = QStringLiteral("%1 does not start: %2").arg(program_, process_.errorString());
        return false;
    }
    // It says "serving on <pty>" once the port is linked.
    QByteArray said;
    const QDeadlineTimer deadline(5000);
    while (!said.contains("serving on")) {
        if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(int(deadline.remainingTime()))) {
            error_ = QStringLiteral("%1 does not serve: %2").arg(program_, QString::fromLocal8Bit(said.trimmed()));
            return false;
        }
        said += process_.readAllStandardError();
    }
    return true;
}
