/*
 * Gathers what the report shows into one value and computes the analysis on the way. The range is
 * stored but not applied, so the recording has to be cut to it beforehand.
 */
#include "report_input.h"

namespace report {

ReportInput PrepareReport(const analysis::Recording& recording, const analysis::TimeWindow& range,
                          analysis::TemperatureScale scale, const QDateTime& generatedAt,
                          const analysis::AnalysisOptions& options)
{
    ReportInput input;
    input.recording = recording;
    input.analysis = analysis::Analyse(recording, options);
    input.range = range;
    input.scale = scale;
    input.generatedAt = generatedAt;
    return input;
}

QString LoggerTitle(const analysis::Recording& recording)
{
    const QString station = QStringLiteral("站号 %1").arg(recording.station);
    // A name of nothing but blanks counts as none.
    const QString name = recording.logger.trimmed();
    return name.isEmpty() ? station : name + QStringLiteral("（") + station + QStringLiteral("）");
}

}  // namespace report
