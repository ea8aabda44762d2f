#include "chain_checker.h"

#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include <malloc.h>

namespace monitor {

ChainChecker::Result CheckChainOf(const QString& address, const archive::Options& options)
{
    // Read as it lies: a check never migrates the archive or sets a file aside.
    const archive::Opening opening = archive::Archive::openSource(address, options);
    if (!opening.archive) {
        ChainChecker::Result failed;
        failed.problem = opening.problem;
        return failed;
    }
    return opening.archive->verifyChain();
}

ChainChecker::ChainChecker(Runner runner, QObject* parent) : QObject(parent), runner_(std::move(runner))
{
    if (runner_)
        return;
    pool_ = std::make_unique<QThreadPool>();
    pool_->setMaxThreadCount(1);
    QThreadPool* pool = pool_.get();
    runner_ = [this, pool](Job job, Done done) {
        pool->start([this, job = std::move(job), done = std::move(done)] {
            Result result = job();
            // The check reads the whole chain once a day: what it took goes
            // back to the system, or the service would hold a day's peak.
            malloc_trim(0);
            // Queued to the checker's thread: dropped with the checker, never run on this one.
            QMetaObject::invokeMethod(
                this, [done, result = std::move(result)] { done(result); }, Qt::QueuedConnection);
        });
    };
}

ChainChecker::~ChainChecker()
{
    if (pool_)
        pool_->waitForDone();
}

bool ChainChecker::check(const QString& address, const archive::Options& options)
{
    if (running_)
        return false;
    running_ = true;
    runner_([address, options] { return CheckChainOf(address, options); },
            [checker = QPointer<ChainChecker>(this)](const Result& result) {
                if (!checker)
                    return;
                checker->running_ = false;
                emit checker->checked(result);
            });
    return true;
}

}  // namespace monitor
