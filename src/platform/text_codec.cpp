/*
 * Converts text to and from GBK with Qt's converters, falling back to the system's local 8-bit
 * encoding where Qt offers none for GBK.
 */
#include "text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QByteArray ToGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    if (!encoder.isValid())
        return text.toLocal8Bit();
    return encoder.encode(text);
}

QString FromGbk(const QByteArray& bytes)
{
    QStringDecoder decoder("GBK");
    if (!decoder.isValid())
        return QString::fromLocal8Bit(bytes);
    return decoder.decode(bytes);
}

QByteArray GbkLine(const QString& line) { return ToGbk(line) + "\r\n"; }

}  // namespace platform
