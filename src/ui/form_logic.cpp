#include "form_logic.h"

#include "lines/addressed_port.h"
#include "monitor/port_hold.h"
#include "platform/serial_port.h"
#include "panel/startup.h"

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

}  // namespace

FormLogic::FormLogic(const Services& services, QObject* parent)
    : QObject(parent),
      link(services.port, services.clock),
      echo(link),
      ctx{services.port, services.clock, services.dialogs, services.files, services.programFolder, link, echo, shared},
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
      trail(archive.destination())
{
    traffic.attach(link);
    // An audit problem reaches the operator as a merge problem does.
    trail.setTell([this](const archive::Notice& notice) { archive.tell(notice); });
    trail.watch(link);
    connect(&sensors, &sensors::Sensors::tableRead, &trail, &archive_feed::Keeper::tableRead);
    connect(&sensors, &sensors::Sensors::serialWriteTried, &trail, &archive_feed::Keeper::serialWriteTried);
    // Every decoding of records, whatever its path, goes into the archive
    // (its merge is audited there); the decoding, its files and the export
    // do not wait on its fate, and the operator is told once of a problem.
    exporting.onDecoded = [this](const records::RecordSet& set, const QString& command) { archive.merge(set, command); };
    // A port the monitor holds: say so on the status line, and how to pause it.
    ports.busyNote = [this](int portNumber) {
        const std::optional<monitor::MonitorHold> hold = monitor::HoldOf(ctx.port.deviceFor(portNumber));
        if (!hold)
            return QString();
        return QStringLiteral("COM%1 由监控服务占用（进程 %2，配置 %3）：暂停其线路请运行 logger-tool monitor pause %4 "
                              "--config %3，用完后以 logger-tool monitor resume %4 --config %3 恢复")
            .arg(portNumber)
            .arg(hold->pid)
            .arg(hold->config, hold->line);
    };
}

void FormLogic::load()
{
    lineSetup.load();  // before the port is opened: its pause after connecting
    panel::RunStartup(ctx, ports, grid);
    publishing.load();  // a problem is shown on the status line, not in a box
    for (const QString& warning : archiveChoice.warnings)  // an archive.set that cannot be used
        ctx.tell(warning);
}

}  // namespace ui
