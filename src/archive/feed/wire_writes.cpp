/*
 * Reads a request frame back into what it meant to the logger. WriteOf picks the builder by
 * function code, and the builder names the kind, the target and the new value from the address;
 * readFrom names the register whose last known value is the old one. OutcomeOf and ExchangeDetail
 * then judge and describe the reply of the same exchange. Keeper calls WriteOf first, since the
 * outcome depends on the kind it finds. Requests that write nothing, and serial operations other
 * than a capture, give no result.
 */
#include "wire_writes.h"

#include "bus/hex.h"
#include "bus/requests.h"
#include "device/outcome_words.h"
#include "device/parameters.h"
#include "device/registers.h"

namespace archive_feed {
namespace {

using archive::AuditKind;

quint16 Word(const QByteArray& frame, int at) { return quint16(quint8(frame[at]) << 8 | quint8(frame[at + 1])); }

// Padded to four digits: 26 gives "001A".
QString Hex4(quint16 value) { return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper(); }

// What a write to the logger's register map does, as the pages write it.
WireWrite RegisterWrite(quint8 station, quint16 address, quint16 value)
{
    using namespace device;
    WireWrite w;
    w.station = station;
    w.newValue = ShownValue(value, false);
    // The default is the written register itself; the branches below clear or redirect it where
    // the old value is not found there.
    w.readFrom = RegisterKey{station, address};
    if (const auto i = ParameterAt(address)) {
        w.kind = *i == kPointCountParameter ? AuditKind::PointCount : AuditKind::Parameter;
        w.target = *i == kPointCountParameter
                       ? QStringLiteral("point count, working parameter %1 (register %2)").arg(*i).arg(address)
                   : *i == kRecordIntervalParameter
                       ? QStringLiteral("working parameter %1, the recording interval (register %2)").arg(*i).arg(address)
                       : QStringLiteral("working parameter %1 (register %2)").arg(*i).arg(address);
    } else if (address == kAddressRegister) {
        w.kind = AuditKind::Address;
        w.target = QStringLiteral("bus address (register 0x%1)").arg(Hex4(address));
        w.newValue = QStringLiteral("station %1").arg(value);
        // No old value is looked up: the entry already names the station the write was addressed
        // to.
        w.readFrom.reset();
    } else if (InClock(address, kNewClockRegister)) {
        w.kind = AuditKind::Clock;
        w.target = QStringLiteral("clock: %1 (register %2)")
                       .arg(QLatin1String(TimeFieldsOf(address - kNewClockRegister)))
                       .arg(address);
        w.newValue = ShownValue(value, true);
        // Makes Keeper show the old value in the same form as the new one: 0x2024 reads "2024
        // (BCD)", not "8228 (0x2024)".
        w.bcd = true;
        // The new time is written to one block of registers and the running clock is read from
        // another, so the old value comes from the same field there: offset 2 in the new block
        // maps to kClockRegister + 2.
        w.readFrom = RegisterKey{station, quint16(address - kNewClockRegister + kClockRegister)};
    } else if (InClock(address, kStartTimeRegister)) {
        w.kind = AuditKind::Schedule;
        w.target = QStringLiteral("recording start: %1 (register %2)")
                       .arg(QLatin1String(TimeFieldsOf(address - kStartTimeRegister)))
                       .arg(address);
        w.newValue = ShownValue(value, true);
        w.bcd = true;
    } else if (address >= kScaleRegister && address < kScaleRegister + kScaleFactors) {
        w.kind = AuditKind::Scale;
        w.target = QStringLiteral("scale factor %1 (register %2)").arg(address - kScaleRegister).arg(address);
    } else if ((address & 0xFF00) == kSearchRegister) {
        w.kind = AuditKind::SerialSearch;
        // The low byte of the address is the first channel and the low byte of the value the
        // number of channels, which is why the branch compares the high byte alone.
        w.target = QStringLiteral("sensor search from channel %1 (register 0x%2)").arg(address & 0xFF).arg(Hex4(address));
        w.newValue = QStringLiteral("%1 channels").arg(value & 0xFF);
        // The write starts a search and leaves no setting behind, so there is no old value to
        // name.
        w.readFrom.reset();
    } else {
        w.kind = AuditKind::Register;
        w.target = QStringLiteral("holding register %1").arg(address);
    }
    return w;
}

WireWrite CoilWrite(quint8 station, quint16 address, bool on)
{
    using namespace device;
    WireWrite w;
    w.station = station;
    w.kind = AuditKind::Coil;
    // Coils have no old value, except where a branch below points readFrom at a register.
    w.newValue = on ? QStringLiteral("on") : QStringLiteral("off");
    const auto coil = QStringLiteral(" (coil %1)").arg(address);
    if (address == kTakeRecordCoil) {
        w.kind = AuditKind::ManualRecord;
        w.target = QStringLiteral("take a record now") + coil;
    } else if (address == kClearRecordsCoil) {
        w.kind = AuditKind::RecordMemoryClear;
        w.target = QStringLiteral("clear all records") + coil;
        w.readFrom = RegisterKey{station, kRecordCountRegister};  // the records it clears
    } else if (address == kTakeClockCoil) {
        w.kind = AuditKind::Clock;
        w.target = QStringLiteral("clock: take the written time") + coil;
    } else if (address == kTakeStartTimeCoil) {
        w.kind = AuditKind::Schedule;
        w.target = QStringLiteral("recording start: take the written time") + coil;
    } else {
        w.target = QStringLiteral("coil %1").arg(address);
    }
    return w;
}

WireWrite RegistersWrite(quint8 station, quint16 address, quint16 count, const QByteArray& frame)
{
    QStringList values;
    // The values start at byte 7, after station, function, address, count and byte count, and end
    // before the two CRC bytes. A 13-byte frame thus yields two values, from bytes 7 and 9, even
    // if its count claims more.
    for (int i = 0; i < count && 7 + 2 * i + 1 < frame.size() - 2; ++i)
        values << QString::number(Word(frame, 7 + 2 * i));
    WireWrite w;
    w.station = station;
    w.newValue = values.join(QStringLiteral(", "));
    if (address == device::kRecordCountRegister && count == 1) {
        w.kind = AuditKind::RecordCountClear;
        w.target = QStringLiteral("record count (register %1)").arg(address);
        // Only this case names an old value: readFrom holds one register, while the other writes
        // here may span several.
        w.readFrom = RegisterKey{station, address};
    } else if (address == device::kRecordPointerRegister && count == 2) {
        w.kind = AuditKind::RecordPointerClear;
        w.target = QStringLiteral("record pointer (registers %1, %2)").arg(address).arg(address + 1);
    } else {
        w.kind = AuditKind::Register;
        w.target = QStringLiteral("holding registers %1 .. %2").arg(address).arg(address + count - 1);
    }
    return w;
}

// For function 16 the CRC is left out of the comparison: it covers a shorter frame than the
// request's and need not match. Other functions must return the request byte for byte.
bool Echoed(const bus::Exchange& exchange)
{
    const QByteArray reply = exchange.frame();
    if (exchange.function == 16)  // station, function, address, count: the request's first six bytes
        return reply.size() == 8 && reply.left(6) == exchange.request.left(6);
    return reply == exchange.request;
}

}  // namespace

QString ShownValue(quint16 value, bool bcd)
{
    // 300 gives "300 (0x012C)"; as BCD the hex digits are themselves the decimal ones, so they
    // stand alone.
    return bcd ? QStringLiteral("%1 (BCD)").arg(Hex4(value)) : QStringLiteral("%1 (0x%2)").arg(value).arg(Hex4(value));
}

std::optional<WireWrite> WriteOf(const bus::Exchange& exchange)
{
    const QByteArray& frame = exchange.request;
    // Eight bytes are station, function, four bytes of content and the CRC; the fixed offsets read
    // below rely on them.
    if (frame.size() < 8)
        return std::nullopt;
    const auto station = quint8(frame[0]);
    const auto function = quint8(frame[1]);
    switch (function) {
    case 5: return CoilWrite(station, Word(frame, 2), quint8(frame[4]) == 0xFF);
    case 6: return RegisterWrite(station, Word(frame, 2), Word(frame, 4));
    case 16: return RegistersWrite(station, Word(frame, 2), Word(frame, 4), frame);
    case bus::kSerialFunction:
        // Only a capture is taken from the wire. Serial writes of the sensors page reach the
        // archive through Keeper::serialWriteTried, so an entry here would record them twice.
        if (quint8(frame[2]) == quint8(bus::SerialOperation::Capture)) {
            const int channel = quint8(frame[3]);
            const int position = quint8(frame[4]);
            WireWrite w;
            w.kind = AuditKind::SerialCapture;
            w.station = station;
            w.target = QStringLiteral("serial at channel %1, position %2, read from the attached sensor")
                           .arg(channel)
                           .arg(position);
            const QByteArray reply = exchange.frame();
            // Three bytes stand before the eight of the serial, hence 11. Without them captured
            // stays unset, and Keeper files an audit entry but no history note.
            if (exchange.ok() && reply.size() >= 11) {
                archive::Serial serial{};
                for (int i = 0; i < 8; ++i)
                    serial[std::size_t(i)] = quint8(reply[3 + i]);
                w.newValue = archive::SerialText(serial);
                w.captured = archive::SerialWriteNote{station, channel, position, serial, exchange.time, true, {},
                                                      archive::SerialHow::Captured};
            } else {
                w.newValue = QStringLiteral("the serial the logger reads");
            }
            return w;
        }
        return std::nullopt;
    default: return std::nullopt;
    }
}

archive::AuditOutcome OutcomeOf(const bus::Exchange& exchange, archive::AuditKind kind)
{
    using archive::AuditOutcome;
    switch (exchange.outcome) {
    case bus::ExchangeOutcome::NotSent: return AuditOutcome::NotSent;
    case bus::ExchangeOutcome::NoReply: return AuditOutcome::NoReply;
    case bus::ExchangeOutcome::Exception: return AuditOutcome::Exception;
    case bus::ExchangeOutcome::Short:
    case bus::ExchangeOutcome::CrcError:
    // Something came back, but not a valid reply to this request, so the write may or may not have
    // taken effect.
    case bus::ExchangeOutcome::Mismatch: return AuditOutcome::Unconfirmed;
    case bus::ExchangeOutcome::Complete:
    case bus::ExchangeOutcome::StrayDropped:
        // These two are not held against an echo: a capture's reply brings the serial, not the
        // request, so a complete reply is enough.
        if (kind == archive::AuditKind::SerialSearch || kind == archive::AuditKind::SerialCapture)
            return AuditOutcome::Confirmed;
        return Echoed(exchange) ? AuditOutcome::Confirmed : AuditOutcome::Unconfirmed;
    }
    return AuditOutcome::Unconfirmed;
}

QString ExchangeDetail(const bus::Exchange& exchange)
{
    using bus::ExchangeOutcome;
    const QString why = device::OutcomeText(exchange.outcome, exchange.exceptionCode);
    // Nothing was received in these cases, so there are no reply bytes to show.
    if (exchange.outcome == ExchangeOutcome::NotSent || exchange.outcome == ExchangeOutcome::NoReply)
        return why;
    const QString reply = QStringLiteral("reply%1").arg(bus::ShowHex(exchange.reply).trimmed().prepend(u' '));
    // A reply accepted after stray bytes were dropped keeps that reason beside its bytes, even
    // when the write is confirmed.
    return exchange.outcome == ExchangeOutcome::Complete ? reply : why + QStringLiteral("; ") + reply;
}

}  // namespace archive_feed
