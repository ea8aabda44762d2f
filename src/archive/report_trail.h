#pragma once
#include "audit.h"
#include "entries.h"
#include "sensor_history.h"

#include <QString>
#include <QVector>

namespace archive {

// A point's setting a report used (caption, unit, limits, delay), and the
// audit entry that set it: 0 when none did (set before changes were audited).
struct ReportSetting {
    int point = 0;
    QString text;            // PointSettingText
    qint64 auditEntry = 0;
    qint64 seq = 0;          // the entry's link; 0 when none
};

// What a report of one logger's range prints from the archive besides the
// records: the audit entries of the range, the sensors of its points, and
// the chain link that covers all of it.
struct ReportTrail {
    QVector<AuditEntry> entries;    // of the logger, in the range of the computer's wall clock
    QVector<PointSensors> sensors;  // per point asked for
    QVector<ReportSetting> settings;  // per point asked for that has one; the head covers their entries
    // The last link of the chain that holds anything the report shows: the
    // merges that added the range's records, its audit entries and the serial
    // events its sensors come from. Its digest covers every link before it,
    // so `archive verify` proves later that none of this has changed.
    qint64 headSeq = 0;  // 0: nothing of the range is in the chain
    QString headDigest;  // hex
    qint64 recordsBeforeChain = 0;  // records of the range stored before the chain began: not covered
};

}  // namespace archive
