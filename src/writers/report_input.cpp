/*
 * Gathers the recording, its analysis and the fixed wording that the report is drawn from.
 * PrepareReport fills in what follows from its arguments; the trail, the calibrations, the site
 * and the signers' names keep their defaults until the caller sets them.
 */
#include "report_input.h"

#include <QCoreApplication>

namespace writers {

QString ToolVersion() { return QStringLiteral("logger-tool " LOGGER_VERSION); }

ReportInput PrepareReport(const analysis::Recording& recording, const analysis::TimeWindow& range,
                          analysis::TemperatureScale scale, const QDateTime& generatedAt,
                          const analysis::AnalysisOptions& options)
{
    ReportInput input;
    input.recording = recording;
    analysis::AnalysisOptions asked = options;
    // A range set in the options wins for the analysis, and only an unset one is replaced by the
    // range passed. input.range holds the passed one either way.
    if (asked.range == analysis::TimeWindow{})
        asked.range = range;
    input.analysis = analysis::Analyse(recording, asked);
    input.range = range;
    input.scale = scale;
    input.generatedAt = generatedAt;
    input.signOff.signedAt = generatedAt;
    return input;
}

archive::SignOff ReportSignOff(const QString& preparedBy, const QString& reviewedBy, const QDateTime& signedAt)
{
    archive::SignOff signOff;
    signOff.preparedBy = preparedBy;
    // Kept in the archive as written here; the report shows them translated.
    signOff.preparedMeaning = QStringLiteral(QT_TRANSLATE_NOOP("writers", "编制本报告，并已与记录存档核对"));
    signOff.reviewedBy = reviewedBy;
    signOff.reviewedMeaning = QStringLiteral(QT_TRANSLATE_NOOP("writers", "审核本报告，同意其内容"));
    signOff.signedAt = signedAt;
    return signOff;
}

analysis::TimeWindow ShownRange(const ReportInput& input)
{
    // Without a picked range the answer comes from input.analysis, so the analysis must have been
    // made before.
    if (input.range != analysis::TimeWindow{})
        return input.range;
    return {input.analysis.firstTime, input.analysis.lastTime};
}

QString LoggerTitle(const analysis::Recording& recording)
{
    const QString station = QStringLiteral("站号 %1").arg(recording.station);
    // A name of nothing but blanks counts as none, so the title is then the station alone.
    const QString name = recording.logger.trimmed();
    return name.isEmpty() ? station : name + QStringLiteral("（") + station + QStringLiteral("）");
}

QString ShownLoggerTitle(const analysis::Recording& recording)
{
    const QString station = QCoreApplication::translate("writers", "站号 %1").arg(recording.station);
    const QString name = recording.logger.trimmed();
    // Both values go in with one arg() call, so a name that itself holds %2 is shown as typed;
    // chained calls would put the station into it.
    return name.isEmpty() ? station : QCoreApplication::translate("writers", "%1（%2）").arg(name, station);
}

}  // namespace writers
