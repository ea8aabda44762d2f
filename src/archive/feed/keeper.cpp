/*
 * Each exchange on a watched link either becomes an audit entry, when WriteOf sees a write in it,
 * or only feeds last_, the memory from which a later write takes its old value. Serial table reads
 * and tried serial writes come in through slots of their own. All paths end in stored(), which
 * emits kept() and passes on notices.
 */
#include "keeper.h"

#include "sensor_notes.h"
#include "wire_writes.h"

#include <QtDebug>

namespace archive_feed {

Keeper::Keeper(archive::Destination& into, QObject* parent) : QObject(parent), into_(into) {}

Keeper::~Keeper() = default;

void Keeper::setOldValueReadFirst(bool readFirst)
{
    readFirst_ = readFirst;
    // Both flags must move together: a failed read then leaves no value behind, and exchanged()
    // writes "unknown" instead of an older reading.
    last_.setForgetFailedReads(readFirst);
}

void Keeper::watch(bus::Link& link) { connect(&link, &bus::Link::exchanged, this, &Keeper::exchanged); }

void Keeper::exchanged(const bus::Exchange& exchange)
{
    const std::optional<WireWrite> write = WriteOf(exchange);
    if (!write) {
        last_.note(exchange);
        return;
    }
    archive::AuditEntry entry;
    entry.at = exchange.time;
    entry.station = write->station;
    entry.kind = write->kind;
    entry.target = write->target;
    if (write->readFrom) {
        if (const auto last = last_.at(*write->readFrom)) {
            entry.oldValue = ShownValue(last->value, write->bcd);
            entry.oldValueReadAt = last->at;
        } else if (readFirst_) {
            entry.oldValue = QStringLiteral("unknown");
        }
    }
    entry.newValue = write->newValue;
    entry.outcome = OutcomeOf(exchange, write->kind);
    entry.detail = ExchangeDetail(exchange);
    entry.source = source_;
    // Noted only after the lookup above: a confirmed single-register write replaces the remembered
    // value, so noting it earlier would show the new value as the old one.
    last_.note(exchange);
    const bool withSerial = write->captured && entry.outcome == archive::AuditOutcome::Confirmed;
    stored(withSerial ? into_.noteSerialWrite(*write->captured, entry) : into_.audit(entry));
}

void Keeper::stored(const archive::Destination::Kept& result)
{
    if (result.ok())
        emit kept();
    if (!result.tell)
        return;
    if (tell_)
        tell_(*result.tell);
    else
        qWarning().noquote() << result.tell->message();
}

void Keeper::tableRead(const sensors::SerialTable& table) { stored(into_.noteSerialTable(TableReadOf(table, source_))); }

void Keeper::serialWriteTried(const sensors::SerialWriteTried& tried)
{
    const archive::AuditEntry entry = SerialWriteEntryOf(tried, source_);
    stored(WentOut(tried) ? into_.noteSerialWrite(SerialWriteNoteOf(tried, source_), entry) : into_.audit(entry));
}

}  // namespace archive_feed
