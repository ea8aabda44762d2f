#pragma once
#include <QByteArray>
#include <QString>

namespace bus {
class Link;
}

namespace records {

// Function 16: `count` registers from `address`, data high byte first. The
// receive threshold is left as it is; the reply is not checked. Returns the
// reply as ShowHex text, empty when the port is closed.
QString ModbusSetMultiReg(bus::Link& link, quint8 station, quint16 address, quint16 count, const QByteArray& data);

}  // namespace records
