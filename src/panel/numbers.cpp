/*
 * Turns operator text into numbers in steps: ParseNumber accepts the form, ToWhole rounds,
 * CheckNumber tests the range. Hexadecimal bytes take a separate path with their own pattern. Both
 * checks return either a value or a FieldError sentence, so callers test the result before using
 * it.
 */
#include "numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

namespace panel {

std::optional<double> ParseNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)\s*$)"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // A long enough run of digits fits the pattern and still overflows a double.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> ToWhole(const QString& text, Rounding rounding)
{
    const auto number = ParseNumber(text);
    // The limit comes before the casts below, keeping them well inside the range of qint64.
    if (!number || std::fabs(*number) > 1e15)
        return std::nullopt;
    if (rounding == Rounding::WholePart)
        return qint64(std::trunc(*number));
    // So 2.5 gives 2 and 3.5 gives 4.
    return qint64(std::nearbyint(*number));  // default rounding mode: halves to even
}

QString FieldError(const QString& label, const QString& text, const QString& expected)
{
    return QCoreApplication::translate("panel", "“%1”中的“%2”无效，应为%3。命令未发送。").arg(label, text, expected);
}

FieldValue CheckNumber(const QString& text, const QString& label, int min, int max, Rounding rounding)
{
    const auto whole = ToWhole(text, rounding);
    // The range is tested after rounding: with a maximum of 255, "255.9" passes as 255 under
    // WholePart but becomes 256 and is refused under HalfEven.
    if (whole && *whole >= min && *whole <= max)
        return {int(*whole), {}};
    return {std::nullopt, FieldError(label, text, QCoreApplication::translate("panel", "%1 到 %2 之间的整数").arg(min).arg(max))};
}

FieldValue CheckHexByte(const QString& text, const QString& label)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*[0-9A-Fa-f]{1,2}\s*$)"));
    if (pattern.match(text).hasMatch())
        return {text.trimmed().toInt(nullptr, 16), {}};
    return {std::nullopt, FieldError(label, text, QCoreApplication::translate("panel", "一到两位十六进制数 00 到 FF"))};
}

}  // namespace panel
