#pragma once
#include "report_input.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace writers {

// What the report's first page says beside the range and the records.

// Where and by what: the site, the logger's name and station, the tool.
QStringList IdentityLines(const ReportInput& input);

// The time base: the logger's own clock, its readings without a zone, and
// what the audit trail of the range knows of its drift.
QStringList TimeBaseLines(const ReportInput& input);

// The warning at the top of the first page: a range without records, or
// one whose coverage is below the threshold. None when neither.
std::optional<QString> CoverageWarning(const ReportInput& input);

// The words a range without records is marked with, for the PDF and for
// whoever reads the command line's output.
QString NoRecordsMark();

// One statement per shown point: its records within its limits for the
// whole range, or how often and how long they were not. Facts, not a verdict.
QStringList ConclusionLines(const ReportInput& input);

}  // namespace writers
