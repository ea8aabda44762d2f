#pragma once
#include "text_table.h"
#include "report_input.h"

namespace writers {

// The report's tables, as texts, from its input: one row per shown point
// (statistics, limits), per excursion and per gap.
Table StatisticsTable(const ReportInput& input);
Table ExcursionTable(const ReportInput& input);
Table LimitsTable(const ReportInput& input);
Table GapTable(const ReportInput& input);

// "高于上限" / "低于下限".
QString SideText(analysis::Excursion::Side side);

}  // namespace writers
