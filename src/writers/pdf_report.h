#pragma once
#include "report_input.h"

#include <QString>

namespace writers {

// The PDF report of a range on A4 pages: the logger and its station, the
// range, the number of records and the recording interval, when it was
// generated, the chart, the statistics of each shown point, the excursions,
// the limits used and the gaps; page numbers in the footer. The text is in
// an embedded font that holds Chinese. The file is replaced only once the
// report is complete; false with the reason in *error.
bool WritePdfReport(const QString& path, const ReportInput& input, QString* error);

}  // namespace writers
