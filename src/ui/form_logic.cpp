#include "form_logic.h"

#include <QCoreApplication>

#include "lines/addressed_port.h"
#include "monitor/port_hold.h"
#include "platform/serial_port.h"
#include "panel/startup.h"
#include "archive/address.h"
#include "analysis_page/archive_sentences.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace ui {
namespace {

// A server archive found away is tried again after half a minute, not at
// every write: each try may wait for the connection's timeout.
constexpr int kServerRetryPauseMs = 30000;

archive::Options WindowArchiveOptions(const archive::ArchiveChoice& choice, platform::Clock& clock)
{
    archive::Options options = choice.options();
    options.serverRetryPauseMs = kServerRetryPauseMs;
    options.steadyMs = [&clock] { return clock.nowMs(); };
    return options;
}

// How often the idle time is looked at while a login is on.
constexpr int kIdleLookMs = 5000;

// The login dialog: the name and the password, the password not shown.
std::optional<accounts::LoginEntry> AskLogin(platform::Dialogs& dialogs, const QString& text)
{
    const std::optional<QStringList> typed =
        dialogs.fillIn(QCoreApplication::translate("ui::FormLogic", "登录"), text,
                       {{QStringLiteral("txtLoginName"), QCoreApplication::translate("ui::FormLogic", "用户名"), {}},
                        {QStringLiteral("txtLoginPassword"), QCoreApplication::translate("ui::FormLogic", "密码"), {},
                         true}});
    if (!typed || typed->size() != 2)
        return std::nullopt;
    return accounts::LoginEntry{typed->at(0), typed->at(1).toUtf8()};
}

// The records not merged, in the operator's words.
QString LeftOutText(const records::WholeRecords& whole)
{
    using Why = records::LeftOutRecord::Why;
    const auto numbers = [](qint64 first, qint64 last) {
        return first == last ? QCoreApplication::translate("ui", "第 %1 条").arg(first) : QCoreApplication::translate("ui", "第 %1-%2 条").arg(first).arg(last);
    };
    const auto words = [](const records::LeftOutRecord& r) {
        switch (r.why) {
        case Why::BadBlock: return QCoreApplication::translate("ui", "第 %1 块的回复未通过校验").arg(r.block);
        case Why::NoReply: return QCoreApplication::translate("ui", "第 %1 块无回复").arg(r.block);
        case Why::NotRead: return QCoreApplication::translate("ui", "第 %1 块未读取").arg(r.block);
        case Why::Cut: return QCoreApplication::translate("ui", "记录不完整，只有 %1 个测点的值，应有 %2 个").arg(r.values).arg(r.pointCount);
        }
        return QString();
    };
    return QCoreApplication::translate("ui", "%1 条记录未存入存档：%2。重新下载读到完整的记录后即可存入。")
        .arg(whole.leftOut.size())
        .arg(whole.runs(numbers, words));
}

}  // namespace

FormLogic::FormLogic(const Services& services, QObject* parent)
    : QObject(parent),
      link(services.port, services.clock),
      echo(link),
      dialogs(services.dialogs,
              [this] {
                  platform::KeptFiles kept{ctx.programFolder, {archive::DefaultArchivePath(ctx.programFolder),
                                                               archiveChoice.outboxPath}};
                  const archive::Address where = archive::ParseAddress(archiveChoice.address, ctx.programFolder);
                  if (!archiveChoice.address.isEmpty() && where.engine == archive::Address::Engine::Sqlite)
                      kept.archives << where.location;
                  return kept;
              }),
      ctx{services.port, services.clock, dialogs, services.files, services.programFolder, link, echo, shared},
      ports(ctx),
      lineSetup(ctx, qobject_cast<lines::AddressedPort*>(&services.port)),
      polling(ctx, grid),
      publishing(services.programFolder, polling, grid),
      device(ctx, grid),
      records(ctx),
      exporting(ctx, records),
      sensors(ctx, grid),
      archiveChoice(archive::ChooseArchive(services.programFolder)),
      archive(archiveChoice.address, archiveChoice.outboxPath, WindowArchiveOptions(archiveChoice, services.clock),
              [this](const QString& text) { ctx.tell(text); }),
      trail(archive.destination()),
      login(services.programFolder, QStringLiteral("window"), accounts::LoadLoginSettings(services.programFolder).settings,
            {[this] { return accountsOn(); },
             [this] { return archive.archive(); },
             [this] { return analysis_page::ArchiveProblemText(archive.openingProblem()); },
             [this](const QString& text) { return AskLogin(dialogs, text); },
             [this](const QString& text) { ctx.tell(text); },
             [this](const QString& name) { archive.destination().setAccount(name); },
             [&clock = services.clock] { return clock.nowMs(); },
             [&clock = services.clock] { return clock.localNow().toMSecsSinceEpoch(); }}),
      idleTimer_(services.clock.createTimer())
{
    shared.admit = [this](accounts::Action action) { return login.admit(action); };
    // Not in the middle of an operation: its entries keep the account it began under.
    connect(idleTimer_.get(), &platform::Timer::tick, this, [this] {
        if (!link.busy())
            login.checkIdle();
    });
    traffic.attach(link);
    // An audit problem reaches the operator as a merge problem does.
    trail.setTell([this](const archive::Notice& notice) { archive.tell(notice); });
    trail.watch(link);
    connect(&sensors, &sensors::Sensors::tableRead, &trail, &archive_feed::Keeper::tableRead);
    connect(&sensors, &sensors::Sensors::serialWriteTried, &trail, &archive_feed::Keeper::serialWriteTried);
    // Every decoding of records, whatever its path, goes into the archive
    // (its merge is audited there); the decoding, its files and the export
    // do not wait on its fate, and the operator is told once of a problem.
    // Only whole records of blocks read right are merged: what the archive
    // keeps it keeps for good. The box and the files show the decoding whole.
    exporting.onDecoded = [this](const records::RecordSet& set, const QString& command) {
        if (!archiveChoice.refused.isEmpty()) {  // told at the start; the records stay where they are
            ctx.tell(QCoreApplication::translate("ui", "记录未存入存档：%1").arg(archiveChoice.refused));
            return;
        }
        const records::WholeRecords whole = records.wholeRecords(set);
        archive.merge(whole.kept, command);
        if (whole.leftOut.isEmpty())
            return;
        const archive::Destination::Kept kept = archive.destination().audit(
            archive::LeftOutEntry(set.station, whole.leftOut.size(), whole.sentence(), command));
        if (kept.tell)
            archive.tell(*kept.tell);
        ctx.tell(LeftOutText(whole));
    };
    // A port the monitor holds: say so on the status line, and how to pause it.
    ports.busyNote = [this](int portNumber) {
        const std::optional<monitor::MonitorHold> hold = monitor::HoldOf(ctx.port.deviceFor(portNumber));
        if (!hold)
            return QString();
        return QCoreApplication::translate("ui", "COM%1 由监控服务占用（进程 %2，配置 %3）：暂停其线路请运行 logger-tool monitor pause %4 "
                              "--config %3，用完后以 logger-tool monitor resume %4 --config %3 恢复")
            .arg(portNumber)
            .arg(hold->pid)
            .arg(hold->config, hold->line);
    };
}

std::optional<bool> FormLogic::accountsOn()
{
    const qint64 now = ctx.clock.nowMs();
    if (!accountsLook_) {
        // A server away is not asked again at every action: each try may wait for its timeout.
        if (archive.address().isEmpty() ||
            (archive::IsServerAddress(archive.address()) && accountsLookFailedMs_ &&
             now - *accountsLookFailedMs_ < kServerRetryPauseMs))
            return std::nullopt;
        archive::Opening opening = archive::Archive::openSource(archive.address(), archive.options());
        if (!opening.archive) {
            accountsLookFailedMs_ = now;
            return std::nullopt;
        }
        accountsLook_ = std::move(opening.archive);
    }
    const archive::Answer<qint64> count = accountsLook_->accountCount();
    if (!count.ok()) {
        accountsLook_.reset();
        accountsLookFailedMs_ = now;
        return std::nullopt;
    }
    accountsLookFailedMs_.reset();
    return count.value > 0;
}

bool FormLogic::logInAtStart()
{
    if (const QStringList problems = accounts::LoadLoginSettings(ctx.programFolder).problems; !problems.isEmpty())
        ctx.tell(QCoreApplication::translate("ui::FormLogic", "login.set 中有无法使用的设置，已按默认值：%1")
                     .arg(problems.join(QStringLiteral("；"))));
    const accounts::WindowLogin::Start start = login.start();
    if (start == accounts::WindowLogin::Start::Cancelled)
        return false;
    // Also without accounts now: the first may come while the window is open.
    idleTimer_->setInterval(kIdleLookMs);
    idleTimer_->setEnabled(true);
    return true;
}

void FormLogic::load()
{
    lineSetup.load();  // before the port is opened: its pause after connecting
    panel::RunStartup(ctx, ports, grid);
    publishing.load();  // a problem is shown on the status line, not in a box
    for (const QString& warning : archiveChoice.warnings)
        ctx.tell(warning);
    if (!archiveChoice.refused.isEmpty())  // an archive.set that cannot be used: no archive until it is mended
        ctx.tell(QCoreApplication::translate("ui", "存档设置无法使用，记录不会存入存档：%1").arg(archiveChoice.refused));
}

}  // namespace ui
