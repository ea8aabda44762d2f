#pragma once
#include "cycle.h"

#include "device/registers.h"

#include <array>

namespace bus {

// The request builders: each gives the whole frame with its CRC, the wait,
// the reply's length for the reply rule and the purpose. Callers change only
// what their command's row differs in (a longer wait).

// Station 250 with function 0x25 is answered by whatever logger is on the line.
inline constexpr quint8 kAnyLoggerStation = device::kAddressReadStation;
inline constexpr quint8 kReadAddressFunction = 0x25;
inline constexpr quint8 kSerialFunction = 0x22;

// The operations of the device's serial function 0x22 (request byte 2).
enum class SerialOperation : quint8 {
    Capture = 0x01,    // read the attached sensor and store it at a position
    ReadTable = 0x02,  // a channel's table of serials from position 1
    Write = 0x0C,      // one serial into one position of the table
};

using SerialBytes = std::array<quint8, 8>;

// Function 3: count holding registers from address. Wait 500 ms.
Cycle ReadHoldingRegisters(quint8 station, quint16 address, quint16 count);
// Function 4: count registers of the record memory from byte address. The
// wait is count x 5 ms from 100 registers up, 400 ms below.
Cycle ReadInputRegisters(quint8 station, quint16 address, quint16 count);
// The live poll: count registers from address with the operator's function
// code. Wait 500 ms.
Cycle LivePoll(quint8 station, quint8 function, quint16 address, quint16 count);
// Function 5: one coil, FF 00 for on, 00 00 for off. Wait 300 ms.
Cycle WriteCoil(quint8 station, quint16 address, bool on);
// Function 6: one holding register. Wait 500 ms.
Cycle WriteRegister(quint8 station, quint16 address, quint16 value);
// Function 16: count registers from address, data high byte first (filled
// with zeros or cut to 2 x count bytes). Wait 200 ms.
Cycle WriteRegisters(quint8 station, quint16 address, quint16 count, const QByteArray& data);
// Function 0x22, operation 0x01; the reply carries four registers, the eight
// serial bytes. Wait 600 ms.
Cycle CaptureSerial(quint8 station, quint8 channel, quint8 position);
// Function 0x22, operation 0x02: count serials of the channel's table.
// Wait 1000 ms.
Cycle ReadSerialTable(quint8 station, quint8 channel, quint8 count);
// Function 0x22, operation 0x0C, 15 bytes. Wait 300 ms.
Cycle WriteSerial(quint8 station, quint8 channel, quint8 position, const SerialBytes& serial);
// Function 6 to register 0x0C00 + first with the value 0x0100 + channels: the
// logger searches the channels and answers one count each. Wait 800 ms.
Cycle SearchSensors(quint8 station, quint8 first, quint8 channels);
// Function 0x25 to station 250: the connected logger's address. Wait 500 ms.
Cycle ReadAddress();

}  // namespace bus
