/*
 * Carries the line settings between their file, the link and the port, and puts line trouble on
 * the status line. Both load() and save() set the public settings member and then call apply(),
 * which hands the values on. The constructor only wires signals, so the settings reach the link
 * first when one of those two runs.
 */
#include "line_setup.h"

#include "lines/addressed_port.h"
#include "lines/connect_again.h"
#include "platform/files.h"

#include <QCoreApplication>

namespace panel {

LineSetup::LineSetup(Context& ctx, lines::AddressedPort* addressed, QObject* parent)
    : QObject(parent), ctx_(ctx), addressed_(addressed)
{
    if (addressed_)
        lines::ConnectAgainAtNextCycle(ctx_.link, *addressed_);
    // After the echo's own words for a lost port: a network line is not
    // picked again, it is connected again by the next command.
    connect(&ctx_.link, &bus::Link::portLost, this, [this] {
        if (addressed_ && addressed_->onNetwork())
            ctx_.echo.notice.setText(QCoreApplication::translate("panel", "网络线路已断开：%1。下一次操作时将重新连接。").arg(addressed_->openProblem()));
    });
    connect(&ctx_.link, &bus::Link::lineRefused, this, [this](const QString& why) {
        ctx_.echo.notice.setText(QCoreApplication::translate("panel", "此线路不能传送该命令，未发送任何数据：%1").arg(why));
    });
}

void LineSetup::load()
{
    const QString path = lines::LineSettingsPath(ctx_.programFolder);
    // An unreadable file skips the block and leaves settings as they are. A file with bad lines
    // still supplies what the parser returned, and the notice names the rest.
    if (const auto bytes = ctx_.files.readAll(path)) {
        const lines::LineSettingsParse parse = lines::ParseLineSettings(*bytes);
        settings = parse.settings;
        if (!parse.problems.isEmpty())
            ctx_.echo.notice.setText(QCoreApplication::translate("panel", "线路设置文件 %1 有误，未采用的行：%2").arg(path, parse.problems.join(QCoreApplication::translate("panel", "；"))));
    }
    // Runs without a file too, so that the defaults reach the link and the port.
    apply();
}

bool LineSetup::save(const lines::LineSettings& changed)
{
    // Stored and applied before the write, so a failed write returns false with the new values
    // already in force.
    settings = changed;
    apply();
    const QString path = lines::LineSettingsPath(ctx_.programFolder);
    if (!ctx_.files.writeAll(path, lines::LineSettingsText(settings))) {
        ctx_.tell(QCoreApplication::translate("panel", "无法保存线路设置文件 %1：%2").arg(path, ctx_.files.lastError()));
        return false;
    }
    return true;
}

void LineSetup::apply()
{
    // The reply wait belongs to the link and is set in either case; the pause needs a port that
    // can open network lines.
    ctx_.link.setLeastReplyWaitMs(settings.replyWaitMs);
    if (addressed_)
        addressed_->setPauseAfterConnect(settings.connectPauseMs);
}

}  // namespace panel
