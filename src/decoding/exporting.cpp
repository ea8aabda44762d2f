#include "exporting.h"

namespace decoding {

Exporting::Exporting(panel::Context& ctx, records::Records& records, WorkbookFactory makeWorkbook, QObject* parent)
    : QObject(parent), ctx_(ctx), records_(records), makeWorkbook_(std::move(makeWorkbook))
{
}

void Exporting::cmdReadAllpage()
{
    if (!ctx_.shared.admits(accounts::Action::Download))
        return;
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    const std::optional<QString> report = records_.downloadAll(op->station);
    if (!report)
        return;  // no count came: nothing read, the operator has been told
    decode(QStringLiteral("一键读取所有记录"));  // also on what was read before a stop or a lost port
    if (!report->isEmpty())
        ctx_.tell(*report);
}

}  // namespace decoding
