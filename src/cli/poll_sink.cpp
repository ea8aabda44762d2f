#include "poll_sink.h"

#include "json_output.h"

#include <QJsonArray>

namespace cli {

QString OneDecimal(int tenths)
{
    const int whole = qAbs(tenths) / 10;
    return QStringLiteral("%1%2.%3").arg(tenths < 0 ? QStringLiteral("-") : QString()).arg(whole).arg(qAbs(tenths) % 10);
}

QString PollLine(quint8 station, const live::PollValues& values, bool withStation)
{
    QStringList fields{TextTime(values.time)};
    if (withStation)
        fields << QString::number(station);
    for (const live::PointReading& p : values.points)
        if (p.came)
            fields << (p.noSensor ? kNoSensorText : OneDecimal(p.tenths));
    return fields.join(u'\t');
}

QJsonObject PollJson(quint8 station, const live::PollValues& values)
{
    QJsonArray numbers;
    for (const live::PointReading& p : values.points)
        if (p.came)
            numbers.append(p.noSensor ? QJsonValue() : QJsonValue(p.tenths / 10.0));
    return {{QStringLiteral("computer_time"), ComputerTimeJson(values.time)},
            {QStringLiteral("station"), station},
            {QStringLiteral("values"), numbers}};
}

}  // namespace cli
