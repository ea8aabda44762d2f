#pragma once
#include "archive/destination.h"
#include "archive/problem.h"

#include <QString>

namespace analysis_page {

// The operator's sentence for an archive problem: the archive's path, the
// reason, that the download, the decoding and the files go on without it,
// and the database's own words. With setAside, the unreadable file was
// renamed to it and a new archive started.
QString ArchiveProblemText(const archive::Problem& problem, const QString& setAside = {});

// A server archive that could not take a download: the records wait in the
// outbox (the local archive file) with `waiting` downloads in all.
QString ArchiveQueuedText(const archive::Problem& problem, const QString& outbox, int waiting);

// The same for something the operator asked of the archive on the analysis
// page (a name, a point's setting, reading a range): what was not done, the
// path and the reason. Told every time, since the operator just asked.
QString ArchiveRefusalText(const archive::Problem& problem, const QString& notDone);

// An audit entry or serial event the archive could not keep: the archive's
// path, the reason, and that the writes and reads of the loggers go on.
QString AuditProblemText(const archive::Problem& problem);

// A server archive that could not take an audit entry: it waits in the
// outbox (the local archive file) with `waiting` entries in all.
QString AuditQueuedText(const archive::Problem& problem, const QString& outbox, int waiting);

// What the archive's destination says the operator is to hear, in one of the
// sentences above.
QString NoticeText(const archive::Notice& notice);

}  // namespace analysis_page
