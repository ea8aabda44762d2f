/*
 * Reads an archive's records into one column per point and turns such columns into a recording
 * with one series per requested point. QueryOf makes the query for a time window, ReadColumns
 * counts and then scans it, and RecordingOfColumns builds the series. The stamps, the counts and
 * the value columns share one row index, so they must stay equally long.
 */
#include "columns_recording.h"

#include "archive/logger_clock.h"
#include "writers/report_input.h"

#include <algorithm>
#include <array>

namespace analysis_page {

analysis::Recording RecordingOfColumns(const archive::RecordColumns& columns, const QVector<analysis::PointInfo>& points,
                                       const archive::Logger& logger)
{
    analysis::Recording recording;
    recording.logger = logger.name;
    recording.station = quint8(logger.station);
    recording.times.resize(columns.size());
    std::transform(columns.stamps.begin(), columns.stamps.end(), recording.times.begin(),
                   [](qint64 stamp) { return stamp * analysis::kSecondMs; });
    // The fewest values held by a record; the empty case is split off because min_element would
    // return an end iterator that must not be read.
    const int leastHeld = columns.valueCounts.isEmpty()
                              ? 0
                              : int(*std::min_element(columns.valueCounts.begin(), columns.valueCounts.end()));

    for (const analysis::PointInfo& point : points) {
        analysis::Series series;
        series.point = point;
        const qsizetype column = columns.points.indexOf(point.number);
        const bool allValues = column >= 0 && std::all_of(columns.values[column].cbegin(), columns.values[column].cend(),
                                                          analysis::Series::HoldsValue);
        // Short records are padded with 0 in ReadColumns, and a 0 there must not pass for a
        // reading, so the length is tested as well as the words. If the shortest record holds 16
        // values, point 17 takes the slower path below.
        if (column >= 0 && point.number <= leastHeld && allValues) {
            series.times = recording.times;
            series.words = columns.values[column];
        } else if (column >= 0) {
            // Time and word are appended together, which keeps the two lists of the series in step
            // when a row is skipped.
            for (qsizetype r = 0; r < columns.size(); ++r)
                if (columns.has(int(column), r) && analysis::Series::HoldsValue(columns.values[column][r])) {
                    series.times.append(recording.times[r]);
                    series.words.append(columns.values[column][r]);
                }
        }
        recording.series.append(series);
    }
    return recording;
}

archive::Answer<archive::RecordColumns> ReadColumns(const archive::Archive& store, const archive::RecordQuery& query)
{
    archive::Answer<archive::RecordColumns> answer;
    const archive::Answer<qint64> counted = store.count(query);
    if (!counted.ok()) {
        answer.problem = counted.problem;
        return answer;
    }
    const qsizetype n = qsizetype(counted.value);
    archive::RecordColumns& columns = answer.value;
    // Drops duplicates and numbers out of range, so 5, 2, 5 gives columns 2 and 5, and the columns
    // fit the fixed arrays below.
    for (int point : query.points)
        if (point >= 1 && point <= archive::kMaxPoints && !columns.points.contains(point))
            columns.points.append(point);
    std::sort(columns.points.begin(), columns.points.end());
    const bool all = query.points.isEmpty();
    columns.stamps.resize(n);
    columns.pointCounts.resize(n);
    columns.valueCounts.resize(n);
    columns.values.resize(columns.points.size());
    for (QVector<qint16>& column : columns.values)
        column.resize(n);

    // Raw pointers into the columns, so a record costs no detach check per value.
    std::array<qint16*, archive::kMaxPoints> target{};
    // Where a column's value stands in a record: point 3 is at index 2.
    std::array<int, archive::kMaxPoints> source{};
    qsizetype aimed = 0;
    // Has to run again whenever columns are added, or the new ones would have no target to write
    // to.
    const auto aim = [&] {
        aimed = columns.points.size();
        for (qsizetype c = 0; c < aimed; ++c) {
            target[c] = columns.values[c].data();
            source[c] = columns.points[c] - 1;
        }
    };
    aim();
    // These pointers stay valid during the scan because the three arrays are not resized until it
    // has ended.
    qint64* stamps = columns.stamps.data();
    quint8* pointCounts = columns.pointCounts.data();
    quint8* valueCounts = columns.valueCounts.data();
    qsizetype r = 0;
    answer.problem = store.scan(query, [&](const archive::StoredRecord& record) {
        // The columns have exactly n rows; going on would write past their end.
        if (r == n)
            return false;  // the archive grew since the count: the rest waits for the next read
        const int held = int(record.values.size());
        if (all && columns.points.size() < held) {
            // Every point any record holds; the records before lack it.
            while (columns.points.size() < held) {
                // Without a point list the columns are numbered from 1 without gaps: going from 16
                // to 20 held values adds points 17 to 20. Earlier rows get 0, and their
                // valueCounts show that these are no readings.
                columns.points.append(int(columns.points.size()) + 1);
                columns.values.append(QVector<qint16>(n, 0));
            }
            aim();
        }
        stamps[r] = record.stamp;
        pointCounts[r] = quint8(record.pointCount);
        valueCounts[r] = quint8(held);
        const qint16* values = record.values.data();
        for (qsizetype c = 0; c < aimed; ++c)
            target[c][r] = source[c] < held ? values[source[c]] : qint16(0);
        ++r;
        return true;
    });
    // A scan that fails part way has filled some rows; they are thrown away so that a problem does
    // not come with half an answer.
    if (!answer.ok()) {
        answer.value = {};
        return answer;
    }
    // Fewer records than counted would leave rows of zeros at the end, which would read as
    // records.
    if (r < n) {
        columns.stamps.resize(r);
        columns.pointCounts.resize(r);
        columns.valueCounts.resize(r);
        for (QVector<qint16>& column : columns.values)
            column.resize(r);
    }
    return answer;
}

archive::RecordQuery QueryOf(qint64 logger, const analysis::TimeWindow& window, const QVector<int>& points)
{
    // Floor and ceiling of the seconds, also for times before 1970.
    const auto floorSeconds = [](qint64 ms) { return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); };
    // Rounding up is done by negating, flooring and negating again: a start of 1500 ms gives
    // second 2, and an end of 2500 ms gives second 2 as well.
    const qint64 from = -floorSeconds(-window.from);
    const qint64 to = floorSeconds(window.to);
    return {logger, archive::ClockTime(from), archive::ClockTime(to), points};
}

QString LoggerTitle(const archive::Logger& logger)
{
    // The title is made from a recording, so one is filled with just the name and station.
    analysis::Recording named;
    named.logger = logger.name;
    named.station = quint8(logger.station);
    return writers::ShownLoggerTitle(named);
}

}  // namespace analysis_page
