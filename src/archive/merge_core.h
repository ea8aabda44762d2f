#pragma once
// What Archive::merge and the delivery of queued downloads share: one
// download merged inside a write transaction the caller holds
// (Archive::mergeWithin), and the check of a download before anything is written.
#include "audit.h"
#include "entries.h"
#include "problem.h"

#include "records/record_set.h"

#include <QByteArray>
#include <QString>

namespace archive {

struct MergeInput {
    const records::RecordSet& set;
    QString site;
    QString command;
    QString batch;     // the key of a download sent from an outbox; empty for a direct merge
    int skipped = 0;   // records of the download left out before it came here (stamps that were no date)
    qint64 nowMs = 0;  // the merge log's time
};

// A record a merge adds, as it is stored.
struct NewRecord {
    qint64 stamp;
    QByteArray valueWords;  // PackValues of its words
};

// A download staged inside the caller's write transaction: its merge row and
// its new records written, under the logger's lock; its link and audit entry
// still to come (Archive::linkMerge), so that the chain's lock is taken only
// to append them.
struct StagedMerge {
    MergeResult result;
    qint64 id = 0;      // the merge row
    QByteArray form;    // what its link covers: the merge and its records
    AuditEntry entry;   // its audit entry
    QString site;       // the logger's, under which it is audited
};

// A download refused before anything is written (a point count or record
// longer than the archive holds); BadInput.
Problem CheckSet(const records::RecordSet& set, const QString& path);

}  // namespace archive
