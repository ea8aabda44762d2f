#pragma once
#include <QString>
#include <optional>

namespace panel {

// A decimal number as the operator types it: blanks around it, an optional
// sign, digits with an optional decimal point. Nothing else is a number.
std::optional<double> ParseNumber(const QString& text);

enum class Rounding {
    WholePart,  // the fractional part is dropped: 3.9 gives 3
    HalfEven,   // to the nearest whole number, halves to the even neighbour
};

std::optional<qint64> ToWhole(const QString& text, Rounding rounding);

// A checked operator field: the value, or the sentence that tells the
// operator which field is wrong and that nothing was sent.
struct FieldValue {
    std::optional<int> value;
    QString error;
    explicit operator bool() const { return value.has_value(); }
    int operator*() const { return *value; }
};

FieldValue CheckNumber(const QString& text, const QString& label, int min, int max,
                       Rounding rounding = Rounding::WholePart);
// One or two hexadecimal digits, 00..FF.
FieldValue CheckHexByte(const QString& text, const QString& label);
QString FieldError(const QString& label, const QString& text, const QString& expected);

}  // namespace panel
