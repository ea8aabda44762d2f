/*
 * Brings calibration records into a report's input and words them for the report. SetCalibrations
 * stores the records and matches them to the shown points' sensors; AddCalibrations does the same
 * after reading them from the archive. UseCorrectedValues then works from the stored records, so
 * it has to come after one of these two. ValuesLine, CalibrationWarnings and CalibrationTable only
 * read what these steps left in the input.
 */
#include "calibration_input.h"

#include <QCoreApplication>

#include "report_trail_input.h"

#include "analysis/format.h"

namespace writers {

using calibration::DueState;
using calibration::PointCalibration;

namespace {

// Falls back to the bare number when the recording has no series for the point.
QString PointName(const ReportInput& input, int point)
{
    for (const analysis::Series& s : input.recording.series)
        if (s.point.number == point)
            return analysis::PointLabel(s.point, input.scale);
    return QString::number(point);
}

const QString kNone = QStringLiteral("—");

}  // namespace

// The trail must be in the input before this call: without it the sensor list passed on is empty.
// An empty list of records still counts as read, which keeps CalibrationWarnings from reporting
// that none were read.
void SetCalibrations(ReportInput& input, const QVector<archive::CalibrationRecord>& records)
{
    input.calibrationsRead = true;
    input.calibrationRecords = records;
    const QVector<archive::PointSensors> sensors = input.trail ? input.trail->sensors : QVector<archive::PointSensors>{};
    input.calibrations = calibration::PointCalibrations(ShownPoints(input), sensors, records, ShownRange(input));
}

archive::Problem AddCalibrations(ReportInput& input, const archive::Archive& archive)
{
    // A failed read returns before the input is touched, so calibrationsRead keeps its earlier
    // value.
    const archive::Answer<QVector<archive::CalibrationRecord>> records = archive.calibrations();
    if (!records.ok())
        return records.problem;
    SetCalibrations(input, records.value);
    return {};
}

// Replaces the recording in the input, so a second call would start from values already corrected.
void UseCorrectedValues(ReportInput& input, analysis::AnalysisOptions options)
{
    const QVector<archive::PointSensors> sensors = input.trail ? input.trail->sensors : QVector<archive::PointSensors>{};
    const calibration::CorrectedRecording c =
        calibration::CorrectRecording(input.recording, sensors, input.calibrationRecords);
    input.recording = c.recording;
    input.corrected = true;
    input.correctedValues = c.corrected;
    input.valuesAsRead = c.asRead;
    // A default range or an interval of zero or less means the caller left it open, and the
    // input's own is taken.
    if (options.range == analysis::TimeWindow{})
        options.range = input.range;
    if (options.interval <= 0)
        options.interval = input.analysis.interval;
    // Always carried over from the earlier analysis, whatever the caller set; it has to be read
    // before that analysis is replaced.
    options.activationKelvin = input.analysis.activationKelvin;
    input.analysis = analysis::Analyse(input.recording, options);
}

QString ValuesLine(const ReportInput& input)
{
    if (!input.corrected)
        return QCoreApplication::translate("writers", "数值：原始读数，未经校准修正");
    QString line = QCoreApplication::translate("writers", "数值：校准后，按各传感器的校准记录修正（记录存档中的原始读数不变）");
    if (input.valuesAsRead > 0)
        line += QCoreApplication::translate("writers", "；%1 个数值没有有效的校准，按原始读数").arg(input.valuesAsRead);
    return line;
}

QStringList CalibrationWarnings(const ReportInput& input)
{
    QStringList lines;
    if (!input.calibrationsRead)
        return {QCoreApplication::translate("writers", "传感器校准：未读取校准记录")};
    for (const PointCalibration& c : input.calibrations) {
        if (!calibration::NeedsAttention(c.state))
            continue;
        // The four texts go into one arg call, which fills the places in a single pass, so a
        // percent sign in a serial is not taken for a place.
        lines << QCoreApplication::translate("writers", "注意：%1 的传感器 %2 校准%3（到期日 %4）")
                     .arg(PointName(input, c.point), c.sensor,
                          c.state == DueState::Overdue ? QCoreApplication::translate("writers", "已过期") : QCoreApplication::translate("writers", "在本范围内到期"),
                          c.calibration->dueOn.toString(Qt::ISODate));
    }
    return lines;
}

Table CalibrationTable(const ReportInput& input)
{
    Table table;
    table.header = {QCoreApplication::translate("writers", "测点"),     QCoreApplication::translate("writers", "传感器序列号"), QCoreApplication::translate("writers", "校准证书"),
                    QCoreApplication::translate("writers", "校准日期"), QCoreApplication::translate("writers", "到期日期"),     QCoreApplication::translate("writers", "修正"),
                    QCoreApplication::translate("writers", "状态")};
    // Header, widths and alignment run in parallel, seven entries each, and every row below fills
    // seven cells too.
    table.widths = {24, 30, 24, 18, 18, 30, 20};
    table.alignment = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft,
                       Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft};
    for (const PointCalibration& c : input.calibrations) {
        const QString name = PointName(input, c.point);
        // Without a serial there is no calibration to show; the row stays, with dashes, so the
        // point is still listed.
        if (c.sensor.isEmpty()) {
            table.rows.append({name, QCoreApplication::translate("writers", "没有序列号记录"), kNone, kNone, kNone, kNone,
                               calibration::DueStateText(c.state)});
            continue;
        }
        // A known serial without a calibration keeps its serial and its state; past this check the
        // record can be read.
        if (!c.calibration) {
            table.rows.append({name, c.sensor, kNone, kNone, kNone, kNone, calibration::DueStateText(c.state)});
            continue;
        }
        const archive::CalibrationRecord& r = *c.calibration;
        table.rows.append({name, c.sensor, r.certificate, r.calibratedOn.toString(Qt::ISODate),
                           r.dueOn.toString(Qt::ISODate), calibration::CorrectionText(r),
                           calibration::DueStateText(c.state)});
    }
    return table;
}

}  // namespace writers
