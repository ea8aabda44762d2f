/*
 * Keeps a table of 8-byte sensor serials per channel and answers the requests that read, search or
 * change it. A request is sorted by its function code and third byte, then checked for length
 * before it is carried out. Sensors on the bus and sensors attached singly are held apart from the
 * tables; a search or a single-sensor read copies them in, and table reads show just what has been
 * stored.
 */
#include "serial_tables.h"

#include "bus/crc.h"

namespace sim {

namespace {

const QByteArray kEmptySerial(8, char(0xFF));

// Dallas/Maxim CRC-8 (polynomial x^8 + x^5 + x^4 + 1, reflected).
quint8 OneWireCrc(const QByteArray& bytes)
{
    // Bits go in lowest first, so the register shifts right and 0x8C is the polynomial with its
    // bits reversed.
    quint8 crc = 0;
    for (char c : bytes) {
        quint8 b = quint8(c);
        for (int i = 0; i < 8; ++i) {
            const bool mix = (crc ^ b) & 1;
            crc >>= 1;
            if (mix)
                crc ^= 0x8C;
            b >>= 1;
        }
    }
    return crc;
}

}  // namespace

// The id goes in low byte first and the CRC last, as it covers the seven bytes before it: family
// 0x28 with id 0xA10101 starts 28 01 01 A1 00 16 04.
QByteArray SerialTables::MakeSerial(quint8 family, quint32 id)
{
    QByteArray s;
    s.append(char(family));
    for (int i = 0; i < 4; ++i)
        s.append(char((id >> (8 * i)) & 0xFF));
    s.append(char(0x16));
    s.append(char(0x04));
    s.append(char(OneWireCrc(s)));
    return s;
}

SerialTables::SerialTables()
{
    // Channels 1..4 carry 16, 8, 3 and 0 sensors; all of them known to the
    // logger already. One humidity sensor (family 0x26) sits on channel 1.
    const int sensors[] = {16, 8, 3, 0};
    for (int channel = 1; channel <= 4; ++channel) {
        QVector<QByteArray>& present = onBus[channel];
        for (int p = 1; p <= sensors[channel - 1]; ++p) {
            const quint8 family = channel == 1 && p == 5 ? 0x26 : 0x28;
            // Channel and position are part of the id, so no two of these serials are equal:
            // channel 2, position 3 gets 0xA10203.
            present << MakeSerial(family, quint32(0xA10000 + channel * 0x100 + p));
            setSerial(channel, p, present.last());
        }
    }
    for (int channel = 1; channel <= 8; ++channel)
        attached[channel] = MakeSerial(0x28, quint32(0xC00000 + channel));
}

QByteArray SerialTables::serial(int channel, int position) const
{
    const auto table = tables_.find(channel);
    // Positions count from 1. An unknown channel or a position outside the table reads as eight FF
    // bytes, like an empty place.
    if (table == tables_.end() || position < 1 || position > table->second.size())
        return kEmptySerial;
    return table->second[position - 1];
}

void SerialTables::setSerial(int channel, int position, const QByteArray& serial)
{
    if (position < 1 || position > kPositions)
        return;
    // The first write to a channel creates its table at full size, with the other places empty.
    QVector<QByteArray>& table = tables_[channel];
    if (table.isEmpty())
        table = QVector<QByteArray>(kPositions, kEmptySerial);
    // Cutting or padding to 8 bytes keeps every entry the same length, which the table reply
    // relies on.
    table[position - 1] = serial.left(8).leftJustified(8, char(0xFF));
}

QByteArray SerialTables::readTable(quint8 station, int channel, int count) const
{
    QByteArray reply;
    reply.append(char(station));
    reply.append(char(0x22));
    reply.append(char(0x02));
    // The reply length depends on count alone, as empty places also give 8 bytes: 3 places make 3
    // + 24 + 2 = 29 bytes with the CRC.
    for (int p = 1; p <= count; ++p)
        reply += serial(channel, p);
    return bus::WithCrc(reply);
}

QByteArray SerialTables::search(quint8 station, int first, int channels)
{
    QByteArray reply;
    reply.append(char(station));
    reply.append(char(0x06));
    reply.append(char(channels));
    for (int i = 0; i < channels; ++i) {
        const int channel = first + i;
        const auto found = onBus.find(channel);
        const QVector<QByteArray> sensors = found == onBus.end() ? QVector<QByteArray>() : found->second;
        // Places beyond the sensors found keep the serials they had; a search does not empty them.
        for (int p = 1; p <= sensors.size(); ++p)
            setSerial(channel, p, sensors[p - 1]);
        reply.append(char(quint8(sensors.size())));
    }
    reply.append(channels, '\0');  // the reply is 2 x channels + 5 bytes long
    return bus::WithCrc(reply);
}

std::optional<QByteArray> SerialTables::handle(LoggerModel& model, const QByteArray& request, qint64)
{
    if (request.size() < 8)
        return std::nullopt;
    const quint8 st = quint8(request[0]);
    const quint8 fn = quint8(request[1]);
    // Function 6 is also the plain register write, so the third byte has to be 0x0C for a search;
    // other function 6 requests are declined below.
    const bool searchRequest = fn == 0x06 && quint8(request[2]) == 0x0C;
    if (fn != 0x22 && !searchRequest)
        return std::nullopt;
    if (st != model.station && st != 0)
        return QByteArray();
    const auto at = [&](int i) { return quint8(request[i]); };

    QByteArray reply;
    if (searchRequest) {
        if (request.size() != 8 || at(4) != 0x01)
            return LoggerModel::ExceptionReply(st, fn, 3);
        reply = search(st, at(3), at(5));
    } else {
        switch (at(2)) {
        case 0x02:
            if (request.size() != 8)
                return QByteArray();
            reply = readTable(st, at(3), at(5));
            break;
        case 0x0C: {
            // Five leading bytes, 8 of serial and 2 of CRC make 15.
            if (request.size() != 15)
                return QByteArray();
            setSerial(at(3), at(4), request.mid(5, 8));
            reply = bus::WithCrc(request.left(5) + QByteArray(1, '\0'));
            break;
        }
        case 0x01: {
            if (request.size() != 8)
                return QByteArray();
            const auto sensor = attached.find(at(3));
            const QByteArray read = sensor == attached.end() ? kEmptySerial : sensor->second;
            // With no sensor attached the reply carries eight FF bytes and the table stays as it
            // was.
            if (sensor != attached.end())
                setSerial(at(3), at(4), read);
            reply = bus::WithCrc(request.left(2) + QByteArray(1, char(0x08)) + read);
            break;
        }
        default:
            return LoggerModel::ExceptionReply(st, fn, 1);
        }
    }
    // A broadcast that reaches this point has changed the tables but gets no reply.
    return st == 0 ? QByteArray() : reply;
}

std::unique_ptr<Feature> MakeSerialTables() { return std::make_unique<SerialTables>(); }

}  // namespace sim
