// A clock read on any reply: the core takes a time only from a reply that
// passes the reply rule, the fields decoded from any four registers stand
// for the time they give, and the clock boxes show them.
#include "fuzz_line.h"

#include "config/clock_core.h"
#include "config/device_clock.h"

#include "bus/frame.h"

#include <cstddef>
#include <cstdint>

namespace {

void CheckDecoded(const config::DeviceTime& t, bool withWeekday)
{
    if (t.time.isValid()) {
        const auto bytes = config::ClockBytesOf(t.time);
        if (t.century == 0x20 && !bytes)
            __builtin_trap();
        for (int k = 0; bytes && t.century == 0x20 && k < config::kTimeBoxes; ++k)
            if (k != config::Weekday && (*bytes)[k] != t.bytes[k])
                __builtin_trap();
    }
    std::array<panel::Field, config::kTimeBoxes> fields;
    config::TimeBoxes boxes;
    for (int k = 0; k < config::kTimeBoxes; ++k) {
        fields[k].setText(QStringLiteral("old"));
        boxes[k] = &fields[k];
    }
    config::ShowTime(t, boxes, withWeekday);
    for (int k = 0; k < config::kTimeBoxes; ++k) {
        const QString expected = k != config::Weekday || withWeekday ? QString::number(t.bytes[k], 16).toUpper()
                                                                     : QStringLiteral("old");
        if (fields[k].text() != expected)
            __builtin_trap();
    }
}

}  // namespace

// Byte 0: bit 0 the weekday shown, bit 1 the start time's registers instead
// of the clock's; byte 1 the station; then the reply, whose first eight
// bytes are also the four registers decoded on their own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const bool withWeekday = data[0] & 1;
    const config::TimeRegisters& where = (data[0] & 2) ? config::kStartTime : config::kDeviceClock;
    const quint8 station = data[1];
    const QByteArray reply(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    std::array<quint16, 4> registers{};
    for (int r = 0; r < 4; ++r)
        registers[r] = quint16(qMax(0, bus::RegisterAt(reply, 2 * r)));
    CheckDecoded(config::DecodeClockRegisters(registers), withWeekday);

    FuzzLine line(reply);
    const bus::Outcome<config::DeviceTime> read = config::ReadClock(line.link, station, where);
    if (read.value) {
        if (reply.size() < 13)
            __builtin_trap();
        QByteArray taken;
        for (quint16 r : read.value->registers)
            taken.append(char(r >> 8)).append(char(r & 0xFF));
        if (!TakenAt(reply, 3, taken))
            __builtin_trap();
        CheckDecoded(*read.value, withWeekday);
    }

    for (int i = -2; i < reply.size() + 2; ++i) {
        const int value = bus::RegisterAt(reply, i);
        if (value < -1 || value > 65535 || ((i >= 0 && i + 1 < reply.size()) != (value >= 0)))
            __builtin_trap();
    }
    return 0;
}
