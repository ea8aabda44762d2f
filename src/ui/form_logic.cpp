#include "form_logic.h"

#include "archive/address.h"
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
      sensors(ctx, grid),
      archive(archive::DefaultArchivePath(services.programFolder), [this](const QString& text) { ctx.tell(text); })
{
    traffic.attach(link);
    // Every decoding of records, whatever its path, goes into the archive;
    // the decoding, its files and the export do not wait on its fate.
    exporting.onDecoded = [this](const records::RecordSet& set, const QString& command) { archive.merge(set, command); };
}

void FormLogic::load() { panel::RunStartup(ctx, ports, grid); }

}  // namespace ui
