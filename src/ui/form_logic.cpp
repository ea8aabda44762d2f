#include "form_logic.h"

#include "panel/startup.h"

namespace ui {

FormLogic::FormLogic(const Services& services, QObject* parent)
    : QObject(parent),
      link(services.port, services.clock),
      echo(link),
      ctx{services.port, services.clock, services.dialogs, services.files, services.programFolder, link, echo, shared},
      ports(ctx),
      polling(ctx, grid),
      publishing(services.programFolder, polling, grid),
      device(ctx, grid),
      records(ctx),
      exporting(ctx, records),
      sensors(ctx, grid)
{
    traffic.attach(link);
}

void FormLogic::load()
{
    panel::RunStartup(ctx, ports, grid);
    publishing.load();  // a problem is shown on the status line, not in a box
}

}  // namespace ui
