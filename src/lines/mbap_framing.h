#pragma once
#include <QByteArray>
#include <optional>

namespace lines {

// Modbus TCP framing of a line that speaks RTU above it: an RTU request
// becomes one MBAP frame (transaction id, protocol 0, length, unit, PDU),
// and the MBAP reply to it becomes the RTU frame the logger would have sent,
// with its CRC. No I/O: bytes in, bytes out.
class MbapFraming {
public:
    // The unit id sent instead of the request's station (modbus-tcp://...?unit=N).
    explicit MbapFraming(std::optional<quint8> unit = std::nullopt) : unit_(unit) {}

    // The MBAP frame of an RTU request (its CRC left off) under a new
    // transaction id; empty for a request too short to carry a function.
    QByteArray wrap(const QByteArray& rtuRequest);
    // Takes bytes from the server; returns the RTU reply once the whole MBAP
    // reply to the last request is in. Replies to earlier requests (another
    // transaction id) are dropped; so is a stream that is no MBAP, up to
    // what is buffered.
    QByteArray take(const QByteArray& fromServer);
    // Forgets what was buffered (a new exchange begins; a late reply of the
    // one before carries its old transaction id and is dropped).
    void clear() { buffer_.clear(); }
    quint16 transaction() const { return transaction_; }
    // Frames dropped because they were not the reply asked for, or no MBAP.
    int dropped() const { return dropped_; }
    // Answers of the gateway itself that the station behind it is silent
    // (exception 0x0A, no path, or 0x0B, no answer from the target): given
    // on as the silence they stand for, as the serial line would be.
    int silentStations() const { return silentStations_; }

private:
    std::optional<quint8> unit_;
    quint16 transaction_ = 0;
    quint8 station_ = 0;    // the RTU station the reply is given back under
    quint8 sentUnit_ = 0;
    bool waiting_ = false;  // a request is out and not yet answered
    QByteArray buffer_;
    int dropped_ = 0;
    int silentStations_ = 0;
};

}  // namespace lines
