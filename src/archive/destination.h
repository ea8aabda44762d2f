#pragma once
#include "archive.h"
#include "outbox.h"

#include <memory>

namespace archive {

// What a sending of the outbox did.
struct SyncResult {
    int sent = 0;        // downloads the server took now
    int earlier = 0;     // downloads it had from a sending cut off after its commit
    int added = 0;       // their records new to the server
    int present = 0;     // their records it had already
    int skipped = 0;     // their records whose stamp was no date
    int waiting = 0;     // downloads still in the outbox
    Problem problem;     // why the outbox (or what of it) waits; with a server problem nothing was sent
    bool ok() const { return problem.ok(); }
};

// Where the downloads of a tool go: the archive of its address. For a
// server, each download is first kept in the outbox of the local archive
// file, then the outbox is sent in one transaction. A server that is away, or
// a connection that breaks in the middle, costs no record: the downloads wait
// for the next merge, or for `logger-tool archive sync`, and a tool killed at
// any point loses none that was queued. For a file it is that archive alone.
// Connects when first needed, and again after the connection was lost.
class Destination {
public:
    // `address` as Archive::open takes it; `localPath` the archive file that
    // keeps the outbox (the program folder's archive.sqlite).
    Destination(QString address, QString localPath, Options options = {});
    ~Destination();
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    // What a merge through the destination did.
    struct Merged {
        MergeResult result;  // this download's counts where it is stored; the problem when it is not
        bool queued = false; // it waits in the outbox, whose problem is result.problem's
        // The first download queued since the server last took one: what the
        // operator is told, once for the outage, not for every download.
        bool tell = false;
        SyncResult sync;     // the outbox's sending, this download with the earlier ones
        QString outbox;      // the file that keeps the outbox
        // One sentence for the operator: the problem, and where the records wait.
        QString message() const;
    };
    Merged merge(const records::RecordSet& set, const QString& command);

    // Sends what waits in the outbox; nothing for a file address.
    SyncResult sync();
    // What waits in the outbox; nothing for a file address.
    Answer<OutboxSize> waiting();

    bool isServer() const { return server_; }
    const QString& address() const { return address_; }
    // The archive the downloads go to, to read from; null while it cannot be reached.
    Archive* archive();
    // Why the last attempt to reach it failed; no problem once it is reached.
    const Problem& connectProblem() const { return connectProblem_; }

private:
    Problem connect();
    Problem openOutbox();
    SyncResult sendOutbox(qint64 mine, MergeResult* mineResult);

    QString address_;
    QString localPath_;
    Options options_;
    bool server_ = false;
    std::unique_ptr<Archive> target_;
    std::unique_ptr<Archive> local_;
    std::unique_ptr<Outbox> outbox_;
    bool outageTold_ = false;
    Problem connectProblem_;
};

}  // namespace archive
