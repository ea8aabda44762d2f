#include "schema_steps.h"

namespace archive {

// A queued download: its key on the server (a random UUID, so that a
// download sent twice is taken once), its logger and point count, the
// records with a date in the order they came, and how many had none.
QStringList OutboxStep()
{
    return {
        QStringLiteral("CREATE TABLE outbox ("
                       " id {id},"
                       " batch TEXT NOT NULL UNIQUE,"
                       " queued_at_ms BIGINT NOT NULL,"
                       " site TEXT NOT NULL,"
                       " station SMALLINT NOT NULL,"
                       " point_count SMALLINT NOT NULL,"
                       " skipped INTEGER NOT NULL,"
                       " command TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE outbox_records ("
                       " outbox BIGINT NOT NULL REFERENCES outbox (id),"
                       " seq INTEGER NOT NULL,"
                       " stamp BIGINT NOT NULL,"
                       " tenths {bytes} NOT NULL,"
                       " PRIMARY KEY (outbox, seq)){keyed}"),
        QStringLiteral("ALTER TABLE merges ADD COLUMN batch TEXT"),
        QStringLiteral("CREATE UNIQUE INDEX merges_by_batch ON merges (batch)"),
    };
}

// Audit entries and serial events waiting for a server, each under a key
// of its own (a random UUID) and kept whole as one JSON object (outbox.h);
// and, in every archive, the keys of the entries it took, so that one sent
// twice is taken once.
QStringList OutboxEntriesStep()
{
    return {
        QStringLiteral("CREATE TABLE outbox_entries ("
                       " id {id},"
                       " entry_key TEXT NOT NULL UNIQUE,"
                       " queued_at_ms BIGINT NOT NULL,"
                       " site TEXT NOT NULL,"
                       " what TEXT NOT NULL,"
                       " body TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE taken_entries ("
                       " entry_key TEXT PRIMARY KEY,"
                       " entry_kind TEXT NOT NULL,"
                       " entry_id BIGINT NOT NULL,"
                       " taken_at_ms BIGINT NOT NULL)"),
    };
}

}  // namespace archive
