#pragma once
#include "archive/archive.h"

#include <QVector>

namespace calibration {

// Keeps the checked records in the archive one by one, each with its audit
// entry (`base` gives its time, source and detail), leaving out those the
// archive holds already: the same sensor, day and certificate. Stops at the
// first the archive cannot take and says how far it came.
struct KeptCalibrations {
    int added = 0;
    int present = 0;
    archive::Problem problem;
};
KeptCalibrations KeepCalibrations(archive::Archive& archive, const QVector<archive::CalibrationRecord>& records,
                                  const archive::AuditEntry& base);

}  // namespace calibration
