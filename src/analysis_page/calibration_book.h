#pragma once
#include "archive/archive.h"
#include "calibration/calibration_entry.h"
#include "calibration/point_calibrations.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace analysis_page {

// What the point list adds to a point's sensors: "（校准已过期）",
// "（校准本范围内到期）", "（未校准）" for a sensor without a calibration,
// nothing when every sensor of the point is calibrated beyond the range.
QString CalibrationMark(const QVector<calibration::PointCalibration>& list, int point);
// The tooltip's lines: per sensor its certificate, days and state.
QString CalibrationDetail(const QVector<calibration::PointCalibration>& list, int point);

// The calibration dialog's table: one row per record, the header first.
QStringList CalibrationHeader();
QVector<QStringList> CalibrationRows(const QVector<archive::CalibrationRecord>& records);

// An entry of the dialog kept, audited as the window's; what to tell the
// operator (empty: kept). A bad field keeps nothing.
QString AddCalibration(archive::Archive& archive, const calibration::Entry& entry, const archive::AuditEntry& base);

// A CSV of certificates (calibration_csv.h) kept whole, or nothing of it
// when a line is refused; what to tell the operator either way.
struct CsvTold {
    bool kept = false;
    QString text;
};
CsvTold ImportCalibrationCsv(archive::Archive& archive, const QByteArray& bytes, const QString& file,
                             const archive::AuditEntry& base);

}  // namespace analysis_page
