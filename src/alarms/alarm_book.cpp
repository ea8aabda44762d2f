/*
 * Holds the current alarm of each station, point and kind, and queues its changes for the archive.
 * Samples drive the limit kinds through a LimitMachine, raise and clear drive the system kinds;
 * both ways end in note, which updates the alarm's row and appends a copy to waiting_. These
 * changes reach the archive only in flush, which writes them in order and emits changed after each
 * one kept. Acknowledgements come the other way, read from the archive by takeAcknowledgements.
 * Without setArchive, resuming, flushing and taking acknowledgements do nothing.
 */
#include "alarm_book.h"

#include "archive/archive.h"

#include <QTimeZone>

namespace alarms {

struct AlarmBook::Alarm {
    AlarmKey key;
    LimitMachine machine;        // limit kinds only
    bool hasRule = false;
    AlarmState state = AlarmState::Normal;  // system kinds; limit kinds follow the machine
    archive::AlarmRow row;       // the current (or last) occurrence of this key
    // Shared with the queued writes of the same occurrence, so the id given to the first write is
    // seen by the later ones.
    std::shared_ptr<qint64> id = std::make_shared<qint64>(0);  // its id, once the archive gave one
    bool acknowledged = false;
};

namespace {

constexpr AlarmKind kLimitKinds[] = {AlarmKind::High, AlarmKind::Low, AlarmKind::WarningHigh, AlarmKind::WarningLow};

QDateTime UtcOfMs(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()); }

}  // namespace

QString TenthsText(qint32 tenths)
{
    // The sign is kept apart because -5 / 10 is 0 and would lose it: -5 gives "-0.5", 83 gives
    // "8.3".
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const qint32 magnitude = tenths < 0 ? -tenths : tenths;
    return QStringLiteral("%1%2.%3").arg(sign).arg(magnitude / 10).arg(magnitude % 10);
}

AlarmBook::AlarmBook(std::function<QDateTime()> wallNow, QObject* parent)
    : QObject(parent), wallNow_(std::move(wallNow))
{
}

AlarmBook::~AlarmBook() = default;

void AlarmBook::setArchive(archive::Archive* archive) { archive_ = archive; }

std::shared_ptr<AlarmBook::Alarm> AlarmBook::alarmOf(const AlarmKey& key)
{
    std::shared_ptr<Alarm>& alarm = alarms_[key];
    if (!alarm) {
        alarm = std::make_shared<Alarm>();
        alarm->key = key;
    }
    return alarm;
}

archive::Problem AlarmBook::resumeFromArchive()
{
    if (!archive_)
        return {};
    const archive::Answer<QVector<archive::AlarmRow>> open = archive_->alarms(archive::AlarmFilter::Open);
    if (!open.ok())
        return open.problem;
    for (const archive::AlarmRow& row : open.value) {
        const std::optional<AlarmKind> kind = KindOfWord(row.kind);
        const std::optional<AlarmState> state = StateOfWord(row.state);
        if (!kind || !state || *state == AlarmState::Cleared)
            continue;  // a cleared alarm waits only for its acknowledgement
        const auto alarm = alarmOf({row.station.value_or(0), row.point, *kind});
        alarm->row = row;
        alarm->id = std::make_shared<qint64>(row.id);
        alarm->state = *state;
        alarm->acknowledged = row.acknowledged();
        alarm->machine.resume(*state, row.since.toMSecsSinceEpoch());
    }
    return {};
}

void AlarmBook::setLimits(int station, const QVector<PointLimits>& limits)
{
    // The pointers reach into limits and are used only during this call; of two entries for one
    // point the last counts.
    std::map<int, const PointLimits*> byPoint;
    for (const PointLimits& l : limits)
        byPoint[l.point] = &l;
    // Points that limits does not name are visited too and lose their rules, so the list replaces
    // the station's whole set.
    for (int point = 1; point <= archive::kMaxPoints; ++point) {
        const auto found = byPoint.find(point);
        for (AlarmKind kind : kLimitKinds) {
            const std::optional<LimitRule> rule = found == byPoint.end() ? std::nullopt : RuleOf(*found->second, kind);
            const AlarmKey key{station, point, kind};
            if (!rule) {
                // A limit taken away ends the alarm of that limit at the next sample.
                if (const auto it = alarms_.find(key); it != alarms_.end())
                    it->second->hasRule = false;
                continue;
            }
            const auto alarm = alarmOf(key);
            alarm->machine.setRule(*rule);
            alarm->hasRule = true;
        }
    }
}

void AlarmBook::sample(int station, int point, qint64 atMs, qint32 tenths)
{
    for (AlarmKind kind : kLimitKinds) {
        const auto it = alarms_.find({station, point, kind});
        if (it == alarms_.end())
            continue;
        const std::shared_ptr<Alarm>& alarm = it->second;
        if (!alarm->hasRule) {
            // A pending alarm was not on yet and goes back to Normal; one that was on becomes
            // Cleared. The machine is then replaced, so the next sample does not note it again.
            if (alarm->machine.state() != AlarmState::Normal)
                move(alarm, alarm->machine.state() == AlarmState::Pending ? AlarmState::Normal : AlarmState::Cleared,
                     atMs, QStringLiteral("its limit was taken away"));
            alarm->machine = LimitMachine();
            continue;
        }
        const LimitRule rule = alarm->machine.rule();
        // Each change the sample brings is noted on its own. 83 tenths against a limit of 80 with
        // a hysteresis of 5 gives "value 8.3, limit 8.0, hysteresis 0.5"; a hysteresis of 0 is
        // left out.
        for (const Change& change : alarm->machine.feed(atMs, tenths))
            note(alarm, change,
                 QStringLiteral("value %1, limit %2%3")
                     .arg(TenthsText(change.tenths), TenthsText(rule.limitTenths),
                          rule.hysteresisTenths ? QStringLiteral(", hysteresis %1").arg(TenthsText(rule.hysteresisTenths))
                                                : QString()));
    }
}

void AlarmBook::note(const std::shared_ptr<Alarm>& alarm, const Change& change, const QString& detail)
{
    archive::AlarmRow& row = alarm->row;
    // Leaving Normal starts a new occurrence with an empty row. It gets a new id pointer, not the
    // old one set to 0, because writes still waiting for the last occurrence hold the old one.
    if (change.from == AlarmState::Normal) {
        row = {};
        // Station 0 is stored as no station; resumeFromArchive turns it back into 0.
        row.station = alarm->key.station ? std::optional<int>(alarm->key.station) : std::nullopt;
        row.point = alarm->key.point;
        row.kind = KindWord(alarm->key.kind);
        row.since = UtcOfMs(change.sinceMs);
        alarm->acknowledged = false;
        alarm->id = std::make_shared<qint64>(0);
    }
    // An acknowledged alarm that clears stays acknowledged; the machine knows
    // only whether it was acknowledged before.
    AlarmState to = change.to;
    row.state = StateWord(to);
    row.changedAt = UtcOfMs(change.atMs);
    row.valueTenths = change.tenths;
    row.detail = detail;
    // The row keeps the cleared state, but the alarm itself returns to Normal so that the same key
    // can be raised again.
    alarm->state = to == AlarmState::Cleared ? AlarmState::Normal : to;
    waiting_.push_back({alarm, alarm->id, row, change.from, detail});
}

void AlarmBook::move(const std::shared_ptr<Alarm>& alarm, AlarmState to, qint64 atMs, const QString& detail)
{
    const AlarmState from = alarm->state;
    Change change{from, to, atMs, alarm->row.valueTenths.value_or(0), alarm->row.since.isValid() ? alarm->row.since.toMSecsSinceEpoch() : atMs};
    note(alarm, change, detail);
}

void AlarmBook::raise(const AlarmKey& key, const QString& detail)
{
    const auto alarm = alarmOf(key);
    // A repeat while the alarm is on does nothing, so raising it again adds no entry.
    if (alarm->state == AlarmState::Active || alarm->state == AlarmState::Acknowledged)
        return;
    const qint64 atMs = wallNow_().toMSecsSinceEpoch();
    alarm->row.valueTenths.reset();
    note(alarm, {AlarmState::Normal, AlarmState::Active, atMs, 0, atMs}, detail);
    alarm->row.valueTenths.reset();
    // note took the 0 in Change for a measured value. A raised alarm has none, so it is removed
    // from the row and from the queued copy, which is the one just pushed.
    waiting_.back().row.valueTenths.reset();
}

void AlarmBook::clear(const AlarmKey& key, const QString& detail)
{
    const auto it = alarms_.find(key);
    if (it == alarms_.end())
        return;
    const std::shared_ptr<Alarm>& alarm = it->second;
    if (alarm->state != AlarmState::Active && alarm->state != AlarmState::Acknowledged)
        return;
    const qint64 atMs = wallNow_().toMSecsSinceEpoch();
    note(alarm, {alarm->state, AlarmState::Cleared, atMs, 0, alarm->row.since.toMSecsSinceEpoch()}, detail);
    alarm->row.valueTenths.reset();
    waiting_.back().row.valueTenths.reset();
}

archive::Problem AlarmBook::takeAcknowledgements()
{
    if (!archive_)
        return {};
    const archive::Answer<QVector<archive::AlarmRow>> open = archive_->alarms(archive::AlarmFilter::Active);
    if (!open.ok())
        return open.problem;
    for (const archive::AlarmRow& stored : open.value) {
        if (!stored.acknowledged())
            continue;
        const std::optional<AlarmKind> kind = KindOfWord(stored.kind);
        if (!kind)
            continue;
        const auto it = alarms_.find({stored.station.value_or(0), stored.point, *kind});
        // The ids must agree, or an acknowledgement of an earlier occurrence would land on the
        // present one. One already taken is passed over, so repeated calls do not announce it
        // again.
        if (it == alarms_.end() || *it->second->id != stored.id || it->second->acknowledged)
            continue;
        const std::shared_ptr<Alarm>& alarm = it->second;
        alarm->acknowledged = true;
        alarm->row.ackUser = stored.ackUser;
        alarm->row.ackAt = stored.ackAt;
        alarm->row.ackComment = stored.ackComment;
        alarm->row.state = stored.state;
        alarm->machine.acknowledge(stored.ackAt.toMSecsSinceEpoch());
        if (alarm->state == AlarmState::Active)
            alarm->state = AlarmState::Acknowledged;
        // The archive has the acknowledgement and its audit entry already.
        emit changed(alarm->row, AlarmState::Active);
        // A data gap is a thing that happened, not a condition that may pass:
        // once acknowledged it is over.
        if (*kind == AlarmKind::DataGap)
            clear(alarm->key, QStringLiteral("acknowledged: %1").arg(stored.ackComment));
    }
    return {};
}

archive::Problem AlarmBook::flush()
{
    if (!archive_)
        return {};
    while (!waiting_.empty()) {
        Write& write = waiting_.front();
        archive::AlarmRow row = write.row;
        // The id is read now, not when the change was queued. If an alarm goes on and clears
        // before a flush, its first write carries 0; when the archive answers with 7, the second
        // carries 7.
        row.id = *write.id;
        const AlarmKind kind = *KindOfWord(row.kind);
        archive::AuditEntry entry;
        entry.at = row.changedAt;
        entry.kind = archive::AuditKind::Alarm;
        entry.target = KindText(kind, row.point);
        entry.oldValue = StateWord(write.from);
        entry.newValue = row.state;
        entry.detail = write.detail;
        entry.source = source;
        const archive::Answer<archive::AlarmRow> kept = archive_->keepAlarm(row, entry);
        // The failed write stays at the front, so the next flush begins with it and the order of
        // changes holds.
        if (!kept.ok())
            return kept.problem;
        *write.id = kept.value.id;
        // The alarm may have begun a newer occurrence meanwhile, whose row must not take this
        // older id.
        if (write.alarm->id == write.id)
            write.alarm->row.id = kept.value.id;
        // Copied first, because write refers to the front element, which pop_front destroys.
        const AlarmState from = write.from;
        waiting_.pop_front();
        emit changed(kept.value, from);
    }
    return {};
}

QVector<archive::AlarmRow> AlarmBook::activeAlarms() const
{
    QVector<archive::AlarmRow> rows;
    // Changes not yet flushed show here too, so a row may not have its id from the archive yet.
    for (const auto& [key, alarm] : alarms_)
        if (alarm->state == AlarmState::Active || alarm->state == AlarmState::Acknowledged)
            rows.append(alarm->row);
    return rows;
}

}  // namespace alarms
