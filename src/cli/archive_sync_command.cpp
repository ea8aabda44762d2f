// archive sync: the outbox of a server archive, sent.
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"

#include "archive/archive_settings.h"
#include "archive/destination.h"

namespace cli {
namespace {

// Only exactly 1 takes the singular, so 0 reads "0 downloads" and 3 reads "3 downloads".
QString Downloads(int n) { return n == 1 ? QStringLiteral("1 download") : QStringLiteral("%1 downloads").arg(n); }
QString Entries(int n)
{
    return n == 1 ? QStringLiteral("1 audit entry or serial event") : QStringLiteral("%1 audit entries and serial events").arg(n);
}

}  // namespace

// Resolves the archive, lets Destination send what its outbox holds, and turns the SyncResult into
// output and an exit code. A choice that is refused ends the command before a Destination is built
// from it.
ExitCode RunArchiveSync(Session& session, const ArchiveOptions& options)
{
    const archive::ArchiveChoice choice = ArchiveOf(session, options.archive);
    if (!choice.refused.isEmpty())
        return session.fail({ExitCode::File, choice.refused});
    QTextStream& out = session.console.out;
    // Shared by the file and the server case, so a JSON reader finds the same keys whichever kind
    // of archive is configured.
    const auto report = [&](const archive::SyncResult& r) {
        if (session.common.json) {
            PrintJson(out, QJsonObject{{QStringLiteral("archive"), choice.address},
                                       {QStringLiteral("outbox"), choice.outboxPath},
                                       {QStringLiteral("sent"), r.sent},
                                       {QStringLiteral("earlier"), r.earlier},
                                       {QStringLiteral("added"), r.added},
                                       {QStringLiteral("present"), r.present},
                                       {QStringLiteral("skipped"), r.skipped},
                                       {QStringLiteral("waiting"), r.waiting},
                                       {QStringLiteral("entries"), r.entries},
                                       {QStringLiteral("entries_earlier"), r.entriesEarlier},
                                       {QStringLiteral("entries_waiting"), r.entriesWaiting}});
            return;
        }
        // After a sync these four counts can all be zero here only if it ended without a problem;
        // a failed one with the same counts returns before report is called.
        if (r.sent == 0 && r.earlier == 0 && r.entries == 0 && r.entriesEarlier == 0) {
            out << "Nothing waits in the outbox of " << choice.outboxPath << ".\n";
        } else {
            // Also printed when everything was there from before, because it alone carries the
            // new, present and undated record counts: with sent 0 and earlier 2 it starts "Sent 0
            // downloads" and the next line accounts for the 2.
            if (r.sent > 0 || r.earlier > 0)
                out << "Sent " << Downloads(r.sent) << " to " << choice.address << ": " << r.added << " records new, "
                    << r.present << " already there, " << r.skipped << " without a date.\n";
            if (r.earlier > 0)
                out << Downloads(r.earlier) << " the server had from an earlier sending.\n";
            if (r.entries > 0)
                out << "Sent " << Entries(r.entries) << " of the audit trail to " << choice.address << ".\n";
            if (r.entriesEarlier > 0)
                out << Entries(r.entriesEarlier) << " the server had from an earlier sending.\n";
        }
        out.flush();
    };
    archive::Destination destination(choice.address, choice.outboxPath, choice.options());
    // An archive that is a plain file is a normal setup, so this exits with Done; JSON gets a
    // default SyncResult instead of the sentence.
    if (!destination.isServer()) {
        if (session.common.json)
            report({});
        else
            out << "The archive is the file " << choice.address << "; it has no outbox, nothing is sent.\n";
        return ExitCode::Done;
    }
    const archive::SyncResult sync = destination.sync();
    // A failure before anything got through. No report is printed on this path, so the message
    // itself has to say how much still waits in the outbox.
    if (!sync.ok() && sync.sent == 0 && sync.earlier == 0 && sync.entries == 0 && sync.entriesEarlier == 0) {
        QString message = sync.problem.message();
        if (sync.waiting > 0)
            message += QStringLiteral(" %1 keep waiting in the outbox of %2.").arg(Downloads(sync.waiting), choice.outboxPath);
        if (sync.entriesWaiting > 0)
            message += QStringLiteral(" %1 keep waiting in the outbox of %2.")
                           .arg(Entries(sync.entriesWaiting), choice.outboxPath);
        return session.fail({sync.tampered ? ExitCode::Tampered : ExitCode::File, message});
    }
    // Reached by a full success and by a sync that stopped part way. The counts go out first, so
    // after 3 downloads and then a problem the user sees the 3 on stdout as well as the failure.
    report(sync);
    if (!sync.ok())
        return session.fail({ExitCode::File, sync.problem.message()});
    return ExitCode::Done;
}

}  // namespace cli
