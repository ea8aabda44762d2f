/*
 * Runs an archive's hash chain check on a worker thread and words its outcome for a label and a
 * tooltip. check() notes what to check and start() hands CheckChainAt to the runner. The result
 * returns through finished(), which publishes it with show() or starts over if another check was
 * asked for meanwhile. running_ and again_ have no lock, so check() and finished() must run on the
 * watch's own thread.
 */
#include "chain_watch.h"

#include "archive_sentences.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>

#include <utility>

namespace analysis_page {

using Stage = ChainState::Stage;

QString ShortDigest(const QString& hex)
{
    constexpr int kShown = 8;
    return hex.size() <= kShown ? hex : hex.left(kShown) + QStringLiteral("…");
}

// This and ChainStateDetail call each other: a failure is worded there, while the unchecked,
// running and empty-head states are worded here. No stage may be handed on by both, or the calls
// would not end.
QString ChainStateText(const ChainState& state)
{
    switch (state.stage) {
    case Stage::NotChecked: return QCoreApplication::translate("analysis_page", "哈希链：尚未校验");
    case Stage::Checking: return QCoreApplication::translate("analysis_page", "哈希链：正在校验…");
    // A refusal may run over several lines; the label takes the first and leaves the rest to the
    // tooltip.
    case Stage::Failed: return ChainStateDetail(state).section(u'\n', 0, 0);
    case Stage::Intact: {
        QString text = state.check.links == 0
                           ? QCoreApplication::translate("analysis_page", "哈希链完好：还没有链节")
                           : QCoreApplication::translate("analysis_page", "哈希链完好：%1 链节，链头 %2")
                                 .arg(state.check.links)
                                 .arg(ShortDigest(state.check.head));
        if (state.check.recordsBeforeChain > 0)
            text += QCoreApplication::translate("analysis_page", "（%1 条记录存入于哈希链之前，不在其保护内）").arg(state.check.recordsBeforeChain);
        return text;
    }
    case Stage::Broken: {
        // first() needs a non-empty list, so a Broken state must carry at least one finding.
        QString text = QCoreApplication::translate("analysis_page", "哈希链断裂：%1").arg(state.check.findings.first().text);
        // The first finding is already in the text, so three findings add a note of 2 more.
        if (state.check.findings.size() > 1)
            text += QCoreApplication::translate("analysis_page", "（另有 %1 处不符）").arg(state.check.findings.size() - 1);
        return text;
    }
    }
    return {};
}

QString ChainStateDetail(const ChainState& state)
{
    switch (state.stage) {
    case Stage::Intact:
        return state.check.head.isEmpty() ? ChainStateText(state)
                                          : QCoreApplication::translate("analysis_page", "%1 个链节，链头摘要 SHA-256：%2")
                                                .arg(state.check.links)
                                                .arg(state.check.head);
    case Stage::Broken: {
        QStringList lines;
        for (const archive::ChainFinding& finding : state.check.findings)
            lines << finding.text;
        return lines.join(u'\n');
    }
    case Stage::Failed:
        return ArchiveRefusalText(state.problem, QCoreApplication::translate("analysis_page", "哈希链未能校验"));
    default: return ChainStateText(state);
    }
}

ChainState CheckChainAt(const QString& address, const archive::Options& options)
{
    ChainState state;
    // Opened as it lies: a check never migrates the archive or renames an
    // unreadable file aside.
    const archive::Opening opening = archive::Archive::openSource(address, options);
    if (!opening.archive) {
        state.stage = Stage::Failed;
        state.problem = opening.problem;
        return state;
    }
    archive::Answer<archive::ChainCheck> checked = opening.archive->verifyChain();
    if (!checked.ok()) {
        state.stage = Stage::Failed;
        state.problem = checked.problem;
        return state;
    }
    state.check = std::move(checked.value);
    state.stage = state.check.intact() ? Stage::Intact : Stage::Broken;
    return state;
}

ChainWatch::ChainWatch(QObject* parent) : QObject(parent), pool_(std::make_unique<QThreadPool>())
{
    // One thread makes jobs run one after another even if several are queued.
    pool_->setMaxThreadCount(1);
    QThreadPool* pool = pool_.get();
    runner_ = [this, pool](Job job, Done done) {
        pool->start([this, job = std::move(job), done = std::move(done)] {
            ChainState result = job();
            // Queued to the watch: dropped with it, never run on this thread.
            QMetaObject::invokeMethod(
                this, [done, result = std::move(result)] { done(result); }, Qt::QueuedConnection);
        });
    };
}

// With a given runner there is no pool, so the destructor does not wait for a job; the QPointer in
// start() covers a result that arrives later.
ChainWatch::ChainWatch(Runner runner, QObject* parent) : QObject(parent), runner_(std::move(runner)) {}

ChainWatch::~ChainWatch()
{
    // The pooled job uses this to post its result, so the watch has to outlive it.
    if (pool_)
        pool_->waitForDone();
}

void ChainWatch::check(const QString& address, const archive::Options& options)
{
    address_ = address;
    options_ = options;
    // The running job works on its own copies, so storing the new address above does not disturb
    // it. Several requests in a row leave just the latest address and options for the next
    // start().
    if (running_) {
        again_ = true;
        return;
    }
    start();
}

void ChainWatch::start()
{
    // Set before show() and runner_: a slot that calls check() from changed() then queues instead
    // of starting a second job, and a runner that calls done at once has its reset in finished()
    // kept.
    running_ = true;
    again_ = false;
    ChainState checking;
    checking.stage = Stage::Checking;
    show(checking);
    runner_([address = address_, options = options_] { return CheckChainAt(address, options); },
            [watch = QPointer<ChainWatch>(this)](const ChainState& result) {
                if (watch)
                    watch->finished(result);
            });
}

void ChainWatch::finished(const ChainState& result)
{
    running_ = false;
    if (again_) {
        start();  // what was found is older than the merge that asked again
        return;
    }
    // running_ is already false here, so a slot of changed() may ask for a new check and have it
    // start at once.
    show(result);
}

void ChainWatch::show(ChainState state)
{
    state_ = std::move(state);
    emit changed(state_);
}

}  // namespace analysis_page
