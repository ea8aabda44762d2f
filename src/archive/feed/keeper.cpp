#include "keeper.h"

#include "sensor_notes.h"
#include "wire_writes.h"

#include <QtDebug>

namespace archive_feed {

Keeper::Keeper(QString address, archive::Options options, QObject* parent)
    : QObject(parent), address_(std::move(address)), options_(std::move(options))
{
}

Keeper::~Keeper() = default;

void Keeper::watch(bus::Link& link) { connect(&link, &bus::Link::exchanged, this, &Keeper::exchanged); }

archive::Archive* Keeper::archive()
{
    if (archive_)
        return archive_.get();
    // Tried again at each thing to keep: a locked archive may open a moment later.
    archive::Opening opening = archive::Archive::open(address_, options_);
    if (!opening.problem.ok())
        tell(opening.problem);
    archive_ = std::move(opening.archive);
    return archive_.get();
}

void Keeper::tell(const archive::Problem& problem)
{
    const QString key = QStringLiteral("%1|%2").arg(int(problem.kind)).arg(problem.path);
    if (told_.contains(key))
        return;
    told_.insert(key);
    const QString message = problem.message();
    if (log_)
        log_(message);
    else
        qWarning().noquote() << message;
}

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
        }
    }
    entry.newValue = write->newValue;
    entry.outcome = OutcomeOf(exchange, write->kind);
    entry.detail = ExchangeDetail(exchange);
    entry.source = source_;
    last_.note(exchange);
    archive::Archive* a = archive();
    if (!a)
        return;
    stored(write->captured && entry.outcome == archive::AuditOutcome::Confirmed
               ? a->noteSerialWrite(*write->captured, entry).problem
               : a->audit(entry).problem);
}

void Keeper::stored(const archive::Problem& problem)
{
    if (problem.ok())
        emit kept();
    else
        tell(problem);
}

void Keeper::merge(const records::RecordSet& set, const QString& command)
{
    if (archive::Archive* a = archive())
        if (const archive::MergeResult merged = a->merge(set, command); !merged.ok())
            tell(merged.problem);
}

void Keeper::tableRead(const sensors::SerialTable& table)
{
    if (archive::Archive* a = archive())
        stored(a->noteSerialTable(TableReadOf(table, source_)).problem);
}

void Keeper::serialWriteTried(const sensors::SerialWriteTried& tried)
{
    archive::Archive* a = archive();
    if (!a)
        return;
    const archive::AuditEntry entry = SerialWriteEntryOf(tried, source_);
    stored(WentOut(tried) ? a->noteSerialWrite(SerialWriteNoteOf(tried, source_), entry).problem
                          : a->audit(entry).problem);
}

}  // namespace archive_feed
