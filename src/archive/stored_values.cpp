/*
 * Converts between signed 16-bit values and byte pairs by shifting, so the stored form does not
 * depend on the host's byte order.
 */
#include "stored_values.h"

#include <algorithm>

namespace archive {

QByteArray PackValues(const QVector<qint16>& words)
{
    QByteArray bytes(words.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    for (qint16 value : words) {
        // As an unsigned word, -2 is 0xFFFE and goes out as FF FE.
        const auto word = quint16(value);
        *out++ = char(word >> 8);
        *out++ = char(word & 0xff);
    }
    return bytes;
}

int UnpackValues(const QByteArray& bytes, qint16* out, int capacity)
{
    const int count = std::min(int(bytes.size() / 2), capacity);
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    for (int i = 0; i < count; ++i, in += 2)
        out[i] = qint16(quint16((in[0] << 8) | in[1]));
    return count;
}

}  // namespace archive
