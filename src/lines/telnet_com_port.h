#pragma once
#include <QByteArray>
#include <optional>

namespace lines {

// The Telnet side of an RFC 2217 line: data bytes with every 0xFF doubled,
// the option talk with the server, and the COM-PORT-OPTION (44) commands
// that set the serial side. No I/O: bytes in, bytes out.
class TelnetComPort {
public:
    static constexpr quint8 kIac = 0xFF;
    static constexpr quint8 kComPortOption = 44;

    // What the client says first: it will use binary data both ways and the
    // COM port option.
    static QByteArray Greeting();
    // 8 data bits, no parity, 1 stop bit, no flow control, and the baud rate.
    static QByteArray SerialSettings(quint32 baud);
    // Data to send: every 0xFF doubled.
    static QByteArray Escape(const QByteArray& data);

    // Takes bytes from the server. Returns the data bytes they carry (0xFF
    // 0xFF as one 0xFF; commands and option talk taken out); `answer` gets
    // what must go back to the server (refusals of options we do not use).
    // A command cut between two arrivals is kept until its end comes.
    QByteArray take(const QByteArray& fromServer, QByteArray* answer);
    // The baud rate the server last confirmed (SET-BAUDRATE answer), if any.
    std::optional<quint32> confirmedBaud() const { return confirmedBaud_; }
    void forgetConfirmedBaud() { confirmedBaud_.reset(); }
    // A fresh connection: no command half read.
    void reset();

private:
    enum class State { Data, Iac, Option, Sub, SubIac };
    void subnegotiation(const QByteArray& sub);
    void option(quint8 verb, quint8 opt, QByteArray* answer);

    State state_ = State::Data;
    quint8 verb_ = 0;
    QByteArray sub_;
    std::optional<quint32> confirmedBaud_;
    // Options we agreed to or refused, so that we answer each change once
    // and never loop on an acknowledgement.
    bool weWill_[256] = {};
    bool theyWill_[256] = {};
    bool answeredWill_[256] = {};
    bool answeredDo_[256] = {};
};

}  // namespace lines
