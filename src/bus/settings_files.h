#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

namespace bus {

// comm.set: "<port>,<baud>" CR LF. ModSet.set: 32 sensor kind codes, then the
// station address. Numbers are separated by commas, blanks or line breaks.

struct CommSettings {
    int PortNumber = 4;
    int BaudRate = 9600;
};

struct ModSettings {
    QVector<int> SensorKind = QVector<int>(32, 0);
    std::optional<int> StationAddress;  // absent: the station field keeps its text
};

// Each parse takes what the file holds and says whether it was complete and
// well formed; what is missing or unreadable keeps the default.
struct CommParse {
    CommSettings settings;
    bool wellFormed = false;
};
struct ModParse {
    ModSettings settings;
    bool wellFormed = false;
};

CommParse ParseCommSet(const QByteArray& bytes);
ModParse ParseModSet(const QByteArray& bytes);
QByteArray CommSetText(int portNumber, int baudRate);

}  // namespace bus
