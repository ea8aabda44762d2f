#pragma once
#include <QString>
#include <QStringList>
#include <sys/types.h>

// logger-sim in a process of its own, linked as ports/COM<n> in a program
// folder, so its work is not counted as the window's. It is started without
// QProcess: QProcess would add its pipes and the child's pidfd to the
// window's event loop, which the tool's own loop does not have, and every
// wake-up of the loop would poll them too.
class SimProcess {
public:
    SimProcess(QString program, QStringList arguments, QString folder);
    ~SimProcess();

    // Starts it and waits until it serves; false with error() set otherwise.
    bool start();
    QString error() const { return error_; }

private:
    QString program_;
    QStringList arguments_;
    QString folder_;
    pid_t pid_ = -1;
    QString error_;
};
