#include "keeper.h"

#include "sensor_notes.h"
#include "wire_writes.h"

#include "archive/address.h"

#include <QtDebug>

namespace archive_feed {

Keeper::Keeper(QString address, archive::Options options, QString outboxPath, QObject* parent)
    : QObject(parent), address_(std::move(address)), options_(std::move(options)), outboxPath_(std::move(outboxPath))
{
}

Keeper::~Keeper() = default;

void Keeper::setOldValueReadFirst(bool readFirst)
{
    readFirst_ = readFirst;
    last_.setForgetFailedReads(readFirst);
}

void Keeper::watch(bus::Link& link) { connect(&link, &bus::Link::exchanged, this, &Keeper::exchanged); }

archive::Destination* Keeper::server()
{
    if (!server_ && !outboxPath_.isEmpty() && archive::IsServerAddress(address_))
        server_ = std::make_unique<archive::Destination>(address_, outboxPath_, options_);
    return server_.get();
}

archive::Archive* Keeper::archive()
{
    if (archive::Destination* to = server()) {
        archive::Archive* reached = to->archive();
        if (!reached)
            tell(to->connectProblem());
        return reached;
    }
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
    say(problem.message());
}

void Keeper::say(const QString& message)
{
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
        } else if (readFirst_) {
            entry.oldValue = QStringLiteral("unknown");
        }
    }
    entry.newValue = write->newValue;
    entry.outcome = OutcomeOf(exchange, write->kind);
    entry.detail = ExchangeDetail(exchange);
    entry.source = source_;
    last_.note(exchange);
    const bool withSerial = write->captured && entry.outcome == archive::AuditOutcome::Confirmed;
    if (archive::Destination* to = server()) {
        stored(withSerial ? to->noteSerialWrite(*write->captured, entry) : to->audit(entry));
        return;
    }
    archive::Archive* a = archive();
    if (!a)
        return;
    stored(withSerial ? a->noteSerialWrite(*write->captured, entry).problem : a->audit(entry).problem);
}

void Keeper::stored(const archive::Destination::Kept& result)
{
    if (result.ok()) {
        emit kept();
        return;
    }
    if (!result.queued)
        tell(result.problem);
    else if (result.tell)
        say(result.message());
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
    if (archive::Destination* to = server()) {
        const archive::Destination::Merged merged = to->merge(set, command);
        if (merged.queued && merged.tell)
            say(merged.message());
        else if (!merged.queued && !merged.result.ok())
            tell(merged.result.problem);
        return;
    }
    if (archive::Archive* a = archive())
        if (const archive::MergeResult merged = a->merge(set, command); !merged.ok())
            tell(merged.problem);
}

void Keeper::tableRead(const sensors::SerialTable& table)
{
    if (archive::Destination* to = server()) {
        stored(to->noteSerialTable(TableReadOf(table, source_)));
        return;
    }
    if (archive::Archive* a = archive())
        stored(a->noteSerialTable(TableReadOf(table, source_)).problem);
}

void Keeper::serialWriteTried(const sensors::SerialWriteTried& tried)
{
    const archive::AuditEntry entry = SerialWriteEntryOf(tried, source_);
    if (archive::Destination* to = server()) {
        stored(WentOut(tried) ? to->noteSerialWrite(SerialWriteNoteOf(tried, source_), entry) : to->audit(entry));
        return;
    }
    archive::Archive* a = archive();
    if (!a)
        return;
    stored(WentOut(tried) ? a->noteSerialWrite(SerialWriteNoteOf(tried, source_), entry).problem
                          : a->audit(entry).problem);
}

}  // namespace archive_feed
