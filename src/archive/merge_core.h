#pragma once
// The merge of one download inside a write transaction the caller holds:
// what Archive::merge and the delivery of queued downloads share.
#include "dialect.h"
#include "entries.h"

#include "records/record_set.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace archive {

struct MergeInput {
    const records::RecordSet& set;
    QString site;
    QString command;
    QString batch;     // the key of a download sent from an outbox; empty for a direct merge
    int skipped = 0;   // records of the download left out before it came here (stamps that were no date)
    qint64 nowMs = 0;  // the merge log's time
};

// The statements of a merge, made by the caller before its transaction: they
// outlive its rollback, so that a server is never asked to free a statement
// inside a transaction that a failure has aborted.
struct MergeQueries {
    explicit MergeQueries(const QSqlDatabase& db) : addLogger(db), findLogger(db), insert(db), log(db) {}
    QSqlQuery addLogger, findLogger, insert, log;
};

// A download refused before anything is written (a point count or record
// longer than the archive holds); BadInput.
Problem CheckSet(const records::RecordSet& set, const QString& path);

// Adds the logger when new, the records not there yet (in time order, so
// that writers of overlapping downloads wait for each other in one order and
// never in a circle) and the merge log's row. Nothing is committed; with a
// problem the caller rolls back.
MergeResult MergeRecords(MergeQueries& queries, const Dialect& dialect, const QString& path, const MergeInput& input);

}  // namespace archive
