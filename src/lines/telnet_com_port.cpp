/*
 * Speaks the client's side of Telnet for a serial server. The static functions build what is sent:
 * the greeting, the serial settings and escaped data. take() runs the received bytes one by one
 * through a state machine, returns the data among them, and passes finished commands to option()
 * and subnegotiation(). The state lives in the object between calls, so reset() is needed before
 * the bytes of a new connection.
 */
#include "telnet_com_port.h"

#include <initializer_list>

namespace lines {
namespace {

constexpr quint8 kSe = 240, kSb = 250, kWill = 251, kWont = 252, kDo = 253, kDont = 254;
constexpr quint8 kBinary = 0, kSuppressGoAhead = 3;
// COM-PORT-OPTION commands from the client; the server answers with +100.
constexpr quint8 kSetBaudRate = 1, kSetDataSize = 2, kSetParity = 3, kSetStopSize = 4, kSetControl = 5;
constexpr quint8 kServerOffset = 100;
constexpr quint8 kParityNone = 1, kOneStopBit = 1, kNoFlowControl = 1;

QByteArray Bytes(std::initializer_list<quint8> bytes)
{
    QByteArray out;
    for (const quint8 b : bytes)
        out += char(b);
    return out;
}

QByteArray Command(quint8 verb, quint8 opt) { return Bytes({TelnetComPort::kIac, verb, opt}); }

// The value is escaped because a 0xFF in it would be read as the start of a command. Setting 9600
// baud gives FF FA 2C 01 00 00 25 80 FF F0.
QByteArray ComPort(quint8 command, const QByteArray& value)
{
    QByteArray sub = Bytes({TelnetComPort::kIac, kSb, TelnetComPort::kComPortOption, command});
    sub += TelnetComPort::Escape(value);
    sub += char(TelnetComPort::kIac);
    sub += char(kSe);
    return sub;
}

bool WeUse(quint8 opt) { return opt == kBinary || opt == kSuppressGoAhead || opt == TelnetComPort::kComPortOption; }

}  // namespace

QByteArray TelnetComPort::Greeting()
{
    return Command(kWill, kBinary) + Command(kDo, kBinary) + Command(kWill, kSuppressGoAhead)
           + Command(kDo, kSuppressGoAhead) + Command(kWill, kComPortOption);
}

QByteArray TelnetComPort::SerialSettings(quint32 baud)
{
    // The rate goes as four bytes, highest first: 9600 is 00 00 25 80. Its command is sent last,
    // after the other four settings, and its answer is the one subnegotiation() looks for.
    const QByteArray rate = Bytes({quint8(baud >> 24), quint8(baud >> 16), quint8(baud >> 8), quint8(baud)});
    return ComPort(kSetDataSize, QByteArray(1, char(8))) + ComPort(kSetParity, QByteArray(1, char(kParityNone)))
           + ComPort(kSetStopSize, QByteArray(1, char(kOneStopBit)))
           + ComPort(kSetControl, QByteArray(1, char(kNoFlowControl))) + ComPort(kSetBaudRate, rate);
}

QByteArray TelnetComPort::Escape(const QByteArray& data)
{
    QByteArray out;
    // Room for the doubled bytes is counted beforehand: 01 FF 02 becomes 01 FF FF 02.
    out.reserve(data.size() + data.count(char(kIac)));
    for (const char c : data) {
        out += c;
        if (quint8(c) == kIac)
            out += c;
    }
    return out;
}

void TelnetComPort::reset()
{
    state_ = State::Data;
    sub_.clear();
    confirmedBaud_.reset();
    std::fill(std::begin(weWill_), std::end(weWill_), false);
    std::fill(std::begin(theyWill_), std::end(theyWill_), false);
    std::fill(std::begin(answeredWill_), std::end(answeredWill_), false);
    std::fill(std::begin(answeredDo_), std::end(answeredDo_), false);
}

QByteArray TelnetComPort::take(const QByteArray& fromServer, QByteArray* answer)
{
    QByteArray data;
    data.reserve(fromServer.size());
    for (const char ch : fromServer) {
        const quint8 c = quint8(ch);
        switch (state_) {
        case State::Data:
            if (c == kIac)
                state_ = State::Iac;
            else
                data += ch;
            break;
        case State::Iac:
            // An escaped 0xFF is data. As the state is kept, a pair cut between two arrivals still
            // gives one byte.
            if (c == kIac) {
                data += ch;
                state_ = State::Data;
            } else if (c >= kWill && c <= kDont) {
                verb_ = c;
                state_ = State::Option;
            } else if (c == kSb) {
                sub_.clear();
                state_ = State::Sub;
            } else {
                state_ = State::Data;  // NOP, data mark, go ahead and the like carry nothing for us
            }
            break;
        case State::Option:
            option(verb_, c, answer);
            state_ = State::Data;
            break;
        case State::Sub:
            // Bytes beyond the limit are left out, but the state stays here until the end mark, so
            // the rest of a long command does not leak into the data.
            if (c == kIac)
                state_ = State::SubIac;
            else if (sub_.size() < 64)  // longer ones are not ours and are cut
                sub_ += ch;
            break;
        case State::SubIac:
            if (c == kSe) {
                subnegotiation(sub_);
                sub_.clear();
                state_ = State::Data;
            } else {
                // A doubled 0xFF belongs to the value. Another command byte is dropped together
                // with its 0xFF, and the subnegotiation goes on.
                if (c == kIac && sub_.size() < 64)
                    sub_ += ch;
                state_ = State::Sub;
            }
            break;
        }
    }
    return data;
}

// Agrees to the options we use and refuses the others, answering each
// request once: an answer to an answer would never end.
void TelnetComPort::option(quint8 verb, quint8 opt, QByteArray* answer)
{
    QByteArray reply;
    switch (verb) {
    case kDo:
        // Agreeing needs no reply, since the greeting already said WILL. For an option not used,
        // the first DO gets a WONT and later ones get silence until reset().
        if (WeUse(opt)) {
            weWill_[opt] = true;  // we offered it in the greeting
        } else if (!answeredDo_[opt]) {
            answeredDo_[opt] = true;
            reply = Command(kWont, opt);
        }
        break;
    case kDont:
        weWill_[opt] = false;
        break;
    case kWill:
        // The COM port option is offered by this side alone, so a server that says WILL for it is
        // refused like any unused option.
        if (WeUse(opt) && opt != kComPortOption) {
            theyWill_[opt] = true;
        } else if (!answeredWill_[opt]) {
            answeredWill_[opt] = true;
            reply = Command(kDont, opt);
        }
        break;
    case kWont:
        theyWill_[opt] = false;
        break;
    default:
        break;
    }
    if (answer)
        *answer += reply;
}

void TelnetComPort::subnegotiation(const QByteArray& sub)
{
    if (sub.size() < 2 || quint8(sub[0]) != kComPortOption)
        return;
    // Option, command and four bytes of rate make the 6 bytes needed: 2C 65 00 00 25 80 confirms
    // 9600. Each byte is widened to quint32 before its shift, as a high byte of 0x80 or more would
    // not fit a signed int.
    if (quint8(sub[1]) == kSetBaudRate + kServerOffset && sub.size() >= 6)
        confirmedBaud_ = quint32(quint8(sub[2])) << 24 | quint32(quint8(sub[3])) << 16 | quint32(quint8(sub[4])) << 8
                         | quint32(quint8(sub[5]));
}

}  // namespace lines
