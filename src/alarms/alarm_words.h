#pragma once
#include <QString>
#include <optional>

namespace alarms {

// What an alarm is about. The words are what the archive keeps and the
// command line shows; they are never changed once used.
enum class AlarmKind {
    High,               // a point above its upper limit
    Low,                // a point below its lower limit
    WarningHigh,        // a point inside the warning band below its upper limit
    WarningLow,         // a point inside the warning band above its lower limit
    CommLost,           // a station missed polls in a row
    ClockDrift,         // a logger's clock is off by more than the drift allowed
    ArchiveUnwritable,  // the archive refused a write
    ChainBroken,        // the archive's hash chain does not hold
    DataGap,            // records the logger no longer holds were never kept
};

// Where an alarm stands. Normal is no alarm: a pending one that came back
// before its delay ran out ends there.
enum class AlarmState { Normal, Pending, Active, Acknowledged, Cleared };

QString KindWord(AlarmKind kind);
QString StateWord(AlarmState state);
std::optional<AlarmKind> KindOfWord(const QString& word);
std::optional<AlarmState> StateOfWord(const QString& word);

// Whether the kind belongs to a point's limits (and has a point number).
bool IsLimitKind(AlarmKind kind);

// "high alarm of point 3", "communication lost", for messages and the trail.
QString KindText(AlarmKind kind, int point);

}  // namespace alarms
