// "一键读取所有记录": record information, the block loop and the decoding, as one operation.
#include "exporting.h"

namespace exporter {

void Exporting::cmdReadAllpage()
{
    auto lease = ctx_.link.begin();
    if (!lease)
        return;
    const auto station = ctx_.station();
    if (!station)
        return;
    records_.readRecordInfo(*station);
    const QString report = records_.blockLoop(*station);
    decode();  // also on what was read before a stop or a lost port
    if (!report.isEmpty())
        ctx_.tell(report);
}

}  // namespace exporter
