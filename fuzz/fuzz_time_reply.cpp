// A clock read's reply from the line into the seven clock boxes, and the
// register readers the configuration page takes its boxes from.
#include "config/device_clock.h"
#include "bus/frame.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool withWeekday = data[0] & 1;
    const QByteArray reply(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    std::array<panel::Field, config::kTimeBoxes> fields;
    config::TimeBoxes boxes;
    for (int k = 0; k < config::kTimeBoxes; ++k) {
        fields[k].setText(QStringLiteral("old"));
        boxes[k] = &fields[k];
    }
    config::DecodeTimeReply(reply, boxes, withWeekday);
    // Reply byte of each box: second 4, minute 3, hour 6, weekday 7, day 5, month 8, year 10.
    constexpr int kByteOf[config::kTimeBoxes] = {4, 3, 6, 7, 5, 8, 10};
    for (int k = 0; k < config::kTimeBoxes; ++k) {
        const bool filled = kByteOf[k] < reply.size() && (k != config::Weekday || withWeekday);
        const QString expected = filled ? QString::number(quint8(reply[kByteOf[k]]), 16).toUpper()
                                        : QStringLiteral("old");
        if (fields[k].text() != expected)
            __builtin_trap();
    }

    for (int i = -2; i < reply.size() + 2; ++i) {
        const int value = bus::RegisterAt(reply, i);
        if (value < -1 || value > 65535 || ((i >= 0 && i + 1 < reply.size()) != (value >= 0)))
            __builtin_trap();
    }
    return 0;
}
