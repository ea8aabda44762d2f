#pragma once
#include "cycle.h"
#include "exchange.h"

#include <QByteArray>
#include <QObject>
#include <optional>
#include <utility>

namespace platform {
class Clock;
class SerialPort;
}  // namespace platform

namespace bus {

struct CycleResult {
    bool sent = false;  // false: the port was closed and nothing went out
    QByteArray reply;   // every byte received by the end of the wait
    Exchange exchange;  // the whole exchange and how it ended
};

// The one exchange point with the logger: every byte to and from the port
// goes through it. It holds the rule that one operation at a time holds the link, and it says what happens on the line
// through its signals; it shows nothing itself.
class Link : public QObject {
    Q_OBJECT
public:
    Link(platform::SerialPort& port, platform::Clock& clock, QObject* parent = nullptr);

    // Held by an operation from its first step to its last, waits included.
    class Lease {
    public:
        explicit Lease(Link* link) : link_(link) {}
        Lease(Lease&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
        Lease& operator=(Lease&& other) noexcept
        {
            if (this != &other) {
                release();
                link_ = std::exchange(other.link_, nullptr);
            }
            return *this;
        }
        ~Lease() { release(); }

    private:
        void release();

        Link* link_;
    };
    bool busy() const { return busy_; }
    // The link for one operation, or nothing while another operation holds
    // it; then nothing may be sent. An operator's command (not quiet) is
    // told through operationAsked; a timer tick that is simply skipped is quiet.
    std::optional<Lease> begin(bool quiet = false);

    // The cycle: check the port, flush, send, wait for the
    // reply (until it is complete or the wait is over), judge it. Checks and
    // decoding are the caller's.
    CycleResult run(const Cycle& cycle);
    bool isOpen() const;
    // Prepares the port for bytes the logger sends on its own (the live
    // page's wait mode): flushes the input and sets the threshold; nothing is
    // sent or read. False, and nothing done, when the port is closed.
    bool enterWaitMode(int threshold);
    // The millisecond wait: the window stays live, nothing is sent.
    void pause(int ms);
    // Arms the port after it has been opened: threshold 1, raw bytes.
    void OpenOnComm();

    platform::Clock& clock() { return clock_; }
    // Every reply is waited for at least this long (a slow gateway), the
    // command's own wait when that is longer. 0: the commands' own waits.
    void setLeastReplyWaitMs(int ms) { leastReplyWaitMs_ = qMax(0, ms); }
    int leastReplyWaitMs() const { return leastReplyWaitMs_; }

signals:
    void busyChanged(bool busy);
    // An operator's command asked for the link: granted, or refused because
    // another operation holds it (nothing is sent then).
    void operationAsked(bool granted);
    void portLost();
    // A cycle begins: nothing checked or sent yet.
    void cycleStarted(const bus::Cycle& cycle);
    // The request is out on an open port; the wait for the reply begins.
    void requestSent(const bus::Cycle& cycle);
    // Every cycle, sent or not, once its wait is over.
    void exchanged(const bus::Exchange& exchange);
    // The wait mode has begun (portOpen) or found the port closed.
    void waitModeEntered(bool portOpen);
    // The line cannot carry the cycle's request (a Modbus TCP gateway and
    // the logger's own functions): nothing was sent, and why.
    void lineRefused(const QString& why);

private:
    // Waits for the reply and takes what arrived.
    QByteArray waitForReply(const Cycle& cycle);

    platform::SerialPort& port_;
    platform::Clock& clock_;
    bool busy_ = false;
    int leastReplyWaitMs_ = 0;
};

}  // namespace bus
