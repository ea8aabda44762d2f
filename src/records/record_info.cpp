// Frame14 "有效记录总数（及指针）": record count, pointer, blocks, clearing.
#include "multi_register_write.h"
#include "record_format.h"
#include "records.h"

#include "bus/requests.h"
#include "bus/register_writes.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace records {

void Records::cmdPoint()
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    readRecordInfo(op->station);
}

void Records::readRecordInfo(quint8 station)
{
    ctx_.echo.clear();
    txtRecord.setText({});
    if (!ctx_.link.isOpen())
        return;  // the pointer and the blocks stay as they were

    const QByteArray reply = ctx_.link.run(bus::ReadHoldingRegisters(station, 0x008A, 1)).reply;
    if (reply.size() >= 5)
        txtRecord.setText(QString::number(quint8(reply[3]) * 256 + quint8(reply[4])));

    const int size = ctx_.shared.recordSize();
    if (const auto count = panel::ToWhole(txtRecord.text(), panel::Rounding::WholePart))
        txtRecPoint.setText(QString::number(RecordPointer(*count, size)));
    if (const auto pointer = panel::ToWhole(txtRecPoint.text(), panel::Rounding::WholePart))
        txtRecPages.setText(QString::number(BlockCount(std::max<qint64>(0, *pointer), size)));
}

void Records::cmdClearRecCount()
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    ModbusSetMultiReg(ctx_.link, op->station, 0x008A, 1, QByteArray(2, '\0'));  // its reply shows in txtState
}

void Records::cmdWriteREC()
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    ModbusSetMultiReg(ctx_.link, op->station, 0x008B, 2, QByteArray(4, '\0'));
}

void Records::cmdReadAddress()
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    const auto answer = ctx_.dialogs.message(QStringLiteral("确定要清除所有记录嘛?清除后，所有记录将重新开始"), QString(),
                                             platform::Buttons::YesNo, platform::Icon::None);
    if (answer == platform::Answer::Yes)
        bus::ModbusSetCoil(ctx_.link, op->station, 0, 3, 1);
}

void Records::Command1()
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    bus::ModbusSetCoil(ctx_.link, op->station, 0, 0, 1);
}

}  // namespace records
