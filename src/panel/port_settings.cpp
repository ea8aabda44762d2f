/*
 * Keeps the port and baud selections and opens the serial port from them. pick() and cmdCom() each
 * take a lease on the link, close the port, set CommPort and go through reopen(), which also
 * reports failures. Only cmdCom() changes the baud rate and writes comm.set. The list positions
 * are kept apart from the port numbers: position 0 stands for COM1.
 */
#include "port_settings.h"

#include "bus/settings_files.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/serial_port.h"

#include <QCoreApplication>

namespace panel {
namespace {

const QString kInUse = QStringLiteral("Selected serial port has been used by other devices!");

}  // namespace

PortSettings::PortSettings(Context& ctx, QObject* parent) : QObject(parent), ctx_(ctx) {}

QStringList PortSettings::PortEntries()
{
    QStringList entries;
    for (int n = 1; n <= 25; ++n)
        entries << QStringLiteral("COM%1").arg(n);
    return entries;
}

QStringList PortSettings::BaudEntries()
{
    return {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400")};
}

void PortSettings::setCombo1(int index)
{
    if (index == combo1Index_)
        return;
    combo1Index_ = index;
    emit combo1IndexChanged(index);
}

void PortSettings::selectBaud(int index)
{
    // -1 is let through because it means nothing selected; other positions outside the list are
    // ignored without a signal.
    if (index < -1 || index >= BaudEntries().size() || index == combo2Index_)
        return;
    combo2Index_ = index;
    emit combo2IndexChanged(index);
}

// True means the caller may go on, not that the port is open: a port that was not found or failed
// to open also returns true, so cmdCom() still saves the choice. The results that put up a message
// box return false.
bool PortSettings::reopen()
{
    ctx_.port.close();
    const auto result = ctx_.port.open(CommPort);
    switch (result) {
    case platform::OpenResult::Opened:
        ctx_.link.OpenOnComm();
        // A successful open takes away whatever the status line said, including an earlier
        // connection failure.
        ctx_.echo.notice.setText({});
        return true;
    case platform::OpenResult::InUse:
        ctx_.dialogs.message(kInUse, QStringLiteral("System Information"), platform::Buttons::Ok,
                             platform::Icon::Exclamation);
        // busyNote may be unset, and an empty answer leaves the status line as it was.
        if (busyNote)
            if (const QString note = busyNote(CommPort); !note.isEmpty())
                ctx_.echo.notice.setText(note);
        return false;
    case platform::OpenResult::NoPermission:
        ctx_.dialogs.message(
            QCoreApplication::translate("panel", "无法打开串口 COM%1（%2）：当前用户没有访问该设备的权限。\n"
                           "请把当前用户加入设备所属的用户组（Debian 上为 dialout：sudo usermod -aG dialout 用户名），"
                           "然后重新登录。")
                .arg(CommPort)
                .arg(ctx_.port.deviceFor(CommPort)),
            QStringLiteral("System Information"), platform::Buttons::Ok, platform::Icon::Exclamation);
        return false;
    case platform::OpenResult::BadAddress:
        // ports/COMn is a file, but the address in it cannot be used: say
        // which file and what is wrong; nothing is sent.
        ctx_.dialogs.message(QCoreApplication::translate("panel", "COM%1 的线路地址不能使用，未发送任何数据。\n%2").arg(CommPort).arg(ctx_.port.openProblem()),
                             QStringLiteral("System Information"), platform::Buttons::Ok, platform::Icon::Exclamation);
        return false;
    case platform::OpenResult::NotFound:
    case platform::OpenResult::Failed:
        // A network line that did not connect says why on the status line;
        // the next command tries it again. A serial port is not reported:
        // every command then finds the port closed.
        if (const QString problem = ctx_.port.openProblem(); !problem.isEmpty())
            ctx_.echo.notice.setText(QCoreApplication::translate("panel", "无法连接 COM%1 的网络线路：%2。下一次操作时将重新连接。").arg(CommPort).arg(problem));
        return true;
    }
    return true;
}

void PortSettings::pick(int index)
{
    // Held until the function returns, so it covers the close, the change of CommPort and the
    // reopen. Without a lease nothing changes, not even the selection.
    auto lease = ctx_.link.begin();
    if (!lease)
        return;
    setCombo1(index);
    ctx_.port.close();
    // Position 3 gives COM4. A position outside the list leaves CommPort alone, and reopen() then
    // opens the previous port again.
    if (index >= 0 && index < PortEntries().size())
        CommPort = index + 1;  // a port number of 0 is refused; the previous one stays
    reopen();
}

void PortSettings::cmdCom()
{
    auto lease = ctx_.link.begin();
    if (!lease)
        return;
    ctx_.port.close();
    if (combo1Index_ >= 0)
        CommPort = combo1Index_ + 1;
    // Taken from CommPort rather than the selection, so with nothing selected the port already in
    // use is the one saved.
    PortNumber = CommPort;
    // With no baud entry selected the rate becomes 9600, whatever BaudRate held before.
    BaudRate = combo2Index_ >= 0 ? BaudEntries()[combo2Index_].toInt() : 9600;
    // Set between the close and the open, so that the new rate is in place when reopen() opens the
    // port.
    ctx_.port.applySettings(platform::SettingsText(BaudRate));
    // A stop here leaves comm.set unwritten, while PortNumber and BaudRate already hold the new
    // choice.
    if (!reopen())
        return;
    const QString file = ctx_.path(QStringLiteral("comm.set"));
    // The port is already reopened by now, so a failed write loses only the stored copy; the new
    // settings stay in use for this run.
    if (!ctx_.files.writeAll(file, bus::CommSetText(PortNumber, BaudRate))) {
        ctx_.dialogs.message(QCoreApplication::translate("panel", "无法保存串口设置文件 %1：%2").arg(file, ctx_.files.lastError()),
                             QStringLiteral("System Information"), platform::Buttons::Ok,
                             platform::Icon::Exclamation);
        return;
    }
    ctx_.dialogs.message(QStringLiteral("Save successfully"), QStringLiteral("System Prompted"),
                         platform::Buttons::Ok, platform::Icon::None);
}

}  // namespace panel
