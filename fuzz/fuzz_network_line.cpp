// Replies as a network line reads them off TCP, in pieces cut anywhere:
// the Telnet side of RFC 2217 and the MBAP framing of Modbus TCP, then the
// reply rule over what they give the exchange.
//
// Byte 0: bit 0 the form (RFC 2217 or Modbus TCP), bits 1..3 the length of
// each piece less one. The rest is what the server sent.
#include "lines/mbap_framing.h"
#include "lines/telnet_com_port.h"
#include "bus/crc.h"
#include "bus/reply_frame.h"
#include "bus/requests.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool telnet = (data[0] & 1) == 0;
    const int piece = ((data[0] >> 1) & 7) + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QByteArray request = bus::ReadHoldingRegisters(2, 150, 15).request;

    QByteArray received;
    if (telnet) {
        lines::TelnetComPort port;
        QByteArray answer;
        for (qsizetype at = 0; at < stream.size(); at += piece)
            received += port.take(stream.mid(at, piece), &answer);
        // Data never grows: every byte given on stands for at least one that came.
        if (received.size() > stream.size())
            abort();
        // An answer is only ever a refusal of an option, three bytes each.
        if (answer.size() % 3 != 0)
            abort();
    } else {
        lines::MbapFraming mbap;
        mbap.wrap(request);
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            const QByteArray frame = mbap.take(stream.mid(at, piece));
            // What the framing gives the exchange is a whole RTU frame with its CRC.
            if (!frame.isEmpty() && (frame.size() < 4 || !bus::HasValidCrc(frame)))
                abort();
            received += frame;
        }
    }
    const bus::ReplyFrame reply = bus::FindReply(request, received, bus::ExpectedReplyLength(request));
    if (reply.start + reply.length > received.size())
        abort();
    return 0;
}
