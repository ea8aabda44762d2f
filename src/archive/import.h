#pragma once
#include "chain.h"
#include "entries.h"
#include "import_checks.h"
#include "problem.h"

#include <QString>
#include <QVector>

namespace archive {

class Archive;

// Whether two addresses (address.h) name the same archive: one file, however
// its path is written or linked, or one database of one server.
bool SameArchive(const QString& first, const QString& second, const QString& folder);

// What the import of one logger did. With a problem, nothing of the logger
// was stored (its failure is audited when the target could take that).
struct ImportedLogger {
    Logger source;         // as the source keeps it (its id there)
    qint64 logger = 0;     // its id in the target; 0 when it did not come in
    qint64 read = 0;       // records read from the source
    qint64 added = 0;      // records new to the target
    qint64 present = 0;    // records the target had already
    int merges = 0;        // the merges they came in by (a bounded number of records each)
    bool named = false;    // the target had no name for it and took the source's
    int settings = 0;      // point settings taken (the target had none for those points)
    int serialEvents = 0;  // serial table reads and writes taken
    int serialsThere = 0;  // serial events the target had already
    Problem problem;
    Problem auditProblem;  // why the failure could not be audited, when it could not
    bool ok() const { return problem.ok(); }
};

// What an import did: the source's chain as it was checked, then each logger.
// With `problem` set or the source's chain broken, nothing was imported.
struct ImportResult {
    ChainCheck sourceChain;
    SourceFaults sourceFaults;  // what no download could make; then nothing was imported (BadInput)
    QVector<ImportedLogger> loggers;
    Problem problem;
    bool ok() const { return problem.ok() && sourceChain.intact(); }
};

// The loggers of another archive brought into this one, each in one
// transaction: its identity (site and station) kept, its name and point
// settings taken only where the target has none, its records merged as a
// download is (so a second import adds nothing), its sensor serial history
// taken event by event (likewise once), and one audit entry of kind Import
// with the counts, linked into the hash chain. The source's records are
// streamed, at most `recordsPerMerge` in memory; the source is only read
// (open it with Archive::openSource). A source whose own chain does not
// match is not imported from, nor one holding rows no download could make
// (SourceCheck).
class Import {
public:
    static constexpr int kRecordsPerMerge = 20000;
    // Checks the source's chain, then imports.
    static ImportResult run(Archive& target, const Archive& source, const QString& command,
                            int recordsPerMerge = kRecordsPerMerge);
    // With the source's chain as verifyChain found it just before (so that a
    // source not to be imported from is known before the target is opened).
    static ImportResult run(Archive& target, const Archive& source, const ChainCheck& sourceChain,
                            const QString& command, int recordsPerMerge = kRecordsPerMerge);
};

}  // namespace archive
