#pragma once
#include "analysis/statistics.h"
#include "analysis/units.h"
#include "writers/text_table.h"

namespace analysis_page {

// The statistics table of the page: one row per shown point, one figure a
// column (records, first and last time, minimum and maximum with their
// times, mean, standard deviation, MKT for ℃ points, the limits, the
// excursions and alarms, the time out of limits and the longest
// excursion), under the scale. "—" where a figure does not exist.
writers::Table StatisticsRows(const analysis::Analysis& analysis, analysis::TemperatureScale scale);

}  // namespace analysis_page
