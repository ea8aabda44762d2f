/*
 * Finds which sensors served the points during a time range and where one serial gave way to
 * another, and words both for display. ReadRangeSensors asks the archive and passes the spans on
 * to SerialChanges, while SensorsText and SensorsDetail accept the pointer from RangeSensors::of,
 * null included. Neighbouring spans are compared, so the spans of a point must be grouped by
 * channel and in time order within it.
 */
#include "range_sensors.h"

#include "analysis/format.h"
#include "archive/logger_clock.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace analysis_page {

namespace {

// An empty serial gets words of its own, so a sensor taken out or put in still reads as a change.
QString SerialOrNone(const archive::Serial& serial)
{
    return archive::IsEmptySerial(serial) ? QCoreApplication::translate("analysis_page", "无传感器") : archive::SerialText(serial);
}

// A span's times are the logger clock's readings, kept as UTC fields.
qint64 WallMsOf(const QDateTime& seen) { return archive::ClockSeconds(seen) * analysis::kSecondMs; }

}  // namespace

// The pointer leads into points, so it holds while this object lives and the list is not altered;
// null means the point has no entry.
const archive::PointSensors* RangeSensors::of(int point) const
{
    for (const archive::PointSensors& sensors : points)
        if (sensors.point == point)
            return &sensors;
    return nullptr;
}

RangeSensors ReadRangeSensors(const archive::Archive& store, qint64 logger, const analysis::TimeWindow& range,
                              const QVector<int>& points)
{
    RangeSensors read;
    // No points asked for gives an empty result without a problem, and the archive is not queried.
    if (points.isEmpty())
        return read;
    const archive::Answer<QVector<archive::PointSensors>> found = store.sensorsInEffect(
        logger, analysis::WallDateTime(range.from), analysis::WallDateTime(range.to), points);
    // On failure the points and changes stay empty and problem alone tells why.
    if (!found.ok()) {
        read.problem = found.problem;
        return read;
    }
    read.points = found.value;
    read.changes = SerialChanges(read.points, range);
    return read;
}

QVector<SerialChange> SerialChanges(const QVector<archive::PointSensors>& sensors, const analysis::TimeWindow& range)
{
    QVector<SerialChange> changes;
    for (const archive::PointSensors& point : sensors) {
        // Starts at the second span, since a change needs one before it: serials A, B, C in one
        // position give A to B and B to C, and a single span gives nothing.
        for (qsizetype k = 1; k < point.spans.size(); ++k) {
            const archive::SensorSpan& before = point.spans[k - 1];
            const archive::SensorSpan& span = point.spans[k];
            if (before.channel != span.channel || before.position != span.position)
                continue;  // the first span of the next channel
            const qint64 at = WallMsOf(span.firstSeen);
            // The moment that counts is the first sighting of the new serial; a span that began
            // before the range is no change within it.
            if (range.contains(at))
                changes.append({point.point, span.channel, span.position, before.serial, span.serial, at});
        }
    }
    // Ordered by time and then by point; the stable sort keeps the spans' order for changes of one
    // point at the same time.
    std::stable_sort(changes.begin(), changes.end(), [](const SerialChange& a, const SerialChange& b) {
        return a.at != b.at ? a.at < b.at : a.point < b.point;
    });
    return changes;
}

QString UnconfirmedWord() { return QCoreApplication::translate("analysis_page", "未确认"); }

QString SensorsText(const archive::PointSensors* sensors)
{
    if (!sensors || sensors->spans.isEmpty())
        return UnconfirmedWord();
    // The channels are counted beforehand because the first part already needs to know whether to
    // carry a channel number.
    QSet<int> channels;
    for (const archive::SensorSpan& span : sensors->spans)
        channels.insert(span.channel);
    QStringList parts;
    // Differs from real channel numbers, so the first span opens a part; parts.last() below would
    // otherwise meet an empty list.
    int channel = -1;
    for (const archive::SensorSpan& span : sensors->spans) {
        const QString serial = SerialOrNone(span.serial);
        // Serials of one channel are chained in a single part: A then B on channel 1 and C on
        // channel 2 give "通道1 A → B；通道2 C".
        if (span.channel == channel) {
            parts.last() += QStringLiteral(" → ") + serial;
            continue;
        }
        channel = span.channel;
        parts << (channels.size() > 1 ? QCoreApplication::translate("analysis_page", "通道%1 %2").arg(span.channel).arg(serial) : serial);
    }
    QString text = parts.join(QCoreApplication::translate("analysis_page", "；"));
    // The word follows the whole text because confirmed belongs to the point and not to a single
    // span.
    if (!sensors->confirmed)
        text += u' ' + UnconfirmedWord();
    return text;
}

// Writes a line per span and then the remarks on the point, so a null or empty entry still gives
// one line saying that no serial is archived.
QString SensorsDetail(const archive::PointSensors* sensors)
{
    QStringList lines;
    if (sensors)
        for (const archive::SensorSpan& span : sensors->spans) {
            const QString first = analysis::FormatWallTime(WallMsOf(span.firstSeen));
            const QString last = analysis::FormatWallTime(WallMsOf(span.lastSeen));
            // The last three texts go in through one arg() call, which fills their places in a
            // single pass, so a percent sign with a digit in a serial is not taken for a place
            // marker. Times that format alike are shown as one sighting instead of a stretch.
            lines << QCoreApplication::translate("analysis_page", "通道 %1 位置 %2：%3，%4%5")
                         .arg(span.channel)
                         .arg(span.position)
                         .arg(SerialOrNone(span.serial),
                              first == last ? QCoreApplication::translate("analysis_page", "见于 %1").arg(first)
                                            : QCoreApplication::translate("analysis_page", "见于 %1 至 %2").arg(first, last),
                              span.readBack ? QString() : QCoreApplication::translate("analysis_page", "（仅写入，未读回）"));
        }
    if (!sensors || sensors->spans.isEmpty())
        lines << QCoreApplication::translate("analysis_page", "%1：存档中没有该测点的传感器序列号").arg(UnconfirmedWord());
    else if (!sensors->confirmed)
        lines << QCoreApplication::translate("analysis_page", "%1：范围之前和之后没有都读过序列号表，所示序列号未经确认").arg(UnconfirmedWord());
    if (sensors && sensors->changed)
        lines << QCoreApplication::translate("analysis_page", "范围内更换过传感器");
    return lines.join(u'\n');
}

QString SerialChangeLabel(const SerialChange& change) { return QCoreApplication::translate("analysis_page", "测点 %1").arg(change.point); }

// The time given is when the new serial was first seen; the exchange itself may have happened
// earlier, after the last sighting of the old one.
QString SerialChangeText(const SerialChange& change)
{
    return QCoreApplication::translate("analysis_page", "测点 %1 换为 %2（通道 %3 位置 %4，原为 %5），首次见于 %6")
        .arg(change.point)
        .arg(SerialOrNone(change.serial))
        .arg(change.channel)
        .arg(change.position)
        .arg(SerialOrNone(change.before), analysis::FormatWallTime(change.at));
}

}  // namespace analysis_page
