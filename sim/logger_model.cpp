/*
 * Answers bus requests as the logger would: a request and the time go in, a reply or silence comes
 * out. handle picks the faults, answer works on the registers and coils and builds the reply, and
 * applyFaults spoils it last, so a request changes the model even when its reply is lost. Features
 * are offered a request before the built-in functions, in the order they were added, and the first
 * to take it ends the search. They also refresh registers before a read and react after a write.
 */
#include "logger_model.h"

#include "bus/crc.h"

#include <QRandomGenerator>

namespace sim {

LoggerModel::LoggerModel() : registers_(65536, 0), coils_(65536, false) {}

void LoggerModel::addFeature(std::unique_ptr<Feature> feature)
{
    feature->install(*this);
    features_.push_back(std::move(feature));
}

QByteArray LoggerModel::ReadReply(quint8 st, quint8 function, const QVector<quint16>& values)
{
    QByteArray reply;
    reply.append(char(st));
    reply.append(char(function));
    reply.append(char(quint8(values.size() * 2)));
    for (quint16 v : values) {
        reply.append(char(v >> 8));
        reply.append(char(v & 0xFF));
    }
    return bus::WithCrc(reply);
}

QByteArray LoggerModel::ExceptionReply(quint8 st, quint8 function, quint8 code)
{
    QByteArray reply;
    reply.append(char(st));
    reply.append(char(function | 0x80));
    reply.append(char(code));
    return bus::WithCrc(reply);
}

QByteArray LoggerModel::answer(const QByteArray& request, qint64 nowMs)
{
    if (request.size() < 4 || !bus::HasValidCrc(request))
        return {};
    const quint8 st = quint8(request[0]);
    const quint8 fn = quint8(request[1]);

    // Features come before the station check, so one can answer a request to another address, but
    // it has to check the station itself. An empty reply in the optional still counts as taken and
    // means silence.
    for (const auto& f : features_)
        if (auto reply = f->handle(*this, request, nowMs))
            return *reply;

    if (st != station && st != 0)
        return {};
    const auto word = [&](int i) { return (quint8(request[i]) << 8) | quint8(request[i + 1]); };
    QByteArray reply;
    switch (fn) {
    case 3: {
        if (request.size() != 8)
            return {};
        const int addr = word(2), count = word(4);
        if (count < 1 || count > 125)
            reply = ExceptionReply(st, fn, 3);
        else {
            for (const auto& f : features_)
                f->beforeRead(*this, addr, count, nowMs);
            QVector<quint16> values;
            for (int i = 0; i < count; ++i)
                values.append(reg(addr + i));
            reply = ReadReply(st, fn, values);
        }
        break;
    }
    case 5: {
        if (request.size() != 8)
            return {};
        const int addr = word(2), value = word(4);
        if (value != 0xFF00 && value != 0x0000)
            reply = ExceptionReply(st, fn, 3);
        else {
            setCoil(addr, value == 0xFF00);
            for (const auto& f : features_)
                f->afterWriteCoil(*this, addr, value == 0xFF00, nowMs);
            reply = request;
        }
        break;
    }
    case 6: {
        if (request.size() != 8)
            return {};
        const int addr = word(2);
        const quint16 value = quint16(word(4));
        setReg(addr, value);
        for (const auto& f : features_)
            f->afterWriteRegister(*this, addr, value, nowMs);
        reply = request;
        break;
    }
    case 16: {
        if (request.size() < 9)  // station, function, address, count, byte count, CRC
            return {};
        const int addr = word(2), count = word(4);
        // Two registers make 13 bytes with a byte count of 4; sizes and counts that disagree get
        // exception 3.
        if (request.size() != 9 + 2 * count || quint8(request[6]) != 2 * count || count < 1)
            return ExceptionReply(st, fn, 3);
        // Each register is stored and reported before the next, so a feature called here sees the
        // earlier values of the block but not yet the later ones.
        for (int i = 0; i < count; ++i) {
            const quint16 value = quint16(word(7 + 2 * i));
            setReg(addr + i, value);
            for (const auto& f : features_)
                f->afterWriteRegister(*this, addr + i, value, nowMs);
        }
        reply = bus::WithCrc(request.left(6));
        break;
    }
    default:
        reply = ExceptionReply(st, fn, 1);
    }
    return st == 0 ? QByteArray() : reply;
}

QByteArray LoggerModel::applyFaults(QByteArray reply, const Faults& f) const
{
    if (f.noReply)
        return {};
    if (reply.isEmpty())
        return reply;
    if (f.exceptionCode)
        reply = ExceptionReply(quint8(reply[0]), quint8(reply[1]), quint8(f.exceptionCode));
    if (f.randomBytes) {
        for (auto& c : reply)
            c = char(QRandomGenerator::global()->bounded(256));
    }
    if (f.badCrc)
        reply[reply.size() - 1] = char(reply[reply.size() - 1] ^ 0x5A);
    if (f.truncateBy > 0)
        reply.chop(qMin<qsizetype>(f.truncateBy, reply.size()));
    // Each stray byte differs from the one behind it: a reply that starts with 02 gets 00, then
    // FF, so two strays give FF 00 02.
    for (int i = 0; i < f.strayBytes; ++i)
        reply.prepend(char(0x00 == quint8(reply.isEmpty() ? 0 : reply[0]) ? 0xFF : 0x00));
    return reply;
}

QByteArray LoggerModel::handle(const QByteArray& request, qint64 nowMs, int* delayMs)
{
    Faults chosen = faults;
    // When faultFor returns nothing the queue is next, then the standing faults. A queued entry is
    // used up by any request, even one that gets no answer.
    if (faultFor) {
        if (auto f = faultFor(request))
            chosen = *f;
        else if (!nextFaults.isEmpty())
            chosen = nextFaults.takeFirst();
    } else if (!nextFaults.isEmpty()) {
        chosen = nextFaults.takeFirst();
    }
    if (delayMs)
        *delayMs = chosen.delayMs;
    return applyFaults(answer(request, nowMs), chosen);
}

bool LoggerModel::tooSoon(const QByteArray& request, qint64 arrivalMs) const
{
    return memoryReadGapMs > 0 && request.size() > 1 && quint8(request[1]) == 4 && lastReplyEndMs_ >= 0
           && arrivalMs - lastReplyEndMs_ < memoryReadGapMs;
}

int RequestLength(const QByteArray& buf)
{
    if (buf.size() < 2)
        return 0;
    // Lengths include the two CRC bytes. For function 16 the byte count sits at index 6, so seven
    // bytes are needed first; a count of 4 gives 13.
    switch (quint8(buf[1])) {
    case 3: case 4: case 5: case 6: case 0x25:
        return 8;
    case 16:
        return buf.size() < 7 ? 0 : 9 + quint8(buf[6]);
    case 0x22:
        if (buf.size() < 3)
            return 0;
        return quint8(buf[2]) == 0x0C ? 15 : 8;
    default:
        return -1;
    }
}

void InstallStandardFeatures(LoggerModel& model)
{
    // The order matters where features share registers: live values are written before the device
    // settings, so a running countdown in 41 and 42 wins over measured points there.
    for (auto make : {MakeLiveValues, MakeDeviceSettings, MakeRecordMemory, MakeSerialTables})
        if (auto f = make())
            model.addFeature(std::move(f));
}

}  // namespace sim
