// "单页": three records' length from the block numbered in txtRecCount.
#include "field_checks.h"
#include "record_reads_core.h"
#include "records.h"

#include "bus/hex.h"

#include <QCoreApplication>

namespace records {

// Reads one block, three records long, into the raw text and moves txtRecCount on by one. The
// lease is taken first, and a field that fails its check ends the click before a request is made.
// Faults are gathered during the read and told together at the end, once the page is up to date.
void Records::Command2()
{
    auto lease = ctx_.link.begin();
    if (!lease)
        return;
    const auto total = ctx_.check(WholeField(txtRecord, QCoreApplication::translate("records", "条数")));
    if (!total)
        return;
    const auto number = ctx_.check(WholeField(txtRecCount, QCoreApplication::translate("records", "读取第")));
    if (!number)
        return;
    // Also taken when the count is 0, whatever number is asked for.
    if (!(*total >= *number && *total != 0)) {
        endTimedRun();
        return;
    }
    const auto station = ctx_.station();
    if (!station)
        return;
    // A number below 1 reads block 1; the field is corrected once the request was not refused as
    // out of range.
    const qint64 b = std::max(1, *number);
    const int size = RecordSize(ctx_.shared.PointCount);
    ReadFaults faults;
    const bus::Outcome<QByteArray> block = ReadSingleBlock(ctx_.link, *station, ctx_.shared.PointCount, b, pageLog(faults));
    if (block.refused == bus::Refusal::BadParameter) {
        ctx_.tell(QCoreApplication::translate("records", "第 %1 页（从地址 %2 起 %3 字节）超出了请求能表示的起始地址 0 到 65535，未读取。")
                      .arg(b)
                      .arg((b - 1) * 3 * size)
                      .arg(3 * size));
        return;
    }
    if (*number < 1)
        txtRecCount.setText(QStringLiteral("1"));

    // A read without a value goes on with empty bytes, and the number still advances.
    const QByteArray data = block.value.value_or(QByteArray());
    // Blocks count from 1: with a record size of 20, block 3 starts at 2 * 20 * 3 = 120.
    lblSearchAdd.setText(QString::number((b - 1) * size * 3));
    lblCountIC.setText(txtRecCount.text());
    ctx_.echo.showText(bus::ShowHex(data));
    addToReceive(data, *station);
    txtRecCount.setText(QString::number(b + 1));
    for (const bus::StepFault& fault : block.faults)
        faults.note(fault, QCoreApplication::translate("records", "地址 %1").arg(fault.step));
    if (!faults.isEmpty())
        ctx_.tell(faults.describe().join(QLatin1Char('\n')));
}

}  // namespace records
