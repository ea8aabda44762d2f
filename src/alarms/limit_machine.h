#pragma once
#include "alarm_words.h"

#include <QVector>
#include <QtGlobal>
#include <optional>

namespace alarms {

// One limit of one point as the machine judges it, in tenths of the point's
// unit. A value is out when strictly beyond the limit, as the analysis page
// counts an excursion; an active alarm clears only once the value is back
// inside the limit by the hysteresis.
struct LimitRule {
    enum class Side { Above, Below };
    Side side = Side::Above;
    qint32 limitTenths = 0;
    qint32 hysteresisTenths = 0;
    qint64 delayMs = 0;  // an excursion shorter than this raises no alarm

    bool isOut(qint32 tenths) const { return side == Side::Above ? tenths > limitTenths : tenths < limitTenths; }
    bool isBackIn(qint32 tenths) const
    {
        return side == Side::Above ? tenths <= limitTenths - hysteresisTenths
                                   : tenths >= limitTenths + hysteresisTenths;
    }
    bool operator==(const LimitRule&) const = default;
};

// A change of state and the sample that made it.
struct Change {
    AlarmState from = AlarmState::Normal;
    AlarmState to = AlarmState::Normal;
    qint64 atMs = 0;       // the sample's time
    qint32 tenths = 0;     // the sample's value
    qint64 sinceMs = 0;    // when the excursion began
    bool operator==(const Change&) const = default;
};

// The alarm of one limit of one point: normal, pending while the delay
// runs, active, acknowledged, cleared. It moves only on samples, so the
// same records give the same alarms wherever they are judged: a pending
// alarm turns active at the first sample at or past the end of its delay
// (that sample may already be back within the limit: the excursion lasted
// the delay all the same), and returns to normal at a sample within the
// limit before that. A cleared alarm leaves the machine normal for the next.
class LimitMachine {
public:
    explicit LimitMachine(LimitRule rule = {}) : rule_(rule) {}

    const LimitRule& rule() const { return rule_; }
    // A rule changed by the operator applies from the next sample on.
    void setRule(const LimitRule& rule) { rule_ = rule; }
    AlarmState state() const { return state_; }
    qint64 sinceMs() const { return sinceMs_; }

    // Takes the next sample, in time order; answers the changes it made (none, one or two).
    QVector<Change> feed(qint64 atMs, qint32 tenths);
    // The operator acknowledged the alarm: active becomes acknowledged.
    std::optional<Change> acknowledge(qint64 atMs);
    // Picks up an alarm the archive holds open (after a restart).
    void resume(AlarmState state, qint64 sinceMs);

private:
    LimitRule rule_;
    AlarmState state_ = AlarmState::Normal;
    qint64 sinceMs_ = 0;
    qint32 lastTenths_ = 0;
};

}  // namespace alarms
