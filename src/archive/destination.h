#pragma once
#include "archive.h"
#include "outbox.h"

#include <QSet>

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
    bool tampered = false;  // the problem: something in the outbox was changed after it was queued
    bool ok() const { return problem.ok(); }
};

// What the operator is to hear of a call through a destination. Each problem
// is told once for its kind, its archive and what it stopped (the records or
// the audit trail), so a full disk is not told again at every decoding; a
// server's outage is told once until the server takes something again; a
// file set aside is told each time.
struct Notice {
    enum class About { Records, Trail };
    About about = About::Records;
    Problem problem;
    QString setAside;     // the unreadable file was renamed to it and a new archive begun
    bool queued = false;  // what was kept waits in the outbox of `outbox`
    QString outbox;
    int waiting = 0;      // downloads (Records) or entries (Trail) in the outbox, this one with them
    // One sentence for the command line and the log: the problem, and where
    // what was kept waits.
    QString message() const;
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
// server). For a file it is that archive alone: one that cannot be opened
// is tried again at the next call, one that turned unreadable is set aside
// at the next opening.
// Connects when first needed, and again after the connection was lost.
// The one way into the archive for the window, the command line and their
// audit trails; each answer says what the operator is to hear (Notice).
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
        // What the operator is to hear now; none when nothing, or nothing new
        // (a download queued in an outage already told, a problem told before).
        std::optional<Notice> tell;
        SyncResult sync;     // the outbox's sending, this download with the earlier ones
        QString outbox;      // the file that keeps the outbox
        // One sentence for the command line: the problem, and where the records wait.
        QString message() const;
    };
    Merged merge(const records::RecordSet& set, const QString& command);

    // What keeping an audit entry or serial event did.
    struct Kept {
        Problem problem;      // why it is not in the archive (yet, when queued)
        bool queued = false;  // it waits in the outbox
        std::optional<Notice> tell;  // what the operator is to hear now, as Merged::tell
        SyncResult sync;      // the outbox's sending, when one was tried
        QString outbox;       // the file that keeps the outbox
        bool ok() const { return problem.ok(); }
        // One sentence for the command line: the problem, and where the entry waits.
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
    // The tool's account logged in: the account of every entry from now on.
    void setAccount(const QString& name);
    const QString& address() const { return address_; }
    // How the archive is opened; a change takes effect at the next opening.
    const Options& options() const { return options_; }
    Options& options() { return options_; }

    // The archive the downloads go to, to read from, opened now when it is not
    // open; null while it cannot be reached, with why.
    struct Reached {
        Archive* archive = nullptr;
        Problem problem;
        std::optional<Notice> tell;  // as Merged::tell: an opening that failed, or a file set aside
    };
    Reached reach();
    Archive* archive() { return reach().archive; }

private:
    Problem connect();
    // The notice of a problem, the first time it comes of its kind at this
    // archive about this; none for no problem or one told before.
    std::optional<Notice> once(Notice::About about, const Problem& problem);
    // The notice of an outage: the first thing queued since the server last took one.
    std::optional<Notice> outage(Notice notice);
    // The notice of a file set aside by the opening just made; none when none was.
    std::optional<Notice> setAside(Notice::About about);
    Problem openOutbox();
    SyncResult sendOutbox(qint64 mine, MergeResult* mineResult);
    Kept keep(QueuedEntry entry);
    Kept keepWithin(QueuedEntry entry);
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
    QSet<QString> told_;  // the problems told: kind, about and archive
    Problem connectProblem_;
    Problem setAsideProblem_;  // an opening's: the unreadable file renamed to setAside_
    QString setAside_;
    std::optional<qint64> unreachableSinceMs_;  // the steady clock's reading when the server was last found away
};

}  // namespace archive
