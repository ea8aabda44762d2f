#pragma once
#include "archive.h"
#include "outbox.h"

#include <memory>
#include <optional>

namespace archive {

// What a sending of the outbox did.
struct SyncResult {
    int sent = 0;        // downloads the server took now
    int earlier = 0;     // downloads it had from a sending cut off after its commit
    int added = 0;       // their records new to the server
    int present = 0;     // their records it had already
    int skipped = 0;     // their records whose stamp was no date
    int waiting = 0;     // downloads still in the outbox
    int entries = 0;         // audit entries and serial events the server took now
    int entriesEarlier = 0;  // entries it had from a sending cut off after its commit
    int entriesWaiting = 0;  // entries still in the outbox
    Problem problem;     // why the outbox (or what of it) waits; with a server problem nothing was sent
    bool ok() const { return problem.ok(); }
};

// Where the downloads and the audit trail of a tool go: the archive of its
// address. For a server, each download is first kept in the outbox of the
// local archive file, then the outbox is sent in one transaction. A server
// that is away, or a connection that breaks in the middle, costs no record:
// the downloads wait for the next merge, or for `logger-tool archive sync`,
// and a tool killed at any point loses none that was queued. Audit entries
// and serial events go straight to the server while nothing waits; when it
// cannot take them they wait in the same outbox, after the downloads, and go
// with its next sending (the next merge, sync or entry that reaches the
// server). For a file it is that archive alone.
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

    // What keeping an audit entry or serial event did.
    struct Kept {
        Problem problem;      // why it is not in the archive (yet, when queued)
        bool queued = false;  // it waits in the outbox
        bool tell = false;    // the first thing queued since the server last took one: the operator is told
        SyncResult sync;      // the outbox's sending, when one was tried
        QString outbox;       // the file that keeps the outbox
        bool ok() const { return problem.ok(); }
        // One sentence for the operator: the problem, and where the entry waits.
        QString message() const;
    };
    // As Archive::audit, noteSerialTable and noteSerialWrite; for a server,
    // the time, user and host are filled in now, so that an entry that waits
    // keeps them.
    Kept audit(const AuditEntry& entry);
    Kept noteSerialTable(const SerialTableRead& read);
    Kept noteSerialWrite(const SerialWriteNote& write, const AuditEntry& entry);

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
    Kept keep(QueuedEntry entry);
    QString site() const;
    QDateTime now() const;

    QString address_;
    QString localPath_;
    Options options_;
    bool server_ = false;
    std::unique_ptr<Archive> target_;
    std::unique_ptr<Archive> local_;
    std::unique_ptr<Outbox> outbox_;
    bool outageTold_ = false;
    Problem connectProblem_;
    std::optional<qint64> unreachableSinceMs_;  // the steady clock's reading when the server was last found away
};

}  // namespace archive
