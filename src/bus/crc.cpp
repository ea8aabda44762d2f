/*
 * Computes the checksum bit by bit, without a table, to seal outgoing frames and check received
 * ones.
 */
#include "crc.h"

namespace bus {

CrcBytes Crc16(const QByteArray& cmdstring, int j)
{
    quint16 r = 0xFFFF;
    // Empty input makes this -1, so the loop is skipped and FF FF results.
    const int last = qMin(j, int(cmdstring.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        r ^= quint8(cmdstring[i]);
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 1) ? quint16((r >> 1) ^ 0xA001) : quint16(r >> 1);
    }
    return {quint8(r & 0xFF), quint8(r >> 8)};
}

QByteArray WithCrc(QByteArray frame)
{
    const CrcBytes crc = Crc16(frame, int(frame.size()) - 1);
    frame.append(char(crc.CrcLo));
    frame.append(char(crc.CrcHi));
    return frame;
}

bool HasValidCrc(const QByteArray& frame)
{
    const int n = int(frame.size());
    if (n < 3)
        return false;
    // With five bytes, 0..2 are summed and compared with bytes 3 and 4.
    const CrcBytes crc = Crc16(frame, n - 3);
    return quint8(frame[n - 2]) == crc.CrcLo && quint8(frame[n - 1]) == crc.CrcHi;
}

}  // namespace bus
