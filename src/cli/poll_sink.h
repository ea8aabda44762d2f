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

// "2024-05-05 09:03:07.250<TAB>25.3<TAB>—<TAB>-0.1", with the station after
// the time when several stations are polled; "—" where no sensor is.
extern const QString kNoSensorText;
QString PollLine(quint8 station, const live::PollValues& values, bool withStation);
// {"computer_time": "2024-05-05T07:03:07.250Z", "station": 2, "values": [25.3, null, -0.1]}
QJsonObject PollJson(quint8 station, const live::PollValues& values);

}  // namespace cli
