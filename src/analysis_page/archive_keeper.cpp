/*
 * Passes opening and merging on to the archive destination and hands each notice it returns to the
 * operator callback as text. Failures come back as results, and listeners hear only of merges that
 * succeeded.
 */
#include "archive_keeper.h"

#include "archive_sentences.h"

namespace analysis_page {

ArchiveKeeper::ArchiveKeeper(QString address, QString outboxPath, archive::Options options, Tell tell, QObject* parent)
    : QObject(parent), destination_(std::move(address), std::move(outboxPath), std::move(options)), tell_(std::move(tell))
{
}

ArchiveKeeper::~ArchiveKeeper() = default;

archive::Archive* ArchiveKeeper::archive()
{
    const archive::Destination::Reached reached = destination_.reach();
    // Set on each attempt, so a successful opening clears the reason left by an earlier failure.
    openingProblem_ = reached.archive ? archive::Problem{} : reached.problem;
    tell(reached.tell);
    return reached.archive;
}

archive::MergeResult ArchiveKeeper::merge(const records::RecordSet& set, const QString& command)
{
    const archive::Destination::Merged done = destination_.merge(set, command);
    tell(done.tell);
    if (done.result.ok())
        emit merged(done.result);
    return done.result;
}

void ArchiveKeeper::tell(const std::optional<archive::Notice>& notice)
{
    // Calling an empty std::function throws, so a keeper built without a callback stays silent.
    if (notice && tell_)
        tell_(NoticeText(*notice));
}

}  // namespace analysis_page
