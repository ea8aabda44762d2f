#pragma once
#include "line_address.h"
#include "mbap_framing.h"
#include "telnet_com_port.h"
#include "platform/serial_port.h"

#include <QTcpSocket>

namespace platform {
class Clock;
}

namespace lines {

// A line to the logger through a serial server or gateway on the network,
// as the exchange sees a serial port: raw RTU bytes over TCP, the same
// through RFC 2217, or Modbus TCP turned back into RTU frames. Replies are
// delivered as bytes; the exchange above ends them by their length, so how
// TCP cuts them into segments does not matter.
//
// A connection that drops is the port lost (lost() once, closed); the bytes
// that came before the drop stay readable. reconnect() connects again to the
// same address.
class NetworkLine final : public platform::SerialPort {
    Q_OBJECT
public:
    explicit NetworkLine(platform::Clock& clock, QObject* parent = nullptr);
    ~NetworkLine() override;

    // Connects, sets the serial side (RFC 2217) and pauses as set; Opened,
    // else Failed with openProblem() saying why.
    platform::OpenResult connectTo(const LineAddress& address);
    // Connects again to the address last given.
    platform::OpenResult reconnect();
    const LineAddress& address() const { return address_; }
    // Why the last connection failed or ended, for the operator.
    QString openProblem() const { return problem_; }
    // The connection dropped since it was made (not closed by us).
    bool wasLost() const { return lost_; }

    int connectTimeoutMs = 5000;
    int pauseAfterConnectMs = 0;  // some gateways take a while before they pass the first frame
    int settingsWaitMs = 1000;    // RFC 2217: how long the server may take to confirm the baud rate

    platform::OpenResult open(int portNumber) override;
    void close() override;
    bool isOpen() const override;
    bool applySettings(const QString& settings) override;
    int baudRate() const override { return baud_; }
    void write(const QByteArray& bytes) override;
    qint64 bytesAvailable() override;
    QByteArray readAll() override;
    void clear() override;
    void setReceiveThreshold(int bytes) override;
    QString deviceFor(int portNumber) const override;
    bool deviceExists(int portNumber) const override;
    QString cannotCarry(const QByteArray& request) const override;

private:
    void onReadyRead();
    void onDisconnected();
    // Decodes what the socket holds into received_ and answers the server.
    void takeFromSocket();
    void sendSerialSettings();

    platform::Clock& clock_;
    QTcpSocket socket_;
    LineAddress address_;
    bool addressGiven_ = false;
    TelnetComPort telnet_;
    MbapFraming mbap_;
    QByteArray received_;
    int threshold_ = 1;
    qint32 baud_ = 9600;
    bool open_ = false;
    bool lost_ = false;
    bool closing_ = false;
    QString problem_;
};

}  // namespace lines
