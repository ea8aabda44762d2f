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
      trail(archive::DefaultArchivePath(services.programFolder)),
      archive(archive::DefaultArchivePath(services.programFolder), [this](const QString& text) { ctx.tell(text); })
{
    traffic.attach(link);
    trail.watch(link);
    connect(&sensors, &sensors::Sensors::tableRead, &trail, &archive_feed::Keeper::tableRead);
    connect(&sensors, &sensors::Sensors::serialWriteTried, &trail, &archive_feed::Keeper::serialWriteTried);
    // Every decoding of records, whatever its path, goes into the archive
    // (its merge is audited there); the decoding, its files and the export
    // do not wait on its fate, and the operator is told once of a problem.
    exporting.onDecoded = [this](const records::RecordSet& set, const QString& command) { archive.merge(set, command); };
}

void FormLogic::load() { panel::RunStartup(ctx, ports, grid); }

}  // namespace ui
