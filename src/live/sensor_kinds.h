#pragma once
#include <QString>
#include <optional>

namespace live {

// Caption and unit of a sensor kind code; an empty caption leaves it unchanged,
// and codes without an entry change nothing.
struct SensorKindText {
    QString caption;
    QString unit;
};
std::optional<SensorKindText> KindText(int typeId);

}  // namespace live
