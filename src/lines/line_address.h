#pragma once
#include <QString>
#include <optional>

namespace lines {

// How a line reaches the logger.
enum class LineKind {
    RawTcp,     // tcp://host:port: the RTU frames, CRC and all, over TCP
    Rfc2217,    // rfc2217://host:port: the same through Telnet, the serial settings set by option 44
    ModbusTcp,  // modbus-tcp://host:port[?unit=N]: each request as an MBAP frame
};

// A network line as an operator writes it.
struct LineAddress {
    LineKind kind = LineKind::RawTcp;
    QString host;          // a name, an IPv4 address, or an IPv6 address without its brackets
    quint16 port = 0;      // 1..65535
    std::optional<quint8> unit;  // modbus-tcp only: the unit id to send instead of the station

    // The address written back in its one form: "tcp://10.0.0.7:4001".
    QString text() const;
    // The same host and port in the form that carries the logger's own functions.
    QString rawForms() const;
    bool operator==(const LineAddress&) const = default;
};

struct AddressParse {
    std::optional<LineAddress> address;
    QString problem;  // why the text is no address, when it is none
};

// True when the text is meant as a network address (it has a scheme), so
// that a device path is never taken for one and the other way round.
bool LooksLikeNetworkAddress(const QString& text);

// Strictly: a known scheme, a host, a port and, for modbus-tcp only, the
// option unit=0..255. Anything else (a user, a path, another option, an
// option twice, blanks) is refused with its reason.
AddressParse ParseLineAddress(const QString& text);

}  // namespace lines
