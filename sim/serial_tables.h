#pragma once
#include "logger_model.h"

#include <QByteArray>
#include <QVector>
#include <map>

namespace sim {

// The logger's serial memory: for each channel a table of 64-bit one-wire
// serials by position (1 upward), the sensors on each channel's bus for the
// search, and one sensor attached per channel for the capture.
//
// Function 0x22: operation 0x02 reads count serials from position 1,
// operation 0x0C stores one serial at a position, operation 0x01 reads the
// attached sensor and stores it at a position. Function 6 to register
// 0x0C00 + first channel with value 0x0100 + count searches the channels.
class SerialTables final : public Feature {
public:
    static constexpr int kPositions = 255;

    SerialTables();

    // Empty position: eight FF bytes, as the logger answers for an unused one.
    QByteArray serial(int channel, int position) const;
    void setSerial(int channel, int position, const QByteArray& serial);

    std::map<int, QVector<QByteArray>> onBus;  // sensors a search finds, by channel
    std::map<int, QByteArray> attached;        // the sensor a capture reads, by channel

    std::optional<QByteArray> handle(LoggerModel& model, const QByteArray& request, qint64 nowMs) override;

    // A one-wire serial: family code, six serial bytes from id, and the
    // one-wire CRC-8 of the seven.
    static QByteArray MakeSerial(quint8 family, quint32 id);

private:
    QByteArray readTable(quint8 station, int channel, int count) const;
    QByteArray search(quint8 station, int first, int channels);

    std::map<int, QVector<QByteArray>> tables_;
};

}  // namespace sim
