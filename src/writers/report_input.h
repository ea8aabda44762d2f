#pragma once
#include "analysis/recording.h"
#include "analysis/statistics.h"
#include "analysis/units.h"
#include "analysis/wall_time.h"
#include "archive/audit.h"
#include "archive/report_trail.h"
#include "calibration/point_calibrations.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace writers {

// The report's sign-off block: the names as typed, the meaning of each
// signature in the report's words, and the moment of the export.
archive::SignOff ReportSignOff(const QString& preparedBy, const QString& reviewedBy, const QDateTime& signedAt);

// "logger-tool 1.0": the program that made a report.
QString ToolVersion();

// Everything the PDF report shows, gathered by the caller: plain data, each
// section of pdf_report.cpp drawn from its fields.
struct ReportInput {
    analysis::Recording recording;  // the logger, its records of the range and the shown points with their limits
    analysis::Analysis analysis;    // the figures of the recording
    analysis::TimeWindow range;     // the range the operator picked; {0, 0}: the first to the last record
    analysis::TemperatureScale scale = analysis::TemperatureScale::Celsius;
    QDateTime generatedAt;          // local time of the PC
    // What the records archive holds for the range (report_trail_input.h):
    // its audit entries, the sensors of the shown points and the chain head.
    // None for a report made without an archive; the report says so.
    std::optional<archive::ReportTrail> trail;
    QString archivePath;  // the archive the trail is from, for the later check
    // The printed sign-off block of the last page: the names typed at the
    // export (empty: a blank line to sign by hand) and each signature's meaning.
    archive::SignOff signOff = ReportSignOff({}, {}, {});
    QString site;            // where the logger is: the archive's site, empty on a single computer
    QString toolVersion = ToolVersion();
    double coverageThreshold = analysis::kDefaultCoverageThreshold;  // below it the first page warns
    // The calibration records of the archive and each shown point's sensors
    // with theirs (calibration_input.h); not read: the report says so.
    bool calibrationsRead = false;
    QVector<archive::CalibrationRecord> calibrationRecords;
    QVector<calibration::PointCalibration> calibrations;
    // The values shown: as recorded, or corrected by the calibrations; the
    // report says which, and how many values had no calibration to correct them.
    bool corrected = false;
    qsizetype correctedValues = 0;
    qsizetype valuesAsRead = 0;
};

// The input for a recording of the range: its analysis under the options.
ReportInput PrepareReport(const analysis::Recording& recording, const analysis::TimeWindow& range,
                          analysis::TemperatureScale scale, const QDateTime& generatedAt,
                          const analysis::AnalysisOptions& options = {});

// The range the report shows: the one picked, else the first to the last record.
analysis::TimeWindow ShownRange(const ReportInput& input);

// "冷库 A（站号 3）", or "站号 3" when the logger has no name: the workbook's
// title, whatever the language.
QString LoggerTitle(const analysis::Recording& recording);
// The same in the language shown (the report, the window).
QString ShownLoggerTitle(const analysis::Recording& recording);

}  // namespace writers
