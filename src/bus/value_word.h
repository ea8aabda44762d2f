#pragma once
#include <QtGlobal>

namespace bus {

// The word a logger sends, live or in a record, for a place where no sensor
// answers. It is no reading: every output leaves it out (null, an empty cell,
// "—"), never 0 and never the -0.1 the record sign rule would make of it.
inline constexpr quint16 kNoSensorWord = 0xFFFF;

constexpr bool IsNoSensor(quint16 word) { return word == kNoSensorWord; }
constexpr bool IsNoSensor(qint16 word) { return quint16(word) == kNoSensorWord; }

}  // namespace bus
