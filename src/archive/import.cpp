// The import of another archive's loggers: each one in one transaction,
// merged as downloads are, its serial history taken once, audited.
#include "import.h"

#include "address.h"
#include "import_checks.h"
#include "audit_words.h"
#include "archive.h"
#include "chain_store.h"
#include "logger_clock.h"
#include "logger_locks.h"
#include "merge_core.h"
#include "rows.h"
#include "serial_events.h"
#include "transaction.h"

#include <QDir>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace archive {

// Addresses of different engines never match. Two server addresses match on host (in any letter
// case), port and database alone. Two files are compared by the file system, which sees through
// links, and by their cleaned paths only when it reports an error.
bool SameArchive(const QString& first, const QString& second, const QString& folder)
{
    const Address a = ParseAddress(first, folder);
    const Address b = ParseAddress(second, folder);
    if (a.engine != b.engine)
        return false;
    if (a.engine == Address::Engine::Postgres)
        return a.server.host.compare(b.server.host, Qt::CaseInsensitive) == 0 && a.server.port == b.server.port
               && a.server.database == b.server.database;
    std::error_code error;
    // This overload reports a missing file through the error code instead of throwing; the answer
    // means something only when no error is set.
    const bool same = std::filesystem::equivalent(std::filesystem::path(a.location.toStdString()),
                                                  std::filesystem::path(b.location.toStdString()), error);
    if (!error)
        return same;
    return QDir::cleanPath(a.location) == QDir::cleanPath(b.location);  // one of them is not there (yet)
}

namespace {

// The records of a logger as the audit entries name them.
QString RecordsCode(const Logger& logger)
{
    return logger.site.isEmpty() ? AuditCode("records-of-station", {QString::number(logger.station)})
                                 : AuditCode("records-of-station-at-site", {QString::number(logger.station), logger.site});
}

// Where the records came from and what the source's chain was when it was
// read, for the entries.
QString FromCode(const QString& path, const ChainCheck& chain)
{
    // A chain without a head is told by the path alone. Otherwise the number of links and the head
    // go in as well, and the count of records before the chain only when there are some.
    if (chain.head.isEmpty())
        return AuditCode("import-from-empty-chain", {path});
    const QStringList links{path, QString::number(chain.links), chain.head};
    if (chain.recordsBeforeChain > 0)
        return AuditCode("import-from-chain-before", links + QStringList{QString::number(chain.recordsBeforeChain)});
    return AuditCode("import-from-chain", links);
}

// A serial event as both archives can compare it: its time, place, how it
// came and every position it saw.
QString EventKey(const QVector<SerialSighting>& event)
{
    // The event id and the source text are left out on purpose: each archive numbers its own
    // events, and an imported event gets a new source text, so with either in the key a second
    // import would not know it again. The places go in as they stand in the group, so both
    // archives must list them in the same order. The group must not be empty.
    const SerialSighting& s = event.first();
    QStringList parts{QString::number(s.at.toMSecsSinceEpoch()), QString::number(s.wall), QString::number(s.channel),
                      SerialHowWord(s.how), s.echoed ? QStringLiteral("1") : QStringLiteral("0")};
    for (const SerialSighting& place : event)
        parts << QStringLiteral("%1=%2").arg(place.position).arg(SerialText(place.serial));
    return parts.join(u'|');
}

// Sightings in the order serialHistory gives them, one group per event.
QVector<QVector<SerialSighting>> Events(const QVector<SerialSighting>& sightings)
{
    // A new group starts where the event id changes, so the sightings of one event must stand side
    // by side: ids 7, 7, 8 give a group of two and a group of one. No group is ever empty, which
    // lets EventKey and serials read first() unchecked.
    QVector<QVector<SerialSighting>> events;
    for (const SerialSighting& s : sightings) {
        if (events.isEmpty() || events.last().first().event != s.event)
            events.append(QVector<SerialSighting>());
        events.last().append(s);
    }
    return events;
}

}  // namespace

// One import's work on the target, logger by logger.
class ImportRun {
public:
    // Both archives are kept by reference and must outlive the run. A recordsPerMerge of zero or
    // less becomes 1, so a chunk can always take a record. The source's code is made once, as the
    // entries of all loggers share it.
    ImportRun(Archive& target, const Archive& source, const QString& command, int recordsPerMerge,
              const ChainCheck& sourceChain)
        : target_(target), source_(source), command_(command), perMerge_(std::max(1, recordsPerMerge)),
          fromCode_(FromCode(source.path(), sourceChain))
    {
    }

    ImportedLogger logger(const Logger& from);

private:
    Problem name(const Connection& c, ImportedLogger& done);
    Problem settings(ImportedLogger& done);
    // The logger's records staged merge by merge, to be linked together.
    Problem records(const Connection& c, ImportedLogger& done, qint64 nowMs, std::vector<StagedMerge>& staged);
    Problem serials(const Connection& c, ImportedLogger& done);
    Answer<bool> allThere(const Connection& c, qint64 logger, const records::RecordSet& chunk) const;
    void auditFailure(ImportedLogger& done, qint64 nowMs);
    const QString& path() const { return target_.path_; }

    Archive& target_;
    const Archive& source_;
    QString command_;
    int perMerge_;
    QString fromCode_;
};

// Does the whole of one logger in one transaction, with the audit entry last because it needs the
// counts of the steps before it. The first problem leaves the lambda ahead of the commit, and the
// failure is then audited apart. The steps fill in done as they go, so after a failure its counts
// tell of work that was not kept.
ImportedLogger ImportRun::logger(const Logger& from)
{
    ImportedLogger done;
    done.source = from;
    // One time serves the staged merges, the import entry and, should it come to that, the failure
    // entry.
    const qint64 nowMs = target_.now().toMSecsSinceEpoch();
    const Connection c = target_.connection();
    const Problem stored = [&]() -> Problem {
        WriteTransaction transaction(c);
        if (!transaction.problem().ok())
            return transaction.problem();
        // The logger's lock; the chain's only once its merges are linked.
        if (Problem p = LockLoggers(c, {{from.site, from.station}}); !p.ok())
            return p;
        // The id in the target has to be known first: the name, settings, records and serial
        // events are all stored under it.
        const Answer<qint64> id = LoggerId(c, from.site, from.station);
        if (!id.ok())
            return id.problem;
        done.logger = id.value;
        if (Problem p = name(c, done); !p.ok())
            return p;
        if (Problem p = settings(done); !p.ok())
            return p;
        std::vector<StagedMerge> staged;
        if (Problem p = records(c, done, nowMs, staged); !p.ok())
            return p;
        // Linked in the order they were staged, and before the import entry is stored, so that the
        // entry follows the merges it counts.
        for (const StagedMerge& merge : staged)
            if (const MergeResult linked = target_.linkMerge(c, merge); !linked.ok())
                return linked.problem;
        if (Problem p = serials(c, done); !p.ok())
            return p;

        AuditEntry entry;
        entry.at = QDateTime::fromMSecsSinceEpoch(nowMs);
        entry.station = from.station;
        entry.kind = AuditKind::Import;
        entry.target = RecordsCode(from);
        entry.newValue = AuditCode("import-counts", {QString::number(done.read), QString::number(done.added),
                                                     QString::number(done.present)});
        QStringList detail{fromCode_, AuditCode("import-merges", {QString::number(done.merges)})};
        if (done.named)
            detail << AuditCode("import-name-taken", {from.name});
        detail << AuditCode("import-settings-taken", {QString::number(done.settings)})
               << AuditCode("import-serials-taken", {QString::number(done.serialEvents), QString::number(done.serialsThere)});
        entry.detail = AuditCodes(detail);
        entry.source = command_;
        if (const Answer<AuditEntry> audited = target_.storeAudit(c, entry, from.site); !audited.ok())
            return audited.problem;
        // The commit's own problem is returned too, so a commit that fails is handled like any
        // other failed step.
        return transaction.commit();
    }();
    if (!stored.ok()) {
        // Nothing of it stayed: only what was read before it stopped counts.
        ImportedLogger failed;
        // Starting from a fresh ImportedLogger sets the target id, the name flag and the other
        // counts back to nothing. The source stays because auditFailure names the logger by it,
        // and the read count because the failure entry tells how far reading came.
        failed.source = from;
        failed.read = done.read;
        failed.problem = stored;
        done = failed;
        auditFailure(done, nowMs);
    }
    return done;
}

// Gives the logger the source's name only where the target has none. The condition is part of the
// UPDATE, so no separate read is needed: one changed row means the name was taken, none that the
// target's own stayed. A source name of nothing but blanks counts as no name.
Problem ImportRun::name(const Connection& c, ImportedLogger& done)
{
    const QString name = done.source.name.trimmed();
    if (name.isEmpty())
        return {};
    QSqlQuery update(c.db);
    if (Problem p = Prepare(update, c,
                            QStringLiteral("UPDATE loggers SET name = ? WHERE id = ? AND (name IS NULL OR name = '')"));
        !p.ok())
        return p;
    update.addBindValue(name);
    update.addBindValue(done.logger);
    if (Problem p = Exec(update, c); !p.ok())
        return p;
    done.named = update.numRowsAffected() == 1;
    return {};
}

// Takes settings point by point: when the target has points 1 and 2 and the source 2 and 3, only
// point 3 is stored and the count is 1.
Problem ImportRun::settings(ImportedLogger& done)
{
    const Answer<QVector<PointSetting>> theirs = source_.pointSettings(done.source.id);
    if (!theirs.ok())
        return theirs.problem;
    // The same logger has its own id in each archive: done.source.id in the source, done.logger in
    // the target.
    const Answer<QVector<PointSetting>> ours = target_.pointSettings(done.logger);
    if (!ours.ok())
        return ours.problem;
    QSet<int> ownPoints;
    for (const PointSetting& s : ours.value)
        ownPoints.insert(s.point);
    for (const PointSetting& s : theirs.value) {
        if (ownPoints.contains(s.point))
            continue;  // the target's own setting stays
        if (Problem p = target_.storePointSetting(target_.connection(), done.logger, s, QStringLiteral("import")); !p.ok())
            return p;
        ++done.settings;
    }
    return {};
}

// Cuts the source's records into chunks, a new one when the point count changes or the chunk is
// full. With three records to a merge, records of 4, 4, 4, 4 and 8 points make chunks of three,
// one and one. Nothing is linked here; the caller does that with what is in staged.
Problem ImportRun::records(const Connection& c, ImportedLogger& done, qint64 nowMs, std::vector<StagedMerge>& staged)
{
    records::RecordSet chunk;
    // The cast keeps only the low byte; Import::run has by then refused a source with a station
    // outside 1..255, so nothing is lost.
    chunk.station = quint8(done.source.station);
    chunk.records.reserve(perMerge_);
    // The callbacks can only answer true or false, so the reason for a stop is kept here.
    Problem failure;
    // True means that the chunk is dealt with and empty again, false that failure holds the
    // reason. An empty chunk is no error.
    const auto merge = [&]() {
        if (chunk.records.isEmpty())
            return true;
        failure = CheckSet(chunk, path());
        if (!failure.ok())
            return false;
        // Records all there already (a second import) make no merge: the log
        // and the trail keep what came in, the import's entry the counts.
        const Answer<bool> there = allThere(c, done.logger, chunk);
        if (!there.ok()) {
            failure = there.problem;
            return false;
        }
        if (there.value) {
            done.present += chunk.records.size();
            chunk.records.clear();
            return true;
        }
        staged.push_back(target_.stageMerge(c, {chunk, done.source.site, command_, {}, 0, nowMs}));
        // This reference points into staged and holds only until the next push_back.
        const MergeResult& merged = staged.back().result;
        if (!merged.ok()) {
            failure = merged.problem;
            return false;
        }
        done.added += merged.added;
        done.present += merged.present;
        ++done.merges;
        chunk.records.clear();
        return true;
    };
    const Problem scanned = source_.scan({done.source.id, {}, {}, {}}, [&](const StoredRecord& stored) {
        ++done.read;
        // One merge holds one point count, as one download does.
        if (!chunk.records.isEmpty() && stored.pointCount != chunk.pointCount && !merge())
            return false;
        // Must come after the check above: by now either the chunk is empty or the count is the
        // same, so a chunk never mixes point counts.
        chunk.pointCount = stored.pointCount;
        records::Record record;
        record.time = ClockTime(stored.stamp);
        record.words = QVector<qint16>(stored.values.begin(), stored.values.end());
        chunk.records.append(std::move(record));
        // The scan goes on while the chunk has room, or once a full chunk has been merged.
        return chunk.records.size() < perMerge_ || merge();
    });
    // When merge stopped the scan, its reason goes before whatever the scan itself reports.
    if (!failure.ok())
        return failure;
    if (!scanned.ok())
        return scanned;
    // The last chunk may be short of the limit and is still waiting. The answer can be ignored,
    // since failure tells the same.
    merge();
    return failure;
}

// Whether the target holds a record of every stamp of the chunk (in time order).
Answer<bool> ImportRun::allThere(const Connection& c, qint64 logger, const records::RecordSet& chunk) const
{
    QSqlQuery query(c.db);
    // The chunk must hold a record and be in time order, because its two ends bound the query.
    // Only stamps are compared, so a record with the same stamp but other values counts as there.
    const qint64 first = ClockSeconds(chunk.records.first().time);
    const qint64 last = ClockSeconds(chunk.records.last().time);
    if (Problem p = Select(query, c,
                           QStringLiteral("SELECT stamp FROM records WHERE logger = ? AND stamp >= ? AND stamp <= ?"),
                           {logger, first, last});
        !p.ok())
        return {false, p};
    QSet<qint64> there;
    while (query.next())
        there.insert(query.value(0).toLongLong());
    // For a chunk with stamps 10, 20 and 30, a target with 10, 20, 25 and 30 gives true; without
    // 20 it gives false, and the whole chunk is then staged, with the records already present.
    for (const records::Record& record : chunk.records)
        if (!there.contains(ClockSeconds(record.time)))
            return {false, {}};
    return {true, {}};
}

// Stores the source's events whose key the target does not have yet. Both histories are read
// before the first event is stored.
Problem ImportRun::serials(const Connection& c, ImportedLogger& done)
{
    const Answer<QVector<SerialSighting>> theirs = source_.serialHistory({done.source.id, 0, 0, {}, {}});
    if (!theirs.ok())
        return theirs.problem;
    const Answer<QVector<SerialSighting>> ours = target_.serialHistory({done.logger, 0, 0, {}, {}});
    if (!ours.ok())
        return ours.problem;
    QSet<QString> there;
    for (const QVector<SerialSighting>& event : Events(ours.value))
        there.insert(EventKey(event));
    for (const QVector<SerialSighting>& event : Events(theirs.value)) {
        const QString key = EventKey(event);
        if (there.contains(key)) {
            ++done.serialsThere;
            continue;
        }
        // What belongs to the event as a whole is taken from its first sighting; position and
        // serial come from each one.
        const SerialSighting& s = event.first();
        SerialsContent content;
        content.atMs = s.at.toMSecsSinceEpoch();
        content.wall = s.wall;
        content.logger = done.logger;
        content.site = done.source.site;
        content.station = done.source.station;
        content.channel = s.channel;
        content.how = SerialHowWord(s.how);
        content.echoed = s.echoed;
        // The source's audit entry of a write stays there; the text names it.
        // One pass of arg(): a server's address may hold "%2F".
        content.source = QStringLiteral("imported from %1 (its serial event %2)").arg(source_.path(), QString::number(s.event));
        QVector<SerialPlace> places;
        for (const SerialSighting& place : event)
            places.append({place.position, place.serial});
        if (const Answer<qint64> stored = StoreSerialEvent(c, content, places); !stored.ok())
            return stored.problem;
        // With its key added, an equal event later in the source counts as there already and is
        // not stored twice.
        there.insert(key);
        ++done.serialEvents;
    }
    return {};
}

// A failed import is audited in a transaction of its own, under the logger
// when the target knew it already (so that the failure adds no logger).
void ImportRun::auditFailure(ImportedLogger& done, qint64 nowMs)
{
    const Connection c = target_.connection();
    const Problem stored = [&]() -> Problem {
        WriteTransaction transaction(c);
        if (!transaction.problem().ok())
            return transaction.problem();
        // Asks with a plain SELECT instead of LoggerId, so that the logger is looked up and not
        // added.
        QSqlQuery known(c.db);
        if (Problem p = Select(known, c, QStringLiteral("SELECT 1 FROM loggers WHERE site = ? AND station = ?"),
                               {NotNull(done.source.site), done.source.station});
            !p.ok())
            return p;
        AuditEntry entry;
        entry.at = QDateTime::fromMSecsSinceEpoch(nowMs);
        // For a logger the target does not know, the station field is left unset; the entry's
        // target text still names the station.
        if (known.next())
            entry.station = done.source.station;
        // Ends the SELECT before storeAudit writes over the same connection.
        known.finish();
        entry.kind = AuditKind::Import;
        entry.outcome = AuditOutcome::Failed;
        entry.target = RecordsCode(done.source);
        entry.newValue = AuditCode("nothing-imported");
        // The reason cut short, never the code: a cut code would be no code.
        entry.detail = AuditCodes({fromCode_, AuditCode("import-stopped", {done.problem.message().left(3000),
                                                                          QString::number(done.read)})});
        entry.source = command_;
        if (const Answer<AuditEntry> audited = target_.storeAudit(c, entry, done.source.site); !audited.ok())
            return audited.problem;
        return transaction.commit();
    }();
    // Kept beside done.problem and not in place of it, so the caller still sees why the import
    // failed when the audit fails as well.
    done.auditProblem = stored;
}

// A chain that could not be checked ends here with a problem; one that was checked and found
// broken is left to the overload below.
ImportResult Import::run(Archive& target, const Archive& source, const QString& command, int recordsPerMerge)
{
    const Answer<ChainCheck> chain = source.verifyChain();
    if (!chain.ok()) {
        ImportResult result;
        result.problem = chain.problem;
        return result;
    }
    return run(target, source, chain.value, command, recordsPerMerge);
}

ImportResult Import::run(Archive& target, const Archive& source, const ChainCheck& sourceChain, const QString& command,
                         int recordsPerMerge)
{
    ImportResult result;
    result.sourceChain = sourceChain;
    // No problem is set here: result.ok() is false because of the chain itself, and the caller
    // finds the reason in sourceChain.
    if (!result.sourceChain.intact())
        return result;  // records whose trail does not hold are not brought under this one's
    // Rows no download could make are not taken as if one had: nothing is.
    const Answer<SourceFaults> faults = SourceCheck::run(source);
    if (!faults.ok()) {
        result.problem = faults.problem;
        return result;
    }
    if (!faults.value.clean()) {
        result.sourceFaults = faults.value;
        result.problem = {Problem::Kind::BadInput, source.path(), faults.value.text()};
        return result;
    }
    const Answer<QVector<Logger>> loggers = source.loggers();
    if (!loggers.ok()) {
        result.problem = loggers.problem;
        return result;
    }
    ImportRun run(target, source, command, recordsPerMerge, result.sourceChain);
    // A logger that fails does not stop the ones after it. Its problem is in its own
    // ImportedLogger, so result.ok() can be true while single loggers failed, and a caller has to
    // look at each.
    for (const Logger& logger : loggers.value)
        result.loggers.append(run.logger(logger));
    return result;
}

}  // namespace archive
