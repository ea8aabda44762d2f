#pragma once
#include "problem.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <optional>

namespace archive {

// One alarm of the monitor as the archive keeps it: its current state, the
// value that moved it last and who acknowledged it. The kind and state are
// the alarm machine's words ("high", "active"); every change of a row is also
// an audit entry, so the trail and the chain hold the alarm's whole history.
struct AlarmRow {
    qint64 id = 0;                   // given by the archive
    std::optional<int> station;      // none for an alarm of the monitor itself (the archive, the chain)
    int point = 0;                   // 1..64 for a point's alarm, 0 for a system alarm
    QString kind;
    QString state;
    QDateTime since;                 // when the condition began (UTC)
    QDateTime changedAt;             // the last change of state (UTC)
    std::optional<int> valueTenths;  // the point's value at the last change
    QString detail;                  // what a system alarm found: "3 polls without a reply"
    QString ackUser;                 // empty while not acknowledged
    QDateTime ackAt;
    QString ackComment;
    qint64 logger = 0;               // given by the archive from the station (0: none)

    bool acknowledged() const { return !ackUser.isEmpty(); }
    bool operator==(const AlarmRow&) const = default;
};

// The SHA-256 (hex) of what an acknowledgement fixes for good: the alarm's
// id, place, kind and start, who acknowledged it, when, and the comment. Its
// state and value move on after the acknowledgement, so they are left out.
// Empty for an alarm not acknowledged.
QString AlarmAckDigest(const AlarmRow& row);
// "alarm 12": the document a signature of an acknowledgement names.
QString AlarmDocument(qint64 id);

// Which alarms to list: all, or only those still open (pending, active,
// acknowledged, or cleared but never acknowledged), or only those whose
// condition holds now (active or acknowledged).
enum class AlarmFilter { All, Open, Active };

// The widest hysteresis or warning band kept: 1000.0 of a unit; more is a typing slip.
constexpr int kMaxBandTenths = 10000;

// The alarm settings of a point beside its limits and delay: the hysteresis
// a value must come back by before its alarm clears, and the width of the
// warning band inside each limit. Tenths of the point's unit; empty: none.
struct PointAlarmSetting {
    int point = 0;
    std::optional<int> hysteresisTenths;
    std::optional<int> warningBandTenths;
    bool operator==(const PointAlarmSetting&) const = default;
};

// How far the monitor has read a logger's record memory: the number of the
// last record it merged, that record's stamp (the logger clock, in seconds,
// as the records' key) and the interval between the last two records, so
// that a memory cleared or rewritten since is told apart from one that grew.
struct RecordCursor {
    qint64 lastNumber = 0;  // 0: none read yet
    qint64 lastStamp = 0;
    qint64 intervalSeconds = 0;
    bool operator==(const RecordCursor&) const = default;
};

// A notification in the outbox: for a channel, about an alarm, sent at
// least once under its key, so that a receiver may drop a repeat.
struct NoticeRow {
    qint64 id = 0;        // given by the archive
    QString key;          // unique; made from the alarm, the event and the channel
    qint64 alarm = 0;
    QString channel;      // the configuration's channel name
    QDateTime madeAt;
    QDateTime dueAt;      // when it is to be tried (again)
    int tries = 0;
    QDateTime sentAt;     // invalid while it waits
    QString body;         // what is sent: a JSON object
    QString lastError;
    bool operator==(const NoticeRow&) const = default;
};

}  // namespace archive
