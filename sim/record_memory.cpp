/*
 * Builds the logger's records as bytes and answers function 4 reads from them. Times and values
 * are computed from the record index and the point, so a test can work out what any record must
 * hold. The point and record count registers lead: sync brings the stored bytes in line with them
 * and writes the pointer back, and reads and coil commands go through it before they use the
 * bytes.
 */
#include "record_memory.h"

#include <algorithm>

namespace sim {
namespace {

// In tenths: 25.0, -20.0, 0.0, 1234.5 (30 39), 1254.3 (30 FF), -5299.2 (31 00),
// -0.2 (FF FE), 0.5, 100.0, -300.0, 9.9, 1228.8 (30 00). No pair of them
// holds the bytes 5B 5D; none is FF FF, which the logger keeps for a place
// without a sensor.
constexpr int kValues[] = {250, -200, 0, 12345, 12543, -52992, -2, 5, 1000, -3000, 99, 12288};
constexpr int kValueCount = int(std::size(kValues));

quint8 Bcd(int value) { return quint8((value / 10) << 4 | (value % 10)); }

}  // namespace

// Record 1, point 2 gives (5 + 14) % 12 = 7, the value 5, or 0.5 degrees. Neither step shares a
// factor with 12, so twelve records or points in a row show every value once.
int RecordMemory::Tenths(int record, int point) { return kValues[(record * 5 + point * 7) % kValueCount]; }

QDateTime RecordMemory::TimeOf(int record)
{
    return QDateTime(QDate(2015, 12, 25), QTime(18, 30, 0)).addSecs(qint64(record) * kIntervalSeconds);
}

QByteArray RecordMemory::RecordBytes(int record, int points)
{
    const QDateTime t = TimeOf(record);
    QByteArray bytes("\x5B\x5D", 2);
    for (int part : {t.date().year() % 100, t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                     t.time().second()})
        bytes.append(char(Bcd(part)));
    for (int j = 0; j < points; ++j) {
        // The mask keeps the two's complement form: -200 becomes 0xFF38, sent as FF 38.
        const quint16 word = quint16(Tenths(record, j) & 0xFFFF);
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    return bytes;
}

RecordMemory& RecordMemory::Fill(LoggerModel& model, int points, int records)
{
    auto* memory = model.feature<RecordMemory>();
    if (!memory) {
        model.addFeature(std::make_unique<RecordMemory>());
        memory = model.feature<RecordMemory>();
    }
    model.setReg(kPointCountRegister, quint16(points));
    model.setReg(kRecordCountRegister, quint16(records));
    memory->sync(model);
    return *memory;
}

void RecordMemory::setByte(LoggerModel& model, int address, quint8 value)
{
    sync(model);
    if (address >= 0 && address < bytes_.size())
        bytes_[address] = char(value);
}

void RecordMemory::clearAndSkip(LoggerModel& model, int lost)
{
    sync(model);
    // Indexes go on past the cleared and the lost records: from base 0, with 40 held and 3 lost,
    // the next record is index 43. The sync above makes records_ current for this sum.
    base_ += records_ + lost;
    bytes_.clear();
    records_ = 0;
    model.setReg(kRecordCountRegister, 0);
    sync(model);
}

void RecordMemory::sync(LoggerModel& model)
{
    const int points = std::min<int>(model.reg(kPointCountRegister), 64);
    const int records = model.reg(kRecordCountRegister);
    const int size = 8 + 2 * points;
    // Another point count changes the record size, so every record is laid down again, starting
    // from base_.
    if (points != points_) {
        bytes_.clear();
        records_ = 0;
        points_ = points;
    }
    if (records < records_) {
        bytes_.truncate(qsizetype(records) * size);
        records_ = records;
    }
    // Records beyond what a read can reach are counted but not laid down.
    while (records_ < records && bytes_.size() < kReachableBytes)
        bytes_.append(RecordBytes(base_ + records_++, points));
    // The loop can stop at the reachable limit with fewer records laid down than the register
    // counts; records_ must still hold the full count.
    records_ = std::max(records_, records);
    // 40 records of 8 points take 40 x 24 = 960 bytes, so the high register gets 0 and the low one
    // 0x03C0. Large counts pass 16 bits, hence the 32-bit product.
    const quint32 pointer = quint32(records) * quint32(size);
    model.setReg(kPointerHighRegister, quint16(pointer >> 16));
    model.setReg(kPointerLowRegister, quint16(pointer & 0xFFFF));
}

quint8 RecordMemory::byteAt(int address) const
{
    return address < bytes_.size() ? quint8(bytes_[address]) : quint8(0xFF);
}

std::optional<QByteArray> RecordMemory::handle(LoggerModel& model, const QByteArray& request, qint64)
{
    if (request.size() != 8 || quint8(request[1]) != 4)
        return std::nullopt;
    const quint8 station = quint8(request[0]);
    if (station != model.station)
        return QByteArray();  // another station, or a broadcast: no reply to a read
    const int address = quint8(request[2]) << 8 | quint8(request[3]);
    const int count = quint8(request[4]) << 8 | quint8(request[5]);
    if (count < 1 || count > 125)
        return LoggerModel::ExceptionReply(station, 4, 3);
    sync(model);
    QVector<quint16> words;
    for (int i = 0; i < count; ++i)
        words.append(quint16(byteAt(address + 2 * i) << 8 | byteAt(address + 2 * i + 1)));
    return LoggerModel::ReadReply(station, 4, words);
}

void RecordMemory::beforeRead(LoggerModel& model, int addr, int count, qint64)
{
    // Syncs when the range touches registers 138 to 140: 8 registers from 130 end at 137 and do
    // not, 9 do.
    if (addr <= kPointerLowRegister && addr + count > kRecordCountRegister)
        sync(model);
}

void RecordMemory::afterWriteCoil(LoggerModel& model, int addr, bool on, qint64)
{
    if (!on || (addr != 0 && addr != 3))
        return;
    sync(model);
    if (addr == 0) {
        // The cap keeps a full count from wrapping to 0, which sync would take as a clear.
        model.setReg(kRecordCountRegister, quint16(std::min(records_ + 1, 65535)));
    } else {
        model.setReg(kRecordCountRegister, 0);
        // Unlike clearAndSkip this leaves base_ alone, so the next record taken has the same index
        // as the first one cleared.
        bytes_.clear();
        records_ = 0;
    }
    sync(model);
    model.setCoil(addr, false);  // the logger takes the command and drops the coil
}

std::unique_ptr<Feature> MakeRecordMemory() { return std::make_unique<RecordMemory>(); }

}  // namespace sim
