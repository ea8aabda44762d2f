/*
 * Renders frame bytes as hex text for display, with one byte formatter behind every layout.
 */
#include "hex.h"

namespace bus {

QString FormatHex(quint8 bb)
{
    static const char digits[] = "0123456789ABCDEF";
    return QString(QChar(digits[bb >> 4])) + QChar(digits[bb & 0x0F]);
}

QString ShowHex(const QByteArray& inx)
{
    QString text;
    text.reserve(inx.size() * 3);
    for (char c : inx)
        text += u' ' + FormatHex(quint8(c));
    return text;
}

QString ShowModbusDateHex(const QByteArray& inx)
{
    if (inx.size() < 6)
        return {};
    // Three bytes go at the front and two at the end: a seven-byte reply shows bytes 3 and 4.
    return ShowHex(inx.mid(3, inx.size() - 5));
}

QString FrameEcho(const QByteArray& request)
{
    QString text;
    text.reserve(request.size() * 3);
    for (char c : request)
        text += FormatHex(quint8(c)) + u' ';
    return text;
}

}  // namespace bus
