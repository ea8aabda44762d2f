#include "device_clock.h"

#include "bus/frame.h"
#include "bus/requests.h"
#include "bus/register_writes.h"

#include <QRegularExpression>

namespace config {
namespace {

constexpr quint8 kCentury = 0x20;
constexpr int kPauseAfterRegisterMs = 500;

QString BcdText(quint8 byte) { return QString::number(byte, 16).toUpper(); }

struct BoxRule {
    const char* label;
    int min;
    int max;
};
constexpr BoxRule kRules[kTimeBoxes] = {
    {"秒", 0, 59}, {"分", 0, 59}, {"时", 0, 23}, {"星期", 1, 7}, {"日", 1, 31}, {"月", 1, 12}, {"年", 0, 99},
};

// The decimal value of a box, when it holds one or two digits in range.
std::optional<int> BoxValue(const QString& text, const BoxRule& rule)
{
    static const QRegularExpression digits(QStringLiteral(R"(^\s*(\d{1,2})\s*$)"));
    const auto match = digits.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int value = match.captured(1).toInt();
    if (value < rule.min || value > rule.max)
        return std::nullopt;
    return value;
}

quint8 ToBcd(int value) { return quint8((value / 10) << 4 | (value % 10)); }

QString BoxError(const QString& text, const BoxRule& rule)
{
    const QString label = QString::fromUtf8(rule.label);
    const QString expected = QStringLiteral("%1 到 %2 之间的一到两位数字").arg(rule.min).arg(rule.max);
    if (text.trimmed().isEmpty())
        return QStringLiteral("时间“%1”框是空的，应填%2。命令未发送。").arg(label, expected);
    return panel::FieldError(QStringLiteral("时间“%1”").arg(label), text, expected);
}

}  // namespace

void DecodeTimeReply(const QByteArray& reply, const TimeBoxes& boxes, bool withWeekday)
{
    // Reply bytes 3..10: minute, second, day, hour, weekday, month, century, year.
    const struct {
        int byte;
        TimeBox box;
    } order[] = {{4, Second}, {3, Minute}, {6, Hour}, {7, Weekday}, {5, Day}, {8, Month}, {10, Year}};
    for (const auto& o : order) {
        if (o.box == Weekday && !withWeekday)
            continue;
        if (o.byte < reply.size())
            boxes[o.box]->setText(BcdText(quint8(reply[o.byte])));
    }
}

int DayOfWeek(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

TimeTexts PcTimeTexts(const QDateTime& now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    TimeTexts texts;
    texts[Second] = QString::number(t.second());
    texts[Minute] = QString::number(t.minute());
    texts[Hour] = QString::number(t.hour());
    texts[Weekday] = QString::number(DayOfWeek(d));
    texts[Day] = QString::number(d.day());
    texts[Month] = QString::number(d.month());
    texts[Year] = QString::number(d.year() - 2000);
    return texts;
}

CheckedTime CheckTimeTexts(const TimeTexts& texts)
{
    std::array<int, kTimeBoxes> values{};
    for (int k = 0; k < kTimeBoxes; ++k) {
        const auto value = BoxValue(texts[k], kRules[k]);
        if (value)
            values[k] = *value;
        else if (k != Weekday)
            return {std::nullopt, BoxError(texts[k], kRules[k])};
    }
    if (!BoxValue(texts[Weekday], kRules[Weekday])) {
        const QDate date(2000 + values[Year], values[Month], values[Day]);
        if (!date.isValid())
            return {std::nullopt, QStringLiteral("日期 %1 年 %2 月 %3 日不存在。命令未发送。")
                                      .arg(2000 + values[Year]).arg(values[Month]).arg(values[Day])};
        values[Weekday] = DayOfWeek(date);
    }
    ClockBytes bytes;
    for (int k = 0; k < kTimeBoxes; ++k)
        bytes[k] = ToBcd(values[k]);
    return {bytes, {}};
}

void ReadTime(panel::Context& ctx, const TimeRegisters& where, const TimeBoxes& boxes)
{
    const auto station = ctx.station();
    if (!station)
        return;
    bus::Cycle cycle = bus::ReadHoldingRegisters(*station, where.readFrom, 4);
    cycle.waitMs = where.readWaitMs;
    const bus::CycleResult result = ctx.link.run(cycle);
    if (result.reply.size() > 1 && quint8(result.reply[1]) == 0x03)
        DecodeTimeReply(result.reply, boxes, where.readsWeekday);
}

void WriteTime(panel::Context& ctx, const TimeRegisters& where, const TimeBoxes& boxes)
{
    const auto station = ctx.station();
    if (!station)
        return;
    TimeTexts texts;
    for (int k = 0; k < kTimeBoxes; ++k)
        texts[k] = boxes[k]->text();
    const CheckedTime checked = CheckTimeTexts(texts);
    if (!checked.bytes) {
        ctx.tell(checked.error);
        return;
    }
    const ClockBytes& b = *checked.bytes;
    const struct {
        quint8 high;
        quint8 low;
    } registers[4] = {{kCentury, b[Year]}, {b[Weekday], b[Month]}, {b[Day], b[Hour]}, {b[Minute], b[Second]}};
    for (int r = 0; r < 4; ++r) {
        bus::ModbusSetReg(ctx.link, *station, 0x00, quint8(where.writeTo + 3 - r), registers[r].high, registers[r].low);
        ctx.link.pause(kPauseAfterRegisterMs);
    }
    bus::ModbusSetCoil(ctx.link, *station, 0x00, where.coil, 1);
}

}  // namespace config
