/*
 * Puts a Problem into one sentence for the operator: the kind picks a fixed reason, worded
 * differently for a server than for a file in some cases, and the path and any detail are set
 * around it.
 */
#include "problem.h"

namespace archive {

QString Problem::message() const
{
    // A server archive is named by its URL; its reasons speak of the server.
    const bool server = path.startsWith(QLatin1String("postgres"), Qt::CaseInsensitive);
    QString reason;
    // Each kind has its case and there is no default; a kind added without one would leave the
    // reason empty and the sentence would break off after the colon.
    switch (kind) {
    case Kind::None: return {};
    case Kind::CannotOpen: reason = QStringLiteral("it cannot be opened or created"); break;
    case Kind::ReadOnly:
        reason = server ? QStringLiteral("the server lets this role only read it") : QStringLiteral("it or its folder is read-only");
        break;
    case Kind::Full: reason = server ? QStringLiteral("the server's disk is full") : QStringLiteral("the disk is full"); break;
    case Kind::Locked:
        reason = server ? QStringLiteral("another writer stood in the way (a deadlock)")
                        : QStringLiteral("another program holds it locked");
        break;
    case Kind::Unreadable:
        // What it holds instead (nothing, another program's tables) is the detail's to say.
        reason = server ? QStringLiteral("the database is not an archive of this tool")
                        : QStringLiteral("it is not a readable archive");
        break;
    case Kind::Newer: reason = QStringLiteral("a later version of the tool made it; it is left as it is"); break;
    case Kind::BadInput: reason = QStringLiteral("a value was refused"); break;
    case Kind::Unsupported: reason = QStringLiteral("this build cannot reach such an address"); break;
    case Kind::Unreachable: reason = QStringLiteral("the server cannot be reached or refused the connection"); break;
    case Kind::Failed: reason = QStringLiteral("the database failed"); break;
    }
    // One arg() call fills both places in a single pass, so a "%1" or "%2" within a path stays as
    // it is. Kind::Full with detail "x" on a.db gives "Records archive a.db: the disk is full
    // (x)."
    QString text = QStringLiteral("Records archive %1: %2").arg(path, reason);
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return text + u'.';
}

}  // namespace archive
