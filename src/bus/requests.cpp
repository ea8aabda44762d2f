/*
 * Builds request frames and wraps each in a cycle with its purpose, wait and expected reply
 * length. Plain register and coil requests share one frame helper and the short serial requests
 * another, while the two longer writes assemble their bytes and append the CRC themselves. Nothing
 * is sent here.
 */
#include "requests.h"

#include "crc.h"
#include "frame.h"
#include "reply_frame.h"

namespace bus {
namespace {

Cycle Make(QByteArray request, Purpose purpose, int waitMs)
{
    Cycle cycle;
    // The length is worked out from the request bytes, so this must come before the request is
    // moved away.
    cycle.expectedLength = ExpectedReplyLength(request);
    cycle.request = std::move(request);
    cycle.purpose = purpose;
    cycle.waitMs = waitMs;
    return cycle;
}

QByteArray Frame(quint8 station, quint8 function, quint16 address, quint16 word)
{
    return BuildRequest(station, function, quint8(address >> 8), quint8(address), quint8(word >> 8), quint8(word));
}

QByteArray SerialFrame(quint8 station, SerialOperation operation, quint8 channel, quint8 position, quint8 last)
{
    return BuildRequest(station, kSerialFunction, quint8(operation), channel, position, last);
}

}  // namespace

Cycle ReadHoldingRegisters(quint8 station, quint16 address, quint16 count)
{
    return Make(Frame(station, 3, address, count), Purpose::Command, 500);
}

Cycle ReadInputRegisters(quint8 station, quint16 address, quint16 count)
{
    // 100 registers wait 500 ms, 99 wait 400.
    return Make(Frame(station, 4, address, count), Purpose::RecordBlock, count >= 100 ? count * 5 : 400);
}

Cycle LivePoll(quint8 station, quint8 function, quint16 address, quint16 count)
{
    return Make(Frame(station, function, address, count), Purpose::LivePoll, 500);
}

Cycle WriteCoil(quint8 station, quint16 address, bool on)
{
    return Make(Frame(station, 5, address, on ? 0xFF00 : 0x0000), Purpose::Command, 300);
}

Cycle WriteRegister(quint8 station, quint16 address, quint16 value)
{
    return Make(Frame(station, 6, address, value), Purpose::Command, 500);
}

Cycle WriteRegisters(quint8 station, quint16 address, quint16 count, const QByteArray& data)
{
    QByteArray request;
    for (int b : {int(station), 16, address >> 8, address & 0xFF, count >> 8, count & 0xFF, (2 * count) & 0xFF})
        request.append(char(quint8(b)));
    // Padding or cutting keeps the data in step with the byte count: for two registers, 3 bytes
    // gain a zero and 5 lose the last.
    request.append(data.leftJustified(2 * count, '\0', true));
    return Make(WithCrc(request), Purpose::Command, 200);
}

Cycle CaptureSerial(quint8 station, quint8 channel, quint8 position)
{
    return Make(SerialFrame(station, SerialOperation::Capture, channel, position, 0x04), Purpose::Capture, 600);
}

Cycle ReadSerialTable(quint8 station, quint8 channel, quint8 count)
{
    // The count goes in request byte 5, where the length rule reads it: 4 serials give 8 * 4 + 5 =
    // 37 bytes.
    return Make(SerialFrame(station, SerialOperation::ReadTable, channel, 0x00, count), Purpose::SerialRead, 1000);
}

Cycle WriteSerial(quint8 station, quint8 channel, quint8 position, const SerialBytes& serial)
{
    QByteArray request;
    for (int b : {int(station), int(kSerialFunction), int(SerialOperation::Write), int(channel), int(position)})
        request.append(char(quint8(b)));
    for (quint8 b : serial)
        request.append(char(b));
    // Five header bytes, eight serial bytes and the CRC make 15. The reply length stays 0, so a
    // normal reply ends by silence.
    return Make(WithCrc(request), Purpose::SerialWrite, 300);
}

Cycle SearchSensors(quint8 station, quint8 first, quint8 channels)
{
    // Eight channels send 0x0108, whose low byte gives a reply of 2 * 8 + 5 = 21 bytes.
    return Make(Frame(station, 6, quint16(device::kSearchRegister + first), quint16(0x0100 + channels)), Purpose::SerialRead, 800);
}

Cycle ReadAddress()
{
    return Make(Frame(kAnyLoggerStation, kReadAddressFunction, 0x0200, 0x0001), Purpose::Command, 500);
}

}  // namespace bus
