#include "archive_keeper.h"

#include "archive/address.h"

namespace analysis_page {

ArchiveKeeper::ArchiveKeeper(QString address, Tell tell, QObject* parent)
    : QObject(parent), address_(std::move(address)), tell_(std::move(tell))
{
}

ArchiveKeeper::~ArchiveKeeper() = default;

archive::Archive* ArchiveKeeper::archive()
{
    if (archive::IsServerAddress(address_)) {
        if (!server_)
            server_ = std::make_unique<archive::Destination>(address_, outboxPath, options);
        archive::Archive* reached = server_->archive();
        openingProblem_ = reached ? archive::Problem{} : server_->connectProblem();
        tellOnce(openingProblem_);
        return reached;
    }
    if (archive_)
        return archive_.get();
    archive::Opening opening = archive::Archive::open(address_, options);
    tellOnce(opening.problem, opening.setAside);
    archive_ = std::move(opening.archive);
    openingProblem_ = archive_ ? archive::Problem{} : opening.problem;
    return archive_.get();
}

archive::MergeResult ArchiveKeeper::merge(const records::RecordSet& set, const QString& command)
{
    if (archive::IsServerAddress(address_)) {
        // Queued first, then sent: a server that is away costs no record,
        // and the operator is told once for the outage.
        if (!server_)
            server_ = std::make_unique<archive::Destination>(address_, outboxPath, options);
        const archive::Destination::Merged sent = server_->merge(set, command);
        if (sent.queued) {
            if (sent.tell && tell_)
                tell_(ArchiveQueuedText(sent.result.problem, sent.outbox, sent.sync.waiting));
        } else if (!sent.result.ok()) {
            tellOnce(sent.result.problem);
        } else {
            emit merged(sent.result);
        }
        return sent.result;
    }
    archive::Archive* store = archive();
    if (!store) {
        archive::MergeResult refused;
        refused.problem = openingProblem_;
        return refused;
    }
    archive::MergeResult result = store->merge(set, command);
    if (!result.ok()) {
        tellOnce(result.problem);
        // A file that turned unreadable under the connection is set aside at
        // the next opening.
        if (result.problem.kind == archive::Problem::Kind::Unreadable)
            archive_.reset();
        return result;
    }
    emit merged(result);
    return result;
}

void ArchiveKeeper::tellOnce(const archive::Problem& problem, const QString& setAside)
{
    if (told_.first(problem) && tell_)
        tell_(ArchiveProblemText(problem, setAside));
}

}  // namespace analysis_page
