#pragma once
#include "calibration_entry.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

namespace calibration {

// Calibration certificates as CSV (UTF-8, a byte-order mark allowed, RFC 4180
// quoting, CR LF or LF): a header naming the columns sensor, calibrated_on,
// due_on, certificate, correction and points in any order (others are left
// aside), then one calibration per line, each checked as CheckEntry checks
// an entry. Empty lines are skipped.
struct CsvCalibrations {
    QVector<archive::CalibrationRecord> records;
    QStringList refusals;  // "line 4: due date ..." for every line refused
};
CsvCalibrations ReadCalibrationCsv(const QByteArray& bytes);

// The header the import takes, as a line.
QString CalibrationCsvHeader();

}  // namespace calibration
