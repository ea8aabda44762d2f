#pragma once
#include "archive/problem.h"

#include <QSet>
#include <QString>
#include <utility>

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

// Each problem is told once per kind and archive: a full disk is not told
// again on every decoding, a locked archive that is later full is.
class ToldOnce {
public:
    // True the first time a problem of this kind and path comes; never for no problem.
    bool first(const archive::Problem& problem);

private:
    QSet<std::pair<int, QString>> told_;
};

}  // namespace analysis_page
