/*
 * Prepares calibration data for display and takes new calibration records into the archive. The
 * mark and the detail text both filter the same list by point and skip entries without a sensor,
 * so they speak of the same sensors. Single entries and CSV imports are checked first and written
 * only if the check passes, with an audit entry based on the caller's. Refusals and archive
 * problems come back as text for the operator.
 */
#include "calibration_book.h"

#include "calibration/calibration_csv.h"
#include "calibration/calibration_import.h"
#include "calibration/correction.h"

#include <QCoreApplication>

namespace analysis_page {

using calibration::DueState;
using calibration::PointCalibration;

QString CalibrationMark(const QVector<PointCalibration>& list, int point)
{
    // A point can have several sensors, so the states are collected over all its entries before
    // one mark is chosen.
    bool overdue = false;
    bool due = false;
    bool missing = false;
    for (const PointCalibration& c : list) {
        if (c.point != point || c.sensor.isEmpty())
            continue;
        overdue |= c.state == DueState::Overdue;
        due |= c.state == DueState::DueInRange;
        missing |= c.state == DueState::NotCalibrated;
    }
    // The order of these tests is the order of urgency: a point with one overdue and one
    // uncalibrated sensor is marked as overdue.
    if (overdue)
        return QCoreApplication::translate("analysis_page", "（校准已过期）");
    if (due)
        return QCoreApplication::translate("analysis_page", "（校准本范围内到期）");
    if (missing)
        return QCoreApplication::translate("analysis_page", "（未校准）");
    return {};
}

QString CalibrationDetail(const QVector<PointCalibration>& list, int point)
{
    QStringList lines;
    for (const PointCalibration& c : list) {
        if (c.point != point || c.sensor.isEmpty())
            continue;
        // Must come before the dereference below, as a sensor without a calibration has no record
        // to read.
        if (!c.calibration) {
            lines << QCoreApplication::translate("analysis_page", "%1：没有校准记录").arg(c.sensor);
            continue;
        }
        const archive::CalibrationRecord& r = *c.calibration;
        lines << QCoreApplication::translate("analysis_page", "%1：证书 %2，校准 %3，到期 %4，%5（%6）")
                     .arg(c.sensor, r.certificate, r.calibratedOn.toString(Qt::ISODate), r.dueOn.toString(Qt::ISODate),
                          calibration::DueStateText(c.state), calibration::CorrectionText(r));
    }
    return lines.join(u'\n');
}

QStringList CalibrationHeader()
{
    // The order must match the cells in CalibrationRows, which fills the same seven columns by
    // position.
    return {QCoreApplication::translate("analysis_page", "传感器序列号"), QCoreApplication::translate("analysis_page", "校准日期"), QCoreApplication::translate("analysis_page", "到期日期"),
            QCoreApplication::translate("analysis_page", "校准证书"),     QCoreApplication::translate("analysis_page", "修正"),     QCoreApplication::translate("analysis_page", "校准点 (标准/读数)"),
            QCoreApplication::translate("analysis_page", "录入")};
}

QVector<QStringList> CalibrationRows(const QVector<archive::CalibrationRecord>& records)
{
    // A record that does not match its audit trail stays in the table, but its last cell says so
    // in place of who entered it and when. A record without calibration points shows a dash.
    QVector<QStringList> rows;
    for (const archive::CalibrationRecord& r : records)
        rows.append({r.sensor, r.calibratedOn.toString(Qt::ISODate), r.dueOn.toString(Qt::ISODate), r.certificate,
                     calibration::CorrectionText(r), r.points.isEmpty() ? QStringLiteral("—") : archive::PointsText(r.points),
                     r.matchesTrail ? r.enteredBy + u' ' + r.enteredAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                    : QCoreApplication::translate("analysis_page", "与其审计记录不符，不用于修正")});
    return rows;
}

QString AddCalibration(archive::Archive& archive, const calibration::Entry& entry, const archive::AuditEntry& base)
{
    const calibration::Checked checked = calibration::CheckEntry(entry);
    // The check hands over a record only when the entry is acceptable; otherwise its refusal is
    // shown and the archive is not called.
    if (!checked.record)
        return QCoreApplication::translate("analysis_page", "校准记录未保存：") + checked.refusal;
    const archive::Answer<archive::CalibrationRecord> kept = archive.noteCalibration(*checked.record, base);
    if (!kept.ok())
        return QCoreApplication::translate("analysis_page", "校准记录未保存：") + kept.problem.message();
    return {};
}

CsvTold ImportCalibrationCsv(archive::Archive& archive, const QByteArray& bytes, const QString& file,
                             const archive::AuditEntry& base)
{
    const calibration::CsvCalibrations read = calibration::ReadCalibrationCsv(bytes);
    // One bad line refuses the whole file: nothing is written, and every refusal is listed so that
    // the operator can correct them together.
    if (!read.refusals.isEmpty())
        return {false, QCoreApplication::translate("analysis_page", "%1 未导入，有 %2 行不符：\n%3")
                           .arg(file, QString::number(read.refusals.size()), read.refusals.join(u'\n'))};
    // Works on a copy, so the caller's entry keeps its own detail while each import names its
    // file.
    archive::AuditEntry entry = base;
    entry.detail = QStringLiteral("imported from %1").arg(file);
    const calibration::KeptCalibrations kept = calibration::KeepCalibrations(archive, read.records, entry);
    // An import can stop partway, so the message gives the number added before the error and does
    // not claim that nothing was stored.
    if (!kept.problem.ok())
        return {false, QCoreApplication::translate("analysis_page", "%1：导入了 %2 条，其后出错：%3").arg(file, QString::number(kept.added), kept.problem.message())};
    // Records already present are counted apart from new ones, so importing the same file again is
    // a success and not an error.
    return {true, QCoreApplication::translate("analysis_page", "%1：读到 %2 条校准记录，新增 %3 条，已有 %4 条")
                      .arg(file, QString::number(read.records.size()), QString::number(kept.added),
                           QString::number(kept.present))};
}

}  // namespace analysis_page
