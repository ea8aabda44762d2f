/*
 * Assembles eight-byte requests and reads two-byte registers out of replies.
 */
#include "frame.h"

#include "crc.h"

namespace bus {

QByteArray BuildRequest(quint8 station, quint8 function, quint8 b2, quint8 b3, quint8 b4, quint8 b5)
{
    QByteArray frame(6, '\0');
    frame[0] = char(station);
    frame[1] = char(function);
    frame[2] = char(b2);
    frame[3] = char(b3);
    frame[4] = char(b4);
    frame[5] = char(b5);
    return WithCrc(frame);
}

int RegisterAt(const QByteArray& reply, int i)
{
    if (i < 0 || i + 1 >= reply.size())
        return -1;
    // 01 2C gives 1 * 256 + 44 = 300; results stay within 0..65535, so -1 can mean missing.
    return quint8(reply[i]) * 256 + quint8(reply[i + 1]);
}

}  // namespace bus
