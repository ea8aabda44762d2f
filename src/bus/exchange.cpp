/*
 * Fills an exchange from the bytes received and shifts its reply past a stray leading byte.
 */
#include "exchange.h"

#include "reply_frame.h"

#include <algorithm>

namespace bus {

QByteArray Exchange::realigned() const
{
    QByteArray shifted = reply;
    // 00 01 03 becomes 01 03 03; copying forward suits this overlap.
    if (replyStart > 0 && !shifted.isEmpty())
        std::copy(shifted.cbegin() + 1, shifted.cend(), shifted.begin());
    return shifted;
}

void Exchange::take(const QByteArray& received, int length)
{
    const ReplyFrame found = FindReply(request, received, length);
    reply = received;
    outcome = found.status;
    exceptionCode = found.exceptionCode;
    replyStart = found.start;
    frameLength = found.length;
}

}  // namespace bus
