#pragma once
#include "logger_model.h"

#include <QByteArray>
#include <QDateTime>

namespace sim {

// The logger's record memory: records of 8 + 2 x points bytes (marker 5B 5D,
// six BCD time bytes, two bytes a point, high byte first) laid down one after
// another from address 0; memory never written reads 0xFF. The point count is
// register 161, the record count register 138, the pointer (bytes written)
// registers 139 (high) and 140 (low). Function 4 reads it: the start address
// counts bytes, the count 2-byte registers. Coil 0 takes a record, coil 3
// clears them all.
class RecordMemory final : public Feature {
public:
    static constexpr int kPointCountRegister = 161;
    static constexpr int kRecordCountRegister = 138;
    static constexpr int kPointerHighRegister = 139;
    static constexpr int kPointerLowRegister = 140;
    static constexpr int kIntervalSeconds = 600;
    // Addresses a read can reach: the last start address and 125 registers.
    static constexpr int kReachableBytes = 65536 + 250;

    // What the logger measured at record r (from 0), point j, in tenths of a
    // degree: positive and negative values, among them high bytes 0x30 (the
    // largest positive) and 0x31 (the first negative).
    static int Tenths(int record, int point);
    static QDateTime TimeOf(int record);
    static QByteArray RecordBytes(int record, int points);

    // Gives the logger `points` measuring points and `records` records.
    static RecordMemory& Fill(LoggerModel& model, int points, int records);

    // The memory cleared while the logger goes on recording: the records it
    // takes from now on carry on in time after `lost` more that no one read.
    void clearAndSkip(LoggerModel& model, int lost);
    // The record index (into TimeOf, Tenths) that memory record `number` (from 1) holds.
    int indexOf(int number) const { return base_ + number - 1; }

    // For tests that plant bytes: valid until the point count changes or the
    // records are cleared.
    void setByte(LoggerModel& model, int address, quint8 value);

    std::optional<QByteArray> handle(LoggerModel& model, const QByteArray& request, qint64 nowMs) override;
    void beforeRead(LoggerModel& model, int addr, int count, qint64 nowMs) override;
    void afterWriteCoil(LoggerModel& model, int addr, bool on, qint64 nowMs) override;

private:
    // Brings the stored bytes in line with registers 161 and 138.
    void sync(LoggerModel& model);
    quint8 byteAt(int address) const;

    QByteArray bytes_;
    int points_ = -1;
    int records_ = 0;
    int base_ = 0;  // the index of the record at memory position 0
};

}  // namespace sim
