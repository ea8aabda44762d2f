#pragma once
#include "settings.h"

#include "live/poll_core.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>
#include <functional>
#include <optional>

namespace publish {

// One MQTT message as the publisher sends it.
struct Message {
    QByteArray topic;
    QByteArray payload;
    int qos = 0;
    bool retain = false;
    bool operator==(const Message&) const = default;
};

// <prefix>/<site>/<station>/<point>, point counted from 1.
QByteArray ValueTopic(const QString& prefix, const QString& site, int station, int point);
// <prefix>/<site>/status: "online" while the tool is connected, "offline"
// (its last will, left by the broker) once it is gone; retained.
QByteArray StatusTopic(const QString& prefix, const QString& site);
// <prefix>/<site>/<level>: where the monitor's alarm notices go ("alarms").
QByteArray AlarmTopic(const QString& prefix, const QString& site, const QString& level);

// {"time":"2025-03-01T08:00:00.500+01:00","value":25.3,"unit":"℃"}: the
// computer's time of the poll with its offset, the value in the point's
// unit, null for a register that reports no sensor (65535).
QByteArray ValuePayload(const QDateTime& time, std::optional<int> tenths, const QString& unit);

// The unit of point p (1-based), as the grid shows it.
using UnitOf = std::function<QString(int point)>;

// A message per point that came in a poll: the value as the grid shows it.
QVector<Message> PollMessages(const live::PollValues& values, const PublishSettings& settings, const UnitOf& unit);

}  // namespace publish
