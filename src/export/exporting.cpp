#include "exporting.h"

namespace exporter {

Exporting::Exporting(bus::Context& ctx, records::Records& records, QObject* parent)
    : QObject(parent), ctx_(ctx), records_(records)
{
}

}  // namespace exporter
