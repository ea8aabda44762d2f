/*
 * Checks the two names of an account before it is kept, returning a sentence about the first rule
 * broken, or an empty string when the name can be used.
 */
#include "account.h"

namespace accounts {

QString NameProblem(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaxAccountName)
        return QStringLiteral("an account name has 1 to %1 characters").arg(kMaxAccountName);
    // isLetterOrNumber also accepts letters such as é, so the bound of 128 keeps login names to
    // ASCII.
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'_' && c != u'-')
            return QStringLiteral("an account name holds only letters, digits, '.', '_' and '-'");
    if (name.front() == u'-')
        return QStringLiteral("an account name does not begin with '-'");
    return {};
}

QString FullNameProblem(const QString& fullName)
{
    // Blanks at the ends do not count towards the length; Directory::add stores the name trimmed
    // in the same way.
    const QString trimmed = fullName.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > kMaxFullName)
        return QStringLiteral("a full name has 1 to %1 characters").arg(kMaxFullName);
    for (const QChar c : trimmed)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("a full name holds no control characters");
    return {};
}

}  // namespace accounts
