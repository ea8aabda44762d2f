#pragma once
#include "logger_model.h"
#include "platform/serial_port.h"

#include <QList>

namespace sim {

class ManualClock;

// A serial port in the same process, wired to a simulated logger on virtual
// time: every request written is answered by the model, and the reply
// arrives after the response time (byte by byte at the baud rate when
// wireTime is on). Arrivals are signalled once the receive threshold is met.
class FakePort final : public platform::SerialPort {
    Q_OBJECT
public:
    FakePort(LoggerModel& model, ManualClock& clock, QObject* parent = nullptr);

    // Port numbers that open; others are not found. Default: COM1..COM25.
    QList<int> available;
    QList<int> inUse;           // open fails as held by another program
    QList<int> noPermission;
    int responseMs = 20;        // the logger's time to answer
    bool wireTime = false;

    QList<QByteArray> written;  // every frame sent, in order
    QString lastSettings;
    int openedPort = 0;
    int threshold = 0;
    QList<int> thresholds;      // every receive threshold set, in order

    // The device disappears: the port closes and says so.
    void unplug();
    // Bytes that come in now without being a reply to a request: noise, or a
    // frame timed by the test itself.
    void receive(const QByteArray& bytes) { deliver(bytes, generation_); }

    platform::OpenResult open(int portNumber) override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool applySettings(const QString& settings) override;
    int baudRate() const override { return baud_; }
    void write(const QByteArray& bytes) override;
    qint64 bytesAvailable() override { return open_ ? input_.size() : 0; }
    QByteArray readAll() override;
    void clear() override { input_.clear(); }
    // Like the real port, signals arrivals only once `bytes` are waiting.
    void setReceiveThreshold(int bytes) override
    {
        threshold = bytes;
        thresholds << bytes;
    }
    QString deviceFor(int portNumber) const override { return QStringLiteral("sim:COM%1").arg(portNumber); }
    bool deviceExists(int portNumber) const override { return available.contains(portNumber); }

private:
    void deliver(const QByteArray& bytes, int generation);

    LoggerModel& model_;
    ManualClock& clock_;
    bool open_ = false;
    int baud_ = 9600;
    int generation_ = 0;  // replies scheduled before a close are dropped
    QByteArray input_;
};

}  // namespace sim
