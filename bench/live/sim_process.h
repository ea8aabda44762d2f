#pragma once
#include <QProcess>
#include <QStringList>

// logger-sim in a process of its own, linked as ports/COM<n> in a program
// folder, so its work is not counted as the window's.
class SimProcess {
public:
    SimProcess(QString program, QStringList arguments);
    ~SimProcess();

    // Starts it and waits until it serves; false with error() set otherwise.
    bool start();
    QString error() const { return error_; }

private:
    QString program_;
    QStringList arguments_;
    QProcess process_;
    QString error_;
};
