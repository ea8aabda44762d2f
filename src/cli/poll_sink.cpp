/*
 * Turns the values of one poll into a tab-separated line or a JSON object. Both skip points that
 * did not come, which moves later values forward, so a position in the output need not be the
 * position in values.points.
 */
#include "poll_sink.h"

#include "json_output.h"
#include "analysis/format.h"

#include <QJsonArray>

namespace cli {

// The no-sensor mark of the text outputs, as the tables show it.
const QString kNoSensorText = QStringLiteral("—");

QString PollLine(quint8 station, const live::PollValues& values, bool withStation)
{
    QStringList fields{TextTime(values.time)};
    if (withStation)
        fields << QString::number(station);
    // A point that came without tenths still gets a field, which keeps those after it in place.
    for (const live::PointReading& p : values.points)
        if (p.came)
            fields << (p.tenths ? analysis::FormatOneDecimal(*p.tenths) : kNoSensorText);
    return fields.join(u'\t');
}

QJsonObject PollJson(quint8 station, const live::PollValues& values)
{
    QJsonArray numbers;
    for (const live::PointReading& p : values.points)
        if (p.came)
            numbers.append(p.tenths ? QJsonValue(*p.tenths / 10.0) : QJsonValue(QJsonValue::Null));
    return {{QStringLiteral("computer_time"), ComputerTimeJson(values.time)},
            {QStringLiteral("station"), station},
            {QStringLiteral("values"), numbers}};
}

}  // namespace cli
