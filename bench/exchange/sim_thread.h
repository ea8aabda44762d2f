#pragma once
#include <QSemaphore>
#include <QString>
#include <QThread>

// True while the simulated logger has no address read of its own: the bench
// then serves a stand-in for it.
bool AddressReadStandInNeeded();

// The simulated logger on a pseudo-terminal, in wire-time mode, served from
// a thread of its own with its own event loop, linked as <folder>/ports/COM<n>.
class SimThread : public QThread {
public:
    SimThread(QString folder, int portNumber, int baud, int responseMs);
    ~SimThread() override;

    // Starts serving; false with error() set when the terminal could not be set up.
    bool serve();
    QString error() const { return error_; }

protected:
    void run() override;

private:
    QString folder_;
    int portNumber_;
    int baud_;
    int responseMs_;
    QString error_;
    bool ok_ = false;
    QSemaphore ready_;
};
