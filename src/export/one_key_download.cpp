// "一键读取所有记录": record information, the block loop and the decoding, as one operation.
#include "exporting.h"


namespace exporter {

void Exporting::cmdReadAllpage()
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    records_.readRecordInfo(op->station);
    // Without the count the decoding would list nothing, and say nothing.
    if (ctx_.link.isOpen() && records_.txtRecord.text().isEmpty()) {
        ctx_.tell(QStringLiteral("未能读到记录条数（记录仪无应答或应答不完整），未读取记录，请检查连接后重试。"));
        return;
    }
    const QString report = records_.blockLoop(op->station);
    decode();  // also on what was read before a stop or a lost port
    if (!report.isEmpty())
        ctx_.tell(report);
}

}  // namespace exporter
