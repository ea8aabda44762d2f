#include "exporting.h"

#include "platform/workbook_xls.h"

namespace exporter {

Exporting::Exporting(bus::Context& ctx, records::Records& records, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      records_(records),
      spreadsheet_(ctx, records, {DecodeRecords, DecodedLine}, platform::MakeXlsWorkbook)
{
}

void Exporting::cmdDoWithData() { spreadsheet_.run(); }

}  // namespace exporter
