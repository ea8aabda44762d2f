/*
 * Wires the spreadsheet export to this namespace's decoder, line format and XLS workbook maker,
 * and runs it while holding the link.
 */
#include "exporting.h"

#include "platform/workbook_xls.h"

namespace exporter {

Exporting::Exporting(panel::Context& ctx, records::Records& records, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      records_(records),
      spreadsheet_(ctx, records,
                   {[](const QString& raw, int points, const QString& limit, const std::function<void(int)>& progress) {
                        // DecodeRecords is overloaded; the lambda settles on the four-argument
                        // form.
                        return DecodeRecords(raw, points, limit, progress);
                    },
                    DecodedLine},
                   platform::MakeXlsWorkbook)
{
}

void Exporting::cmdDoWithData()
{
    auto lease = ctx_.link.begin();  // not in the middle of a download
    if (!lease)
        return;
    // Without a result, the previous decoding stays in place.
    if (auto result = spreadsheet_.run())
        decoded = std::move(*result);
}

}  // namespace exporter
