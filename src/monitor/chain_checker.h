#pragma once
#include "archive/archive.h"

#include <QObject>
#include <functional>
#include <memory>

class QThreadPool;

namespace monitor {

// The monitor's check of the archive's hash chain, on a thread of its own
// and a connection of its own, so a long chain never holds up the alarms.
// One check at a time: one asked for while one runs is not started again.
class ChainChecker : public QObject {
    Q_OBJECT
public:
    using Result = archive::Answer<archive::ChainCheck>;
    using Job = std::function<Result()>;
    using Done = std::function<void(const Result&)>;
    // Runs `job` away from the caller's thread and hands its result to `done` back on it.
    using Runner = std::function<void(Job job, Done done)>;

    // Empty `runner`: a thread of the checker's own.
    explicit ChainChecker(Runner runner = {}, QObject* parent = nullptr);
    ~ChainChecker() override;  // waits for a running check

    // Checks the chain of the archive at `address`; false when one runs already.
    bool check(const QString& address, const archive::Options& options);
    bool running() const { return running_; }

signals:
    void checked(const monitor::ChainChecker::Result& result);

private:
    std::unique_ptr<QThreadPool> pool_;
    Runner runner_;
    bool running_ = false;
};

// Opens the archive at `address` as it lies (no migration), checks its chain and closes it.
ChainChecker::Result CheckChainOf(const QString& address, const archive::Options& options);

}  // namespace monitor
