/*
 * Moves times between the logger's BCD fields and the texts of the time boxes. ShowTime fills the
 * boxes from a read, PcTimeTexts gives the texts for a computer time, and CheckTimeTexts turns
 * texts back into BCD fields or into the error to show. Labels, ranges, texts and bytes share one
 * index, the TimeBox order, so a change of that order has to reach all of them.
 */
#include "device_clock.h"

#include "panel/numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace config {
namespace {

const char* const kBoxLabels[kTimeBoxes] = {QT_TRANSLATE_NOOP("config", "秒"), QT_TRANSLATE_NOOP("config", "分"), QT_TRANSLATE_NOOP("config", "时"), QT_TRANSLATE_NOOP("config", "星期"), QT_TRANSLATE_NOOP("config", "日"), QT_TRANSLATE_NOOP("config", "月"), QT_TRANSLATE_NOOP("config", "年")};

// The hex digits of a BCD byte are its decimal digits: 0x45 shows as 45, 0x05 as 5 without the
// zero, and a byte that is not BCD, such as 0x4A, as 4A.
QString BcdText(quint8 byte) { return QString::number(byte, 16).toUpper(); }

// The decimal value of a box, when it holds one or two digits in range.
std::optional<int> BoxValue(const QString& text, const FieldRange& range)
{
    static const QRegularExpression digits(QStringLiteral(R"(^\s*(\d{1,2})\s*$)"));
    const auto match = digits.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int value = match.captured(1).toInt();
    if (value < range.min || value > range.max)
        return std::nullopt;
    return value;
}

QString BoxError(const QString& text, int k)
{
    const QString label = QCoreApplication::translate("config", kBoxLabels[k]);
    const FieldRange& range = kClockFieldRanges[k];
    const QString expected = QCoreApplication::translate("config", "%1 到 %2 之间的一到两位数字").arg(range.min).arg(range.max);
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate("config", "时间“%1”框是空的，应填%2。命令未发送。").arg(label, expected);
    return panel::FieldError(QCoreApplication::translate("config", "时间“%1”").arg(label), text, expected);
}

}  // namespace

void ShowTime(const DeviceTime& time, const TimeBoxes& boxes, bool withWeekday)
{
    // Without the weekday its box keeps the text it had.
    for (int k = 0; k < kTimeBoxes; ++k)
        if (k != Weekday || withWeekday)
            boxes[k]->setText(BcdText(time.bytes[k]));
}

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
        const auto value = BoxValue(texts[k], kClockFieldRanges[k]);
        if (value)
            values[k] = *value;
        else if (k != Weekday)
            return {std::nullopt, BoxError(texts[k], k)};
    }
    // A weekday that is empty or out of range is worked out from the date, which must then exist:
    // 1 May 2024, a Wednesday, gives 4. One typed in range is kept as it stands, and the date is
    // not looked at.
    if (!BoxValue(texts[Weekday], kClockFieldRanges[Weekday])) {
        const QDate date(2000 + values[Year], values[Month], values[Day]);
        if (!date.isValid())
            return {std::nullopt, QCoreApplication::translate("config", "日期 %1 年 %2 月 %3 日不存在。命令未发送。")
                                      .arg(2000 + values[Year]).arg(values[Month]).arg(values[Day])};
        values[Weekday] = DayOfWeek(date);
    }
    ClockBytes bytes;
    for (int k = 0; k < kTimeBoxes; ++k)
        bytes[k] = ToBcd(values[k]);
    return {bytes, {}};
}

}  // namespace config
