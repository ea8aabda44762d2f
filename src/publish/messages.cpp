/*
 * Builds the topics and JSON payloads of the MQTT messages. PollMessages goes through the points
 * of one poll and puts a topic and a payload together for each that came; the functions keep no
 * state.
 */
#include "messages.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace publish {
namespace {

// A text as a JSON string, quotes and escapes included.
QByteArray JsonString(const QString& text)
{
    // Qt writes documents, not bare strings, so the text goes into an array and the brackets are
    // cut off: ["mV"] is 6 bytes, and the 4 from index 1 are "mV" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

}  // namespace

QByteArray ValueTopic(const QString& prefix, const QString& site, int station, int point)
{
    return (prefix + u'/' + site + u'/' + QString::number(station) + u'/' + QString::number(point)).toUtf8();
}

QByteArray StatusTopic(const QString& prefix, const QString& site) { return (prefix + u'/' + site + QStringLiteral("/status")).toUtf8(); }

QByteArray AlarmTopic(const QString& prefix, const QString& site, const QString& level)
{
    return (prefix + u'/' + site + u'/' + level).toUtf8();
}

QByteArray ValuePayload(const QDateTime& time, std::optional<int> tenths, const QString& unit)
{
    // Tenths of -5 give -0.5 and 250 gives 25.0, with the one decimal kept.
    const QByteArray value = tenths ? QByteArray::number(*tenths / 10.0, 'f', 1) : QByteArray("null");
    // A local time would be printed without its offset; the conversion makes the offset part of
    // the text.
    return "{\"time\":" + JsonString(time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs))
           + ",\"value\":" + value + ",\"unit\":" + JsonString(unit) + '}';
}

QVector<Message> PollMessages(const live::PollValues& values, const PublishSettings& settings, const UnitOf& unit)
{
    QVector<Message> messages;
    const QString site = TopicSite(settings);
    for (int k = 0; k < values.points.size(); ++k) {
        const live::PointReading& reading = values.points[k];
        // A point that did not come gets no message, while one that came without a value is sent
        // as null.
        if (!reading.came)
            continue;
        messages.append({ValueTopic(settings.prefix, site, values.request.station, k + 1),
                         ValuePayload(values.time, reading.tenths, unit(k + 1)),
                         settings.qos, false});
    }
    return messages;
}

}  // namespace publish
