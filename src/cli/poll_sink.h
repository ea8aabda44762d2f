#pragma once
#include "live/poll_core.h"

#include <QJsonObject>
#include <QString>
#include <functional>

namespace cli {

// Where the values of a poll go: stdout as lines, or another publisher.
// Only a poll whose reply passed the reply rule is handed over, and of it
// only the points that came.
using PollSink = std::function<void(quint8 station, const live::PollValues& values)>;

// Tenths with one decimal and "." whatever the locale: 253 -> "25.3", -1 -> "-0.1".
QString OneDecimal(int tenths);
// The no-sensor mark of the text outputs.
inline const QString kNoSensorText = QStringLiteral("—");

// "2024-05-05 09:03:07.250<TAB>25.3<TAB>—<TAB>-0.1", with the station after
// the time when several stations are polled; "—" where no sensor is.
QString PollLine(quint8 station, const live::PollValues& values, bool withStation);
// {"computer_time": "2024-05-05T07:03:07.250Z", "station": 2, "values": [25.3, null, -0.1]}
QJsonObject PollJson(quint8 station, const live::PollValues& values);

}  // namespace cli
