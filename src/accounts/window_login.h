#pragma once
#include "account.h"
#include "login_settings.h"
#include "password_hash.h"
#include "roles.h"

#include "archive/archive.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace accounts {

// What the operator typed into the login dialog.
struct LoginEntry {
    QString name;
    QByteArray password;
};

// The window's login, without a window: once the archive has an account (or
// the program folder notes that it has), a login at start, again after the
// idle time, and before anything the archive records or the logger is
// written: each such action is let through only with a login whose role
// allows it. Refused logins are audited and counted for the lock by the
// accounts directory, as the command line's are.
class WindowLogin {
public:
    struct Hooks {
        // Whether the archive has accounts, looked up without changing or
        // telling anything; none when it cannot be told (not reachable).
        std::function<std::optional<bool>()> accountsOn;
        // The archive the logins are kept in, opened now when it is not
        // open; null when it cannot be reached.
        std::function<archive::Archive*()> archive;
        // Why the archive cannot be reached, for the operator.
        std::function<QString()> unreachable;
        // The login dialog with `text` above its two fields; none when the operator cancels.
        std::function<std::optional<LoginEntry>(const QString& text)> ask;
        std::function<void(const QString& text)> tell;
        // The account every entry names from now on; empty after a logout.
        std::function<void(const QString& name)> account;
        std::function<qint64()> steadyMs;  // the idle time is measured on it
        std::function<qint64()> wallMs;    // locks are kept on the computer's clock
    };

    WindowLogin(QString programFolder, QString source, LoginSettings settings, Hooks hooks,
                HashCost cost = InteractiveCost());

    enum class Start {
        NoAccounts,   // nothing to log in to: the window works as it always did
        LoggedIn,
        Cancelled,    // the operator cancelled the login: the tool closes
        CannotCheck,  // accounts are on but the archive cannot be reached: nothing is recorded or written
    };
    Start start();

    // Before an action: true when it may run now. Asks for the login when
    // none is on; tells the operator why not otherwise.
    bool admit(Action action);
    // The operator did something: the idle time starts again.
    void touch();
    // After the idle time without the operator: the login ends (an audit
    // entry) and the dialog asks again. True when it ended a login.
    bool checkIdle();
    qint64 idleMs() const { return qint64(settings_.idleMinutes) * 60 * 1000; }

    const std::optional<Account>& account() const { return account_; }
    const LoginSettings& settings() const { return settings_; }
    // The second entry of a signature: the password of the account logged
    // in, checked as a login is (a wrong one counts as a failed login). Why
    // not, in the window's words; empty when it is the account's.
    QString confirmPassword(QByteArray password);

private:
    enum class Need { None, Login, CannotCheck };
    Need need(archive::Archive*& reached);
    // Asks until a login is accepted; false when the operator cancels.
    bool askUntilAccepted(archive::Archive& archive, QString text);
    void logOut(archive::Archive* archive, const QString& why);
    QString cannotCheckText() const;

    QString programFolder_;
    QString source_;
    LoginSettings settings_;
    Hooks hooks_;
    HashCost cost_;
    std::optional<Account> account_;
    qint64 lastActivityMs_ = 0;
};

// The role and the action in the window's words.
QString RoleText(Role role);
QString ActionWindowText(Action action);

}  // namespace accounts
