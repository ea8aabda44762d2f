// The block loop: the whole record memory, 200 bytes a block.
#include "record_format.h"
#include "records.h"

namespace records {

void Records::CmdReadByPage()
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    const QString report = blockLoop(op->station);
    if (!report.isEmpty())
        ctx_.tell(report);
}

QString Records::blockLoop(quint8 station)
{
    const panel::FieldValue blocks = panel::CheckNumber(txtRecPages.text(), QStringLiteral("页数"), 0, kMaxBlocks);
    if (!blocks)
        return blocks.error;

    KeepReading = true;
    txtReceive.clear();
    txtHaveDone.clear();
    PicCounter.setVisible(true);

    // A port closed from the start reads nothing, as every block would come back
    // empty; a port lost on the way ends the loop and is told.
    const bool openAtStart = ctx_.link.isOpen();
    bool lost = false;
    int read = 0;
    ReadFaults faults;
    for (int k = 0; k < *blocks; ++k) {
        lblCountIC.setText(QString::number(k));
        if (!KeepReading)
            break;
        if (!ctx_.link.isOpen()) {
            lost = openAtStart;
            break;
        }
        const PageRead block = ReadChecked(ctx_, station, k * kBlockBytes, kBlockRegisters);
        if (block.status == ReadStatus::PortLost) {
            lost = true;  // the block was cut off; what came of it is not kept
            break;
        }
        txtReceive.append(block.text);
        faults.note(block, QStringLiteral("地址 %1").arg(k * kBlockBytes));
        ++read;
        ctx_.link.pause(600);
    }
    PicCounter.setVisible(false);

    QStringList report;
    if (lost)
        report << QStringLiteral("串口已断开，读取中止：共 %1 块，已读完 %2 块（%3 字节），已读取的数据已保留。")
                      .arg(*blocks)
                      .arg(read)
                      .arg(read * kBlockBytes);
    report << faults.describe();
    const int size = ctx_.shared.recordSize();
    const auto held = panel::ToWhole(txtRecord.text(), panel::Rounding::WholePart);
    if (*blocks == kMaxBlocks && held && *held > ReachableRecords(size))
        report << QStringLiteral("记录仪中有 %1 条记录，按块读取只能读到前 %2 条，其余 %3 条无法读取。")
                      .arg(*held)
                      .arg(ReachableRecords(size))
                      .arg(*held - ReachableRecords(size));
    return report.join(QLatin1Char('\n'));
}

}  // namespace records
