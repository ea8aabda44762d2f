#pragma once
#include <QByteArray>
#include <initializer_list>

namespace testing {

// Bytes written as numbers: Bytes({2, 3, 0x96}).
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Bytes written as hex text, blanks allowed: Hex("02 03 00 96").
inline QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

}  // namespace testing
