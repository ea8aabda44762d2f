/*
 * Decides which role may do which action, and gives roles and actions their words. Allows is the
 * table of rights; RoleOfWord finds a role by comparing with RoleWord, so the two directions
 * cannot drift apart.
 */
#include "roles.h"

namespace accounts {

bool Allows(Role role, Action action)
{
    switch (action) {
    case Action::Read:
    case Action::Download:
    case Action::WriteLogger: return true;
    case Action::Sign:
    // An operator who wants to sign gets false here; a reviewer or an administrator gets true.
    case Action::AcknowledgeAlarm: return role == Role::Reviewer || role == Role::Administrator;
    case Action::ChangeLimits:
    case Action::ChangeCalibration:
    case Action::ManageAccounts: return role == Role::Administrator;
    }
    // A value outside the enum matches no case and is refused.
    return false;
}

QString RoleWord(Role role)
{
    switch (role) {
    case Role::Operator: return QStringLiteral("operator");
    case Role::Reviewer: return QStringLiteral("reviewer");
    case Role::Administrator: return QStringLiteral("administrator");
    }
    return {};
}

std::optional<Role> RoleOfWord(const QString& word)
{
    // The comparison is exact: "Operator" with a capital gives no role.
    for (Role role : {Role::Operator, Role::Reviewer, Role::Administrator})
        if (word == RoleWord(role))
            return role;
    return std::nullopt;
}

QString ActionText(Action action)
{
    switch (action) {
    case Action::Read: return QStringLiteral("read");
    case Action::Download: return QStringLiteral("download records");
    case Action::WriteLogger: return QStringLiteral("write to a logger");
    case Action::Sign: return QStringLiteral("sign");
    case Action::AcknowledgeAlarm: return QStringLiteral("acknowledge an alarm");
    case Action::ChangeLimits: return QStringLiteral("change a limit");
    case Action::ChangeCalibration: return QStringLiteral("change a calibration");
    case Action::ManageAccounts: return QStringLiteral("manage accounts");
    }
    return {};
}

}  // namespace accounts
