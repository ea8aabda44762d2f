/*
 * Works out which serials a point's places held during a time range, and turns serials into text
 * and back. SensorsInEffect sorts the sightings by wall clock and groups them by point and
 * channel; for each such place WindowOf picks the sightings that bear on the range and SpansOf
 * merges runs of one serial. The sort has to come first, because both helpers walk a place in time
 * order.
 */
#include "sensor_history.h"

#include "logger_clock.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace archive {

bool IsEmptySerial(const Serial& serial)
{
    return std::all_of(serial.begin(), serial.end(), [](quint8 b) { return b == 0xFF; });
}

QString SerialText(const Serial& serial)
{
    QStringList bytes;
    for (quint8 b : serial)
        bytes << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(u' ');
}

// `serial` is assigned only after all eight bytes parsed, so a failed call leaves it as it was. A
// doubled blank gives an empty ninth piece and fails the count.
bool ParseSerialText(const QString& text, Serial& serial)
{
    const QStringList bytes = text.split(u' ');
    if (bytes.size() != 8)
        return false;
    Serial parsed{};
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        const uint value = bytes[i].toUInt(&ok, 16);
        if (!ok || bytes[i].size() != 2 || value > 0xFF)
            return false;
        parsed[std::size_t(i)] = quint8(value);
    }
    serial = parsed;
    return true;
}

// serial_store.cpp stores these words with each event and compares against them when reading back,
// so changing one would make stored events read differently.
QString SerialHowWord(SerialHow how)
{
    switch (how) {
    case SerialHow::Read: return QStringLiteral("read");
    case SerialHow::Written: return QStringLiteral("written");
    case SerialHow::Captured: return QStringLiteral("captured");
    }
    return {};
}

namespace {

bool SeesTable(const SerialSighting& s) { return s.how != SerialHow::Written; }

// The sightings of one place that tell what it held during [from, to]: from
// the last read at or before `from` (or, without one, the last sighting
// before it) to the first read at or after `to`; writes after `to` do not
// tell what it held.
struct Window {
    QVector<SerialSighting> sightings;
    bool readBefore = false;
    bool readAfter = false;
};

// With the range 100 to 200 and reads at 50, 90, 210 and 300 and a write at 150, the window is 90,
// 150, 210.
Window WindowOf(const QVector<SerialSighting>& place, qint64 from, qint64 to)
{
    Window w;
    qsizetype start = -1;
    for (qsizetype i = 0; i < place.size() && place[i].wall <= from; ++i)
        if (SeesTable(place[i]))
            start = i;
    w.readBefore = start >= 0;
    if (start < 0) {
        for (qsizetype i = 0; i < place.size() && place[i].wall <= from; ++i)
            start = i;
    }
    for (qsizetype i = std::max<qsizetype>(start, 0); i < place.size(); ++i) {
        // Tested before the `<= to` case, so that a read exactly at `to` closes the window and
        // counts as the read after it.
        if (place[i].wall >= to && SeesTable(place[i])) {
            w.sightings.append(place[i]);
            w.readAfter = true;
            break;
        }
        if (place[i].wall <= to)
            w.sightings.append(place[i]);
    }
    return w;
}

// Only neighbours merge: serials A, A, B, A give three spans, so a sensor that was put back shows
// twice.
QVector<SensorSpan> SpansOf(const QVector<SerialSighting>& sightings)
{
    QVector<SensorSpan> spans;
    for (const SerialSighting& s : sightings) {
        const bool confirms = SeesTable(s);
        if (!spans.isEmpty() && spans.last().serial == s.serial) {
            spans.last().lastSeen = ClockTime(s.wall);
            spans.last().readBack = spans.last().readBack || confirms;
            // Sightings come in wall-clock order, and a clock set back can give a later event an
            // earlier time, so the last one need not have the highest id.
            spans.last().lastEvent = std::max(spans.last().lastEvent, s.event);
            continue;
        }
        spans.append({s.channel, s.position, s.serial, ClockTime(s.wall), ClockTime(s.wall), confirms, s.event});
    }
    return spans;
}

}  // namespace

QVector<PointSensors> SensorsInEffect(QVector<SerialSighting> sightings, qint64 from, qint64 to,
                                      const QVector<int>& points)
{
    std::stable_sort(sightings.begin(), sightings.end(), [](const SerialSighting& a, const SerialSighting& b) {
        return a.wall != b.wall ? a.wall < b.wall : a.event < b.event;
    });
    // The sightings of each place, by point, then channel.
    std::map<int, std::map<int, QVector<SerialSighting>>> byPoint;
    for (const SerialSighting& s : sightings)
        byPoint[PointOfPosition(s.position)][s.channel].append(s);

    // The set drops duplicates and puts the points in rising order. A requested point without
    // sightings still gets an entry, with no spans and unconfirmed.
    std::set<int> wanted(points.begin(), points.end());
    if (wanted.empty())
        for (const auto& [point, places] : byPoint)
            wanted.insert(point);

    QVector<PointSensors> result;
    for (int point : wanted) {
        PointSensors sensors;
        sensors.point = point;
        bool covered = true;
        const auto found = byPoint.find(point);
        if (found != byPoint.end()) {
            for (const auto& [channel, place] : found->second) {
                const Window window = WindowOf(place, from, to);
                const QVector<SensorSpan> spans = SpansOf(window.sightings);
                // Also true when the window is empty, so a place first written after `to` neither
                // shows nor spoils the point's confirmation.
                if (std::all_of(spans.begin(), spans.end(), [](const SensorSpan& s) { return s.empty(); }))
                    continue;
                covered = covered && window.readBefore && window.readAfter;
                // A serial written and then overwritten before any read stays unconfirmed, even
                // with reads on both sides of the range.
                for (const SensorSpan& span : spans)
                    covered = covered && (span.readBack || span.empty());
                // An empty stretch is a span too, so a position that goes from no serial to one
                // counts as changed.
                sensors.changed = sensors.changed || spans.size() > 1;
                sensors.spans += spans;
            }
        }
        sensors.confirmed = covered && !sensors.spans.isEmpty();
        result.append(sensors);
    }
    return result;
}

}  // namespace archive
