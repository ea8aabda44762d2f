#include "logger_model.h"

#include "bus/crc.h"

#include <QDateTime>
#include <algorithm>
#include <iterator>

namespace sim {
namespace {

// Registers of the device's settings (see the register map of the tool).
constexpr int kStartTime = 24;         // 24..27, clock layout
constexpr int kSecondsToStart = 41;
constexpr int kRecordingInterval = 42;
constexpr int kNewClock = 134;         // 134..137, taken when coil 8 goes on
constexpr int kClock = 145;            // 145..148, the running clock
constexpr int kParameters = 150;       // 150 on, one a parameter
constexpr int kRecordIntervalParameter = 160;
constexpr int kAddress = 0x0B00;
constexpr int kTakeClockCoil = 8;
constexpr int kStartTimeCoil = 10;

// Power-on values of parameters 0..14: the defaults their help texts give.
constexpr quint16 kParameterDefaults[] = {0, 10, 22, 180, 0, 8542, 23389, 5, 2, 2, 2, 2, 2, 2, 2};

int FromBcd(quint8 b) { return (b >> 4) > 9 || (b & 0x0F) > 9 ? -1 : (b >> 4) * 10 + (b & 0x0F); }
quint8 ToBcd(int v) { return quint8((v / 10) << 4 | (v % 10)); }

struct ClockValue {
    QDateTime at;
    int weekday = 1;  // Sunday 1 .. Saturday 7, as the device was told
};

// A time in the clock layout at R..R+3: minute:second, day:hour,
// weekday:month, century:year; nothing when a byte is not a possible value.
std::optional<ClockValue> ReadLayout(const LoggerModel& m, int r)
{
    const auto hi = [&](int i) { return FromBcd(quint8(m.reg(r + i) >> 8)); };
    const auto lo = [&](int i) { return FromBcd(quint8(m.reg(r + i) & 0xFF)); };
    const QDate date(hi(3) * 100 + lo(3), lo(2), hi(1));
    const QTime time(lo(1), hi(0), lo(0));
    if (hi(3) < 0 || lo(3) < 0 || !date.isValid() || !time.isValid() || hi(2) < 1 || hi(2) > 7)
        return std::nullopt;
    return ClockValue{QDateTime(date, time, Qt::UTC), hi(2)};  // device time knows no zones
}

void WriteLayout(LoggerModel& m, int r, const QDateTime& t, int weekday)
{
    const auto word = [](int high, int low) { return quint16(ToBcd(high) << 8 | ToBcd(low)); };
    m.setReg(r, word(t.time().minute(), t.time().second()));
    m.setReg(r + 1, word(t.date().day(), t.time().hour()));
    m.setReg(r + 2, word(weekday, t.date().month()));
    m.setReg(r + 3, word(t.date().year() / 100, t.date().year() % 100));
}

bool Overlaps(int addr, int count, int first, int n) { return addr < first + n && first < addr + count; }

class DeviceSettings final : public Feature {
public:
    void install(LoggerModel& m) override
    {
        for (int i = 0; i < int(std::size(kParameterDefaults)); ++i)
            m.setReg(kParameters + i, kParameterDefaults[i]);
    }

    // Function 0x25 to station 250: whichever logger is on the line answers
    // with its own address in byte 5.
    std::optional<QByteArray> handle(LoggerModel& m, const QByteArray& request, qint64) override
    {
        if (request.size() != 8 || quint8(request[0]) != 0xFA || quint8(request[1]) != 0x25)
            return std::nullopt;
        QByteArray reply;
        reply.append(char(m.station));
        reply.append(char(0x25));
        reply.append(char(0x02));
        reply.append(char(0x00));
        reply.append(char(0x00));
        reply.append(char(m.station));
        return bus::WithCrc(reply + QByteArray(2, '\0'));
    }

    void beforeRead(LoggerModel& m, int addr, int count, qint64 nowMs) override
    {
        if (Overlaps(addr, count, kClock, 4)) {
            const QDateTime now = clockAt(nowMs);
            const qint64 days = clock_.at.date().daysTo(now.date());
            WriteLayout(m, kClock, now, int((clock_.weekday - 1 + days) % 7) + 1);
        }
        // Once a start time has been set the monitor counts down to it.
        if (startAt_ && Overlaps(addr, count, kSecondsToStart, 2)) {
            const qint64 left = clockAt(nowMs).secsTo(*startAt_);
            m.setReg(kSecondsToStart, quint16(std::clamp<qint64>(left, 0, 65535)));
            m.setReg(kRecordingInterval, m.reg(kRecordIntervalParameter));
        }
    }

    void afterWriteRegister(LoggerModel& m, int addr, quint16 value, qint64) override
    {
        // The echo of the write still comes from the old address.
        if (addr == kAddress && value >= 1 && value <= 255)
            m.station = quint8(value);
    }

    void afterWriteCoil(LoggerModel& m, int addr, bool on, qint64 nowMs) override
    {
        if (!on)
            return;
        if (addr == kTakeClockCoil) {
            if (const auto value = ReadLayout(m, kNewClock)) {
                clock_ = *value;
                setAtMs_ = nowMs;
            }
        } else if (addr == kStartTimeCoil) {
            if (const auto value = ReadLayout(m, kStartTime))
                startAt_ = value->at;
        }
    }

private:
    QDateTime clockAt(qint64 nowMs) const { return clock_.at.addSecs((nowMs - setAtMs_) / 1000); }

    ClockValue clock_{QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC), 2};  // a Monday
    qint64 setAtMs_ = 0;
    std::optional<QDateTime> startAt_;
};

}  // namespace

std::unique_ptr<Feature> MakeDeviceSettings() { return std::make_unique<DeviceSettings>(); }

}  // namespace sim
