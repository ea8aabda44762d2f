#include "mbap_framing.h"

#include "bus/crc.h"

namespace lines {
namespace {

constexpr int kHeader = 7;        // transaction 2, protocol 2, length 2, unit 1
constexpr int kLongestPdu = 253;  // as on the serial line: 256 minus station and CRC
constexpr int kCrc = 2;

quint16 Word(const QByteArray& b, int at) { return quint16(quint8(b[at]) << 8 | quint8(b[at + 1])); }

}  // namespace

QByteArray MbapFraming::wrap(const QByteArray& rtuRequest)
{
    if (rtuRequest.size() < 2 + kCrc)
        return {};
    const QByteArray pdu = rtuRequest.mid(1, rtuRequest.size() - 1 - kCrc);
    if (pdu.size() > kLongestPdu)
        return {};
    ++transaction_;
    station_ = quint8(rtuRequest[0]);
    sentUnit_ = unit_.value_or(station_);
    waiting_ = true;
    buffer_.clear();
    const quint16 length = quint16(pdu.size() + 1);
    QByteArray frame;
    frame.reserve(kHeader + pdu.size());
    frame += char(transaction_ >> 8);
    frame += char(transaction_);
    frame += char(0);
    frame += char(0);
    frame += char(length >> 8);
    frame += char(length);
    frame += char(sentUnit_);
    frame += pdu;
    return frame;
}

QByteArray MbapFraming::take(const QByteArray& fromServer)
{
    buffer_ += fromServer;
    while (buffer_.size() >= kHeader) {
        const quint16 protocol = Word(buffer_, 2);
        const quint16 length = Word(buffer_, 4);
        if (protocol != 0 || length < 2 || length > kLongestPdu + 1) {
            // No MBAP: nothing in it can be trusted to show where a frame begins.
            buffer_.clear();
            ++dropped_;
            return {};
        }
        const int whole = 6 + length;
        if (buffer_.size() < whole)
            return {};
        const QByteArray frame = buffer_.left(whole);
        buffer_.remove(0, whole);
        if (!waiting_ || Word(frame, 0) != transaction_) {
            ++dropped_;
            continue;
        }
        waiting_ = false;
        constexpr quint8 kGatewayPathUnavailable = 0x0A, kGatewayTargetFailed = 0x0B;
        if (length == 3 && (quint8(frame[7]) & 0x80)
            && (quint8(frame[8]) == kGatewayPathUnavailable || quint8(frame[8]) == kGatewayTargetFailed)) {
            ++silentStations_;
            return {};
        }
        // Given back under the station asked, so the reply rule above sees
        // the logger's answer; a reply from another unit keeps its own id and
        // does not pass for the station's.
        const quint8 unit = quint8(frame[6]);
        QByteArray rtu;
        rtu.reserve(length + kCrc);
        rtu += char(unit == sentUnit_ ? station_ : unit);
        rtu += frame.mid(kHeader);
        return bus::WithCrc(rtu);
    }
    return {};
}

}  // namespace lines
