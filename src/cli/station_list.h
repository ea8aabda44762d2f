#pragma once
#include "refusal.h"

#include <QString>
#include <QVector>

namespace cli {

// Stations as the window takes them: 1..255. 0 is the broadcast, to which no
// logger answers, so it is refused.
inline constexpr int kFirstStation = 1;
inline constexpr int kLastStation = 255;

// "5", a list "1,2,5", a range "1-8", or a list of both ("1-4,7"), in the
// order given, each station once. `option` names the option in the refusal.
Checked<QVector<int>> ParseStationList(const QString& text, const QString& option);

// One station number 1..255 (or lower..upper) in decimal digits.
Checked<int> ParseStation(const QString& text, const QString& option, int lower = kFirstStation,
                          int upper = kLastStation);

// "1-4, 7" for a message.
QString StationListText(const QVector<int>& stations);

}  // namespace cli
