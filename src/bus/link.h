#pragma once
#include "exchange.h"
#include "panel/field.h"

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>
#include <utility>

namespace platform {
class Clock;
class SerialPort;
}  // namespace platform

namespace bus {

// The status lamp: the one of the three stacked pictures last brought to the front.
enum class Lamp { NotConnected, Yellow, Connected };

// One request/reply cycle: the frame to send and how to wait for its reply.
struct Cycle {
    QByteArray request;              // the whole frame, CRC included
    int replyThreshold = -1;         // -1: request byte 5 x 2 + 5 (a read of that many registers)
    int waitMs = 500;                // the longest the exchange waits
    int greenAfterMs = -1;           // the live poll: green lamp once the request has been out this long
    bool redLampWhenClosed = false;  // the poll, the serial write and the capture show a closed port
    bool emptyState = true;          // the block read keeps txtState as it was
    bool showReply = true;           // txtState <- ShowHex(reply) when the wait ends
    // Returns true once the bytes received are a complete reply; the wait then
    // ends early. Unset: the reply rule for the request (reply_rule.h).
    std::function<bool(const QByteArray&)> complete;
    // The reply's length for judging the outcome; -1: as the reply rule
    // gives it for the request, 0: not known.
    int expectedLength = -1;
};

struct CycleResult {
    bool sent = false;  // false: the port was closed and nothing went out
    QByteArray reply;   // every byte received by the end of the wait
    Exchange exchange;  // the whole exchange and how it ended
};

// Owns the exchange with the logger: the echo boxes, the status lamp, the
// reply threshold and the rule that one operation at a time holds the link.
class Link : public QObject {
    Q_OBJECT
public:
    Link(platform::SerialPort& port, platform::Clock& clock, QObject* parent = nullptr);

    panel::Field txtCommand;  // "发送命令": SentFrameText
    panel::Field txtState;    // "接收命令": the reply as hex text
    panel::Field notice;      // status line: busy link, refused ticks, lost port
    QString SentFrameText;
    int ReplyThreshold = 0;

    Lamp lamp() const { return lamp_; }
    void setLamp(Lamp lamp);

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
    // it; then nothing may be sent and the status line says so (unless quiet,
    // as for a timer tick that is simply skipped).
    std::optional<Lease> begin(bool quiet = false);

    // The cycle: empty the echo, check the port, yellow lamp, flush, send,
    // echo the request, wait, take the reply, show it. Checks and decoding
    // are the caller's.
    CycleResult run(const Cycle& cycle);
    // Step 1 of the cycle alone: SentFrameText, txtState and txtCommand empty.
    void clearEcho();
    // The millisecond wait: the window stays live, nothing is sent.
    void pause(int ms);
    // Arms the port after it has been opened: threshold 1, raw bytes.
    void OpenOnComm();

    platform::SerialPort& port() { return port_; }
    platform::Clock& clock() { return clock_; }

signals:
    void lampChanged(bus::Lamp lamp);
    void busyChanged(bool busy);
    void portLost();
    // Every cycle, sent or not, once its wait is over.
    void exchanged(const bus::Exchange& exchange);

private:
    // Waits for the reply (the poll's green lamp included) and takes what arrived.
    QByteArray waitForReply(const Cycle& cycle);

    platform::SerialPort& port_;
    platform::Clock& clock_;
    Lamp lamp_ = Lamp::NotConnected;
    bool busy_ = false;
};

}  // namespace bus
