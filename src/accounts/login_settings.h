#pragma once
#include "lockout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace accounts {

// How logins behave, in the file login.set of the program folder:
//
//   idle-minutes = 15       the window asks for the login again after this long without the operator
//   failures-to-lock = 5    failed logins in a row that lock an account
//   lock-minutes = 15       how long the lock lasts
//
// Each figure is bounded, so that no edit of the file switches a lock or the
// idle login off; a figure outside its bounds is not taken and is named.
struct LoginSettings {
    int idleMinutes = 15;
    LockoutPolicy lockout;
    bool operator==(const LoginSettings& other) const
    {
        return idleMinutes == other.idleMinutes && lockout.failuresToLock == other.lockout.failuresToLock &&
               lockout.lockMs == other.lockout.lockMs;
    }
};

struct LoginSettingBounds {
    int least;
    int most;
};
inline constexpr LoginSettingBounds kIdleMinutesBounds{1, 240};
inline constexpr LoginSettingBounds kFailuresToLockBounds{3, 10};
inline constexpr LoginSettingBounds kLockMinutesBounds{1, 24 * 60};

struct LoginSettingsParse {
    LoginSettings settings;
    QStringList problems;  // lines that were not taken, each with its number and why
};

LoginSettingsParse ParseLoginSettings(const QByteArray& text);
QByteArray LoginSettingsText(const LoginSettings& settings);
QString LoginSettingsPath(const QString& programFolder);
// login.set of the folder; the defaults when there is none. A file that
// cannot be read is a problem, and the defaults hold.
LoginSettingsParse LoadLoginSettings(const QString& programFolder);

}  // namespace accounts
