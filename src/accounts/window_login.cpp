/*
 * Keeps the login state of a window and decides, through hooks, whether an action may run. start
 * and admit both ask need first, which tells apart no accounts, a login required and an archive
 * out of reach; only the login case may use the archive it hands back. The dialog is repeated
 * until Directory accepts a login or the operator cancels, and account_ then holds who is logged
 * in. admit renews the role from the archive before judging by it, and checkIdle has to be called
 * from outside to end a login left idle.
 */
#include "window_login.h"

#include "accounts_note.h"
#include "directory.h"

#include <QCoreApplication>
#include <QDateTime>

namespace accounts {
namespace {

QString TimeText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A refused login in the window's words: a wrong name and a wrong password read alike.
QString RefusalText(const Directory::Login& login)
{
    // The order matters: a login that could not be checked is told first, then an account already
    // locked, then one locked by this attempt. The last text covers the remaining refusals without
    // saying which it was.
    if (!login.problem.ok())
        return QCoreApplication::translate("accounts::WindowLogin", "无法核对登录：%1").arg(login.problem.message());
    if (login.judgement.result == LoginResult::Locked)
        return QCoreApplication::translate("accounts::WindowLogin", "账户已锁定，至 %1 解除。").arg(TimeText(login.judgement.lockedUntilMs));
    if (login.judgement.lockedNow)
        return QCoreApplication::translate("accounts::WindowLogin", "用户名或密码错误；账户已锁定，至 %1 解除。").arg(TimeText(login.judgement.lockedUntilMs));
    return QCoreApplication::translate("accounts::WindowLogin", "用户名或密码错误，或账户已停用。");
}

}  // namespace

QString RoleText(Role role)
{
    switch (role) {
    case Role::Operator: return QCoreApplication::translate("accounts::WindowLogin", "操作员");
    case Role::Reviewer: return QCoreApplication::translate("accounts::WindowLogin", "审核员");
    case Role::Administrator: return QCoreApplication::translate("accounts::WindowLogin", "管理员");
    }
    return {};
}

QString ActionWindowText(Action action)
{
    switch (action) {
    case Action::Read: return QCoreApplication::translate("accounts::WindowLogin", "读取");
    case Action::Download: return QCoreApplication::translate("accounts::WindowLogin", "下载记录");
    case Action::WriteLogger: return QCoreApplication::translate("accounts::WindowLogin", "写入记录仪");
    case Action::Sign: return QCoreApplication::translate("accounts::WindowLogin", "电子签名");
    case Action::AcknowledgeAlarm: return QCoreApplication::translate("accounts::WindowLogin", "确认报警");
    case Action::ChangeLimits: return QCoreApplication::translate("accounts::WindowLogin", "修改限值");
    case Action::ChangeCalibration: return QCoreApplication::translate("accounts::WindowLogin", "修改校准");
    case Action::ManageAccounts: return QCoreApplication::translate("accounts::WindowLogin", "管理账户");
    }
    return {};
}

WindowLogin::WindowLogin(QString programFolder, QString source, LoginSettings settings, Hooks hooks, HashCost cost)
    : programFolder_(std::move(programFolder)), source_(std::move(source)), settings_(settings),
      hooks_(std::move(hooks)), cost_(cost)
{
}

WindowLogin::Need WindowLogin::need(archive::Archive*& reached)
{
    const std::optional<bool> on = hooks_.accountsOn();
    // When the archive cannot tell, the note in the program folder decides: with it the action is
    // held back, without it the window works as one without accounts.
    if (!on)
        return AccountsNoted(programFolder_) ? Need::CannotCheck : Need::None;
    if (!*on)
        return Need::None;
    reached = hooks_.archive();
    if (!reached)
        return Need::CannotCheck;
    // A note that cannot be written is only told; the login goes on, since the archive can be
    // reached now.
    if (const QString why = NoteAccounts(programFolder_); !why.isEmpty())
        hooks_.tell(QCoreApplication::translate("accounts::WindowLogin", "无法在程序文件夹中记下账户已启用（%1）：存档无法连接时将无法核对登录。").arg(why));
    return Need::Login;
}

QString WindowLogin::cannotCheckText() const
{
    return QCoreApplication::translate("accounts::WindowLogin", "本机的存档已启用账户，但存档现在无法连接（%1），无法核对登录：在存档可以连接并登录之前，"
              "不会记录、下载或写入记录仪。")
        .arg(hooks_.unreachable());
}

WindowLogin::Start WindowLogin::start()
{
    archive::Archive* reached = nullptr;
    switch (need(reached)) {
    case Need::None: return Start::NoAccounts;
    case Need::CannotCheck: hooks_.tell(cannotCheckText()); return Start::CannotCheck;
    case Need::Login: break;
    }
    return askUntilAccepted(*reached, QCoreApplication::translate("accounts::WindowLogin", "本存档已启用账户，请登录。")) ? Start::LoggedIn : Start::Cancelled;
}

bool WindowLogin::askUntilAccepted(archive::Archive& archive, QString text)
{
    Directory directory(archive, source_, settings_.lockout, cost_);
    for (;;) {
        std::optional<LoginEntry> entry = hooks_.ask(text);
        if (!entry)
            return false;
        const Directory::Login login = directory.login(entry->name.trimmed(), entry->password, hooks_.wallMs());
        // Wiped before the result is looked at, so an accepted and a refused login both leave no
        // password in the entry.
        Wipe(entry->password);
        if (login.accepted()) {
            account_ = login.account;
            // The idle time starts at the login, since lastActivityMs_ may still be 0 or come from
            // an earlier login.
            lastActivityMs_ = hooks_.steadyMs();
            hooks_.account(account_->name);
            return true;
        }
        text = RefusalText(login);
    }
}

bool WindowLogin::admit(Action action)
{
    archive::Archive* reached = nullptr;
    switch (need(reached)) {
    case Need::None: return true;
    case Need::CannotCheck: hooks_.tell(cannotCheckText()); return false;
    case Need::Login: break;
    }
    if (account_) {
        // An account disabled since its login, or one that cannot be read, ends the login.
        const auto now = Directory(*reached, source_).find(account_->name);
        // A logout here empties account_, so the check below asks for a login at once. Otherwise
        // the stored role is taken over: a reviewer made an operator since the login is then
        // refused a signature.
        if (!now.ok() || !now.value || now.value->disabled)
            logOut(reached, QStringLiteral("account not usable"));
        else
            account_->role = now.value->role;
    }
    if (!account_ && !askUntilAccepted(*reached, QCoreApplication::translate("accounts::WindowLogin", "请先登录，再%1。").arg(ActionWindowText(action))))
        return false;
    // An attempt counts as activity even when the role then refuses it.
    lastActivityMs_ = hooks_.steadyMs();
    if (Allows(account_->role, action))
        return true;
    hooks_.tell(QCoreApplication::translate("accounts::WindowLogin", "账户 %1（%2）无权%3。")
                    .arg(account_->name, RoleText(account_->role), ActionWindowText(action)));
    return false;
}

QString WindowLogin::confirmPassword(QByteArray password)
{
    archive::Archive* reached = hooks_.archive();
    if (!account_ || !reached) {
        Wipe(password);
        return !account_ ? QCoreApplication::translate("accounts::WindowLogin", "请先登录。") : QCoreApplication::translate("accounts::WindowLogin", "无法核对密码：%1").arg(hooks_.unreachable());
    }
    // Whatever the answer, account_ and the idle time stay as they were.
    const Directory::Login again =
        Directory(*reached, source_, settings_.lockout, cost_).login(account_->name, password, hooks_.wallMs());
    Wipe(password);
    return again.accepted() ? QString() : RefusalText(again);
}

void WindowLogin::touch()
{
    if (account_)
        lastActivityMs_ = hooks_.steadyMs();
}

void WindowLogin::logOut(archive::Archive* archive, const QString& why)
{
    if (!account_)
        return;
    // Without an archive the login still ends, only with no entry. The entry comes before the
    // reset because it carries the account's name.
    if (archive) {
        archive::AuditEntry e;
        e.kind = archive::AuditKind::Login;
        e.target = QStringLiteral("account %1").arg(account_->name);
        e.newValue = QStringLiteral("logged out");
        e.detail = why;  // a code, not a sentence
        e.outcome = archive::AuditOutcome::Done;
        e.source = source_;
        e.account = account_->name;
        archive->audit(e);  // a logout that cannot be kept still ends the login
    }
    account_.reset();
    hooks_.account(QString());
}

bool WindowLogin::checkIdle()
{
    // With 15 idle minutes idleMs is 15 * 60 * 1000 = 900000: after 899999 ms the login stays,
    // after 900000 it ends.
    if (!account_ || hooks_.steadyMs() - lastActivityMs_ < idleMs())
        return false;
    archive::Archive* reached = hooks_.archive();
    logOut(reached, QStringLiteral("idle %1 min").arg(settings_.idleMinutes));
    // With the archive out of reach no dialog opens here, and the next admit deals with it. The
    // answer is true even when the operator cancels the new login.
    if (reached)
        askUntilAccepted(*reached, QCoreApplication::translate("accounts::WindowLogin", "%1 分钟无操作，已退出登录，请重新登录。").arg(settings_.idleMinutes));
    return true;
}

}  // namespace accounts
