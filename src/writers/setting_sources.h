#pragma once
#include "report_input.h"
#include "text_table.h"

#include <QString>

namespace writers {

// The point settings a report used (caption, unit, limits, alarm delay) as
// the archive holds them, each with the audit entry that set it, so a later
// `archive verify --link/--digest` covers them with the rest of the trail.
// One row per point: the point, the setting, the entry ("—" when none did).
Table SettingSourceTable(const ReportInput& input);

// The same for the report's export entry, in words of no language:
// "settings point 1 audit 12, point 2 none"; empty when there is no trail
// or no setting.
QString SettingSourcesDetail(const ReportInput& input);

}  // namespace writers
