/*
 * Judges one limit's samples by a switch on the current state, handing back each transition as a
 * Change for the caller to act on. The state, the excursion's start and the last value carry over
 * between calls, so samples must come in time order.
 */
#include "limit_machine.h"

namespace alarms {

QVector<Change> LimitMachine::feed(qint64 atMs, qint32 tenths)
{
    QVector<Change> changes;
    // Records the change before overwriting state_, so `from` is the state being left; sinceMs_
    // must be set before moving to Pending.
    const auto move = [&](AlarmState to) {
        changes.append({state_, to, atMs, tenths, sinceMs_});
        state_ = to;
    };
    lastTenths_ = tenths;
    switch (state_) {
    case AlarmState::Normal:
    case AlarmState::Cleared:
        state_ = AlarmState::Normal;
        if (!rule_.isOut(tenths))
            break;
        sinceMs_ = atMs;
        move(AlarmState::Pending);
        if (rule_.delayMs <= 0)
            move(AlarmState::Active);
        break;
    case AlarmState::Pending:
        // The delay is tested first. With a delay of 60000 ms, a sample back inside gives Normal
        // at 59999, but Active and then Cleared at 60000.
        if (atMs - sinceMs_ >= rule_.delayMs)
            move(AlarmState::Active);
        else if (!rule_.isOut(tenths))
            move(AlarmState::Normal);
        if (state_ == AlarmState::Active && rule_.isBackIn(tenths))
            move(AlarmState::Cleared);
        break;
    case AlarmState::Active:
    case AlarmState::Acknowledged:
        if (rule_.isBackIn(tenths))
            move(AlarmState::Cleared);
        break;
    }
    if (state_ == AlarmState::Cleared)
        state_ = AlarmState::Normal;  // the next excursion is a new alarm
    return changes;
}

std::optional<Change> LimitMachine::acknowledge(qint64 atMs)
{
    if (state_ != AlarmState::Active)
        return std::nullopt;
    Change change{state_, AlarmState::Acknowledged, atMs, lastTenths_, sinceMs_};
    state_ = AlarmState::Acknowledged;
    return change;
}

void LimitMachine::resume(AlarmState state, qint64 sinceMs)
{
    if (state == AlarmState::Pending || state == AlarmState::Active || state == AlarmState::Acknowledged) {
        state_ = state;
        sinceMs_ = sinceMs;
    }
}

}  // namespace alarms
