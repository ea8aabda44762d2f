#pragma once
#include "archive/archive.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QThreadPool;

namespace analysis_page {

// What the analysis page knows of its archive's hash chain.
struct ChainState {
    enum class Stage {
        NotChecked,  // no check has been asked for yet
        Checking,    // a check runs (or waits for the one before it)
        Intact,      // every link, entry and record matched
        Broken,      // check.findings.first() is the first entry that does not match
        Failed,      // the check could not run: problem says why
    };
    Stage stage = Stage::NotChecked;
    archive::ChainCheck check;  // Intact and Broken
    archive::Problem problem;   // Failed
};

// The head digest as the page shows it: its first 8 hex digits and "…".
QString ShortDigest(const QString& hex);
// The label's text: intact with the number of links and the head shortened,
// broken with the first mismatch in the words of verifyChain, or how far the
// check is.
QString ChainStateText(const ChainState& state);
// The label's tooltip: the whole head digest, or every finding.
QString ChainStateDetail(const ChainState& state);

// Opens the archive at `address` on a connection of its own, checks its
// chain and closes it again: the whole of a check, on whichever thread runs it.
ChainState CheckChainAt(const QString& address, const archive::Options& options);

// Checks of the archive's chain off the event loop, one at a time. A check
// asked for while one runs supersedes it: the running one's result is
// dropped and the newer one runs once it has ended, so a burst of merges
// costs one more check, not one each. state() answers the latest result.
class ChainWatch : public QObject {
    Q_OBJECT
public:
    using Job = std::function<ChainState()>;
    using Done = std::function<void(const ChainState&)>;
    // Runs `job` away from the event loop and hands its result to `done` on
    // the watch's thread.
    using Runner = std::function<void(Job job, Done done)>;

    // On a thread of the watch's own (the chart's reductions keep the
    // computer's other cores).
    explicit ChainWatch(QObject* parent = nullptr);
    ChainWatch(Runner runner, QObject* parent = nullptr);
    ~ChainWatch() override;  // waits for a running check

    // Checks the chain of the archive at `address`.
    void check(const QString& address, const archive::Options& options);
    const ChainState& state() const { return state_; }
    bool running() const { return running_; }

signals:
    void changed(const analysis_page::ChainState& state);

private:
    void start();
    void finished(const ChainState& result);
    void show(ChainState state);

    std::unique_ptr<QThreadPool> pool_;  // of the default runner
    Runner runner_;
    ChainState state_;
    bool running_ = false;
    bool again_ = false;  // a newer check waits for the running one
    QString address_;
    archive::Options options_;
};

}  // namespace analysis_page
