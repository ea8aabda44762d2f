#include "columns_recording.h"

#include "archive/logger_clock.h"
#include "report/report_input.h"

#include <algorithm>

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
    const int leastHeld = columns.valueCounts.isEmpty()
                              ? 0
                              : int(*std::min_element(columns.valueCounts.begin(), columns.valueCounts.end()));

    for (const analysis::PointInfo& point : points) {
        analysis::Series series;
        series.point = point;
        const qsizetype column = columns.points.indexOf(point.number);
        if (column >= 0 && point.number <= leastHeld) {
            series.times = recording.times;
            series.words = columns.values[column];
        } else if (column >= 0) {
            for (qsizetype r = 0; r < columns.size(); ++r)
                if (columns.has(int(column), r)) {
                    series.times.append(recording.times[r]);
                    series.words.append(columns.values[column][r]);
                }
        }
        recording.series.append(series);
    }
    return recording;
}

archive::RecordQuery QueryOf(qint64 logger, const analysis::TimeWindow& window, const QVector<int>& points)
{
    // Floor and ceiling of the seconds, also for times before 1970.
    const auto floorSeconds = [](qint64 ms) { return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); };
    const qint64 from = -floorSeconds(-window.from);
    const qint64 to = floorSeconds(window.to);
    return {logger, archive::ClockTime(from), archive::ClockTime(to), points};
}

QString LoggerTitle(const archive::Logger& logger)
{
    analysis::Recording named;
    named.logger = logger.name;
    named.station = quint8(logger.station);
    return report::LoggerTitle(named);
}

}  // namespace analysis_page
