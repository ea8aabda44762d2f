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
      device(ctx, grid),
      records(ctx),
      exporting(ctx, records),
      sensors(ctx, grid)
{
    traffic.attach(link);
}

void FormLogic::load() { panel::RunStartup(ctx, ports, grid); }

}  // namespace ui
