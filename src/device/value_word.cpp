/*
 * Converts tenths to the stored word and to display text.
 */
#include "value_word.h"

namespace device {

std::optional<quint16> StoredWordOf(qint64 tenths)
{
    if (tenths < kLowestStoredTenths || tenths > kHighestStoredTenths)
        return std::nullopt;
    // For example, -52992 + 65536 = 12544, the first negative word.
    return quint16(tenths < 0 ? tenths + 65536 : tenths);
}

QString FormatTenths(qint64 tenths)
{
    // Adding 1 before negating keeps the lowest qint64 from overflowing.
    const quint64 magnitude = tenths < 0 ? quint64(-(tenths + 1)) + 1 : quint64(tenths);
    const QString whole = QString::number(magnitude / 10);
    QString text;
    text.reserve(whole.size() + 4);
    if (tenths < 0)
        text += u'-';
    if (whole.size() < 2)
        text += u'0';
    text += whole;
    text += u'.';
    text += QChar(u'0' + int(magnitude % 10));
    return text;
}

}  // namespace device
