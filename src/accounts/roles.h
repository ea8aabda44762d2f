#pragma once
#include <QString>
#include <optional>

namespace accounts {

// What an account may do. Each role may do what the one before it may, and more.
enum class Role {
    Operator,       // reads, downloads, writes to the loggers
    Reviewer,       // also signs reports and acknowledges alarms
    Administrator,  // also manages accounts, limits and calibration
};

// The actions the roles are judged by.
enum class Action {
    Read,               // live values, the archive, the audit trail
    Download,           // the record memory into the archive
    WriteLogger,        // a parameter, the clock, the schedule, a serial, clearing
    Sign,               // an electronic signature on a report or an alarm acknowledgement
    AcknowledgeAlarm,
    ChangeLimits,       // a point's limits and alarm delay
    ChangeCalibration,  // the logger's scale factors
    ManageAccounts,     // add, disable, a password set for another account
};

bool Allows(Role role, Action action);

// "operator", "reviewer", "administrator": stored in the archive, never changed.
QString RoleWord(Role role);
std::optional<Role> RoleOfWord(const QString& word);
// "write to a logger", for refusals.
QString ActionText(Action action);

}  // namespace accounts
