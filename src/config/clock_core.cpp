/*
 * Reads, writes and synchronises a time held in the logger as four registers of BCD bytes.
 * ReadClock fetches the registers and DecodeClockRegisters turns them into fields and a date;
 * ClockBytesOf goes the other way, and WriteClock checks the fields and sends them register by
 * register, then the coil. SyncClock joins the two: read, compare with the computer, write if due,
 * read back. Faults are gathered in the outcome under the number of their step.
 */
#include "clock_core.h"

#include "bus/register_reads.h"
#include "bus/step_account.h"
#include "platform/clock.h"

namespace config {
namespace {

constexpr quint8 kCentury = 0x20;
constexpr int kPauseAfterRegisterMs = 500;
constexpr int kClockRegisters = device::kTimeRegisters;

// Gives -1 when either digit is above 9: 0x45 is 45, 0x4A is -1. As -1 lies below the minimum of
// every field, ValidClockBytes refuses such a byte by its range check alone.
int FromBcd(quint8 b) { return (b >> 4) > 9 || (b & 0x0F) > 9 ? -1 : (b >> 4) * 10 + (b & 0x0F); }
// Seconds from a to b, each taken to its whole second.
qint64 WholeSecondsBetween(const QDateTime& a, const QDateTime& b)
{
    // Without this, 12:00:00.900 to 12:00:03 would be 2.1 seconds and count as 2 instead of 3.
    const QDateTime whole = a.addMSecs(-a.time().msec());
    return whole.secsTo(b);
}

}  // namespace

DeviceTime DecodeClockRegisters(const std::array<quint16, 4>& registers)
{
    const auto high = [&](int r) { return quint8(registers[r] >> 8); };
    const auto low = [&](int r) { return quint8(registers[r] & 0xFF); };
    DeviceTime t;
    t.registers = registers;
    t.bytes[Second] = low(0);
    t.bytes[Minute] = high(0);
    t.bytes[Hour] = low(1);
    t.bytes[Day] = high(1);
    t.bytes[Month] = low(2);
    t.bytes[Weekday] = high(2);
    t.bytes[Year] = low(3);
    t.century = high(3);
    const auto field = [&](TimeBox k) { return FromBcd(t.bytes[k]); };
    const int century = FromBcd(t.century);
    // Century and year are checked apart because a -1 could vanish in the sum: century 20 with
    // year -1 would make 1999. A bad month, day or time field makes the date or time invalid by
    // itself. The raw bytes are kept either way.
    if (century >= 0 && field(Year) >= 0) {
        const QDate date(century * 100 + field(Year), field(Month), field(Day));
        const QTime time(field(Hour), field(Minute), field(Second));
        if (date.isValid() && time.isValid())
            t.time = QDateTime(date, time);
    }
    return t;
}

// Qt counts Monday 1 to Sunday 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 % 7 + 1 = 7.
int DayOfWeek(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

std::optional<ClockBytes> ClockBytesOf(const QDateTime& time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    // The bytes hold two digits of the year and WriteClock sends a fixed century of 0x20, so no
    // other century can be expressed.
    if (!time.isValid() || d.year() < 2000 || d.year() > 2099)
        return std::nullopt;
    ClockBytes bytes;
    bytes[Second] = ToBcd(t.second());
    bytes[Minute] = ToBcd(t.minute());
    bytes[Hour] = ToBcd(t.hour());
    bytes[Weekday] = ToBcd(DayOfWeek(d));
    bytes[Day] = ToBcd(d.day());
    bytes[Month] = ToBcd(d.month());
    bytes[Year] = ToBcd(d.year() - 2000);
    return bytes;
}

bool ValidClockBytes(const ClockBytes& bytes)
{
    for (int k = 0; k < kTimeBoxes; ++k) {
        const int value = FromBcd(bytes[k]);
        if (value < kClockFieldRanges[k].min || value > kClockFieldRanges[k].max)
            return false;
    }
    return true;
}

bus::Outcome<DeviceTime> ReadClock(bus::Link& link, quint8 station, const TimeRegisters& where)
{
    const bus::Outcome<QVector<quint16>> read =
        bus::ReadRegisters(link, station, where.readFrom, kClockRegisters, where.readWaitMs);
    bus::Outcome<DeviceTime> out = bus::Carried<DeviceTime>(read);
    if (read.value) {
        const QVector<quint16>& r = *read.value;
        out.value = DecodeClockRegisters({r[0], r[1], r[2], r[3]});
    }
    return out;
}

bus::Outcome<ClockWrite> WriteClock(bus::Link& link, quint8 station, const ClockBytes& bytes,
                                    const TimeRegisters& where)
{
    if (!ValidClockBytes(bytes))
        return bus::RefusedFor<ClockWrite>(bus::Refusal::BadParameter);
    const auto word = [](quint8 high, quint8 low) { return quint16(high << 8 | low); };
    // Ordered from R+3 down to R, the order of sending; minute 30 and second 45 make 0x3045 in the
    // last one.
    const quint16 registers[kClockRegisters] = {word(kCentury, bytes[Year]), word(bytes[Weekday], bytes[Month]),
                                                word(bytes[Day], bytes[Hour]), word(bytes[Minute], bytes[Second])};
    bus::Outcome<ClockWrite> out;
    ClockWrite written{bytes, {}};
    const auto take = [&](const bus::Outcome<bus::SingleWrite>& step, int index) {
        if (step.value)
            written.steps.append(*step.value);
        bus::Absorb(out, step, index);
    };
    for (int r = 0; r < kClockRegisters; ++r) {
        take(bus::SetRegister(link, station, quint16(where.writeTo + 3 - r), registers[r]), r);
        link.pause(kPauseAfterRegisterMs);
    }
    take(bus::SetCoil(link, station, where.coil, true), kClockRegisters);
    // Faults of single steps don't withhold the value, only a refusal does.
    if (out.refused == bus::Refusal::None)
        out.value = written;
    return out;
}

bus::Outcome<ClockSync> SyncClock(bus::Link& link, quint8 station, std::optional<int> maxDriftSeconds)
{
    platform::Clock& clock = link.clock();
    ClockSync sync;
    const qint64 readStart = clock.nowMs();
    const bus::Outcome<DeviceTime> before = ReadClock(link, station);
    const qint64 exchangeMs = clock.nowMs() - readStart;
    sync.computerBefore = clock.localNow();
    bus::Outcome<ClockSync> out = bus::Carried<ClockSync>(before);
    // Without a read the drift is not known: a set asked for whatever the
    // drift still goes (its entries name the old time unknown), one asked
    // for only beyond a drift does not.
    if (!before.value && (maxDriftSeconds || out.portLost || out.refused != bus::Refusal::None))
        return out;
    if (before.value)
        sync.before = *before.value;
    if (sync.before.time.isValid())
        sync.driftSeconds = WholeSecondsBetween(sync.computerBefore, sync.before.time);

    // A drift equal to the limit is left alone; an unknown drift counts as due.
    const bool due = !maxDriftSeconds || !sync.driftSeconds || qAbs(*sync.driftSeconds) > *maxDriftSeconds;
    if (due) {
        // The logger takes the time at the coil, four register writes and
        // their pauses from now; each write takes about as long as the read.
        // A read that got no answer took its whole wait: no measure of a write.
        const qint64 leadMs = kClockRegisters * ((before.value ? exchangeMs : 0) + kPauseAfterRegisterMs);
        // With a read of 60 ms the lead is 4 * (60 + 500) = 2240 ms. From 12:00:00.300 that gives
        // 12:00:02.540, and with the 500 added 12:00:03.040, which the next line cuts to 12:00:03.
        const QDateTime atCoil = clock.localNow().addMSecs(leadMs + 500);  // + 500: to the nearest second
        const auto bytes = ClockBytesOf(atCoil.addMSecs(-atCoil.time().msec()));
        if (!bytes) {
            out.refused = bus::Refusal::BadParameter;  // a computer past 2099
            out.value = sync;
            return out;
        }
        const bus::Outcome<ClockWrite> write = WriteClock(link, station, *bytes);
        sync.written = write.value;
        // WriteClock counts its steps 0 to 4; step 0 here is the first read, so they move to 1 to
        // 5.
        for (bus::StepFault fault : write.faults) {
            fault.step += 1;
            out.faults.append(fault);
        }
        // A port found closed by the write counts as lost too, and then no read back is tried.
        out.portLost = write.portLost || write.refused == bus::Refusal::PortClosed;
        if (!out.portLost) {
            const bus::Outcome<DeviceTime> after = ReadClock(link, station);
            sync.computerAfter = clock.localNow();
            bus::Absorb(out, after, 6);
            sync.after = after.value;
            if (after.value && after.value->time.isValid())
                sync.driftAfter = WholeSecondsBetween(sync.computerAfter, after.value->time);
        }
    }
    out.value = sync;
    return out;
}

}  // namespace config
