/*
 * Adds checked records to the archive, skipping those already there, and counts both. A failure
 * leaves the earlier records kept and returns the counts with the problem.
 */
#include "calibration_import.h"

#include <algorithm>

namespace calibration {

KeptCalibrations KeepCalibrations(archive::Archive& archive, const QVector<archive::CalibrationRecord>& records,
                                  const archive::AuditEntry& base)
{
    KeptCalibrations out;
    const archive::Answer<QVector<archive::CalibrationRecord>> there = archive.calibrations();
    if (!there.ok()) {
        out.problem = there.problem;
        return out;
    }
    QVector<archive::CalibrationRecord> known = there.value;
    for (const archive::CalibrationRecord& r : records) {
        if (std::any_of(known.begin(), known.end(), [&](const auto& k) { return k.sameCertificate(r); })) {
            ++out.present;
            continue;
        }
        const archive::Answer<archive::CalibrationRecord> kept = archive.noteCalibration(r, base);
        if (!kept.ok()) {
            out.problem = kept.problem;
            return out;
        }
        // Joining the known ones makes a second copy within the same import count as present
        // instead of being stored twice.
        known.append(kept.value);
        ++out.added;
    }
    return out;
}

}  // namespace calibration
