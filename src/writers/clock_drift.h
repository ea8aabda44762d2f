#pragma once
#include "archive/audit.h"

#include <QDateTime>
#include <QVector>
#include <optional>

namespace writers {

// What the audit trail of a range knows of the logger's clock: each setting
// of the clock (the four clock registers, then coil 8), and for a setting
// whose four registers had been read before, how far the logger's clock was
// from the computer's at that read.
struct ClockSetting {
    QDateTime at;                        // the computer's time of the coil write
    std::optional<qint64> driftSeconds;  // logger minus computer, before the setting
    QDateTime readAt;                    // when that reading was taken
};

QVector<ClockSetting> ClockSettings(const QVector<archive::AuditEntry>& entries);

}  // namespace writers
