#include "problem.h"

namespace archive {

QString Problem::message() const
{
    QString reason;
    switch (kind) {
    case Kind::None: return {};
    case Kind::CannotOpen: reason = QStringLiteral("it cannot be opened or created"); break;
    case Kind::ReadOnly: reason = QStringLiteral("it or its folder is read-only"); break;
    case Kind::Full: reason = QStringLiteral("the disk is full"); break;
    case Kind::Locked: reason = QStringLiteral("another program holds it locked"); break;
    case Kind::Unreadable: reason = QStringLiteral("it is not a readable archive"); break;
    case Kind::Newer: reason = QStringLiteral("a later version of the tool made it; it is left as it is"); break;
    case Kind::BadInput: reason = QStringLiteral("a value was refused"); break;
    case Kind::Unsupported: reason = QStringLiteral("this build cannot reach such an address"); break;
    case Kind::Failed: reason = QStringLiteral("the database failed"); break;
    }
    QString text = QStringLiteral("Records archive %1: %2").arg(path, reason);
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return text + u'.';
}

}  // namespace archive
