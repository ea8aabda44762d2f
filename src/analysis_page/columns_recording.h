#pragma once
#include "analysis/recording.h"
#include "analysis/wall_time.h"
#include "archive/archive.h"
#include "archive/entries.h"
#include "archive/record_query.h"

#include <QVector>

namespace analysis_page {

// The records the archive answered by column as a recording of the given
// points, in their order. Times are the stamps as wall-clock milliseconds
// (stamp seconds x 1000). A point's series shares the columns' data when
// every record holds the point; a record too short for it, or holding the
// no-sensor word for it, is missing from its series, and a point with no
// column has an empty series.
analysis::Recording RecordingOfColumns(const archive::RecordColumns& columns, const QVector<analysis::PointInfo>& points,
                                       const archive::Logger& logger);

// The records of a query by column, as Archive::records() answers them,
// read in one scan into columns sized by a count first: a year of 64
// points is half a million records, and growing 64 columns record by record
// costs more than the scan itself.
archive::Answer<archive::RecordColumns> ReadColumns(const archive::Archive& store, const archive::RecordQuery& query);

// The query of a logger's records within the window (both ends included):
// the first whole second at or after its start to the last at or before its end.
archive::RecordQuery QueryOf(qint64 logger, const analysis::TimeWindow& window, const QVector<int>& points = {});

// "冷库 A（站号 3）", or "站号 3" when the logger has no name.
QString LoggerTitle(const archive::Logger& logger);

}  // namespace analysis_page
