#pragma once
// What Archive::merge and the delivery of queued downloads share: one
// download merged inside a write transaction the caller holds
// (Archive::mergeWithin), and the check of a download before anything is written.
#include "problem.h"

#include "records/record_set.h"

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

// A download refused before anything is written (a point count or record
// longer than the archive holds); BadInput.
Problem CheckSet(const records::RecordSet& set, const QString& path);

}  // namespace archive
