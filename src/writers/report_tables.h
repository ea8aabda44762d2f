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

// "高于上限" / "低于下限": the workbook's words, whatever the language.
QString SideText(analysis::Excursion::Side side);
// The same in the language shown (the report, the window).
QString ShownSideText(analysis::Excursion::Side side);

}  // namespace writers
