#pragma once
#include <QByteArray>
#include <QString>

namespace bus {

// One byte as exactly two upper-case hex digits.
QString FormatHex(quint8 bb);
// " 01 03 04": a blank before every byte, none at the end.
QString ShowHex(const QByteArray& inx);
// ShowHex of the data part of a read reply (bytes 3 .. last-2); empty below six bytes.
QString ShowModbusDateHex(const QByteArray& inx);
// The request echo: "01 03 04 ": every byte followed by a blank.
QString FrameEcho(const QByteArray& request);

}  // namespace bus
