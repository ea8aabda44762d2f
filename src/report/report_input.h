#pragma once
#include "analysis/recording.h"
#include "analysis/statistics.h"
#include "analysis/units.h"
#include "analysis/wall_time.h"

#include <QDateTime>
#include <QString>

namespace report {

// Everything the PDF report shows, gathered by the caller: plain data, so a
// section that is added later (audit entries, sensor serials, a chain
// digest, a sign-off block) adds its fields here and a section of its own in
// pdf_report.cpp.
struct ReportInput {
    analysis::Recording recording;  // the logger, its records of the range and the shown points with their limits
    analysis::Analysis analysis;    // the figures of the recording
    analysis::TimeWindow range;     // the range the operator picked; {0, 0}: the first to the last record
    analysis::TemperatureScale scale = analysis::TemperatureScale::Celsius;
    QDateTime generatedAt;          // local time of the PC
};

// The input for a recording of the range: its analysis under the options.
ReportInput PrepareReport(const analysis::Recording& recording, const analysis::TimeWindow& range,
                          analysis::TemperatureScale scale, const QDateTime& generatedAt,
                          const analysis::AnalysisOptions& options = {});

// "冷库 A（站号 3）", or "站号 3" when the logger has no name.
QString LoggerTitle(const analysis::Recording& recording);

}  // namespace report
