// Frame14 "有效记录总数（及指针）": record count, pointer, blocks, clearing.
#include "record_format.h"
#include "records.h"

#include "panel/read_notice.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <algorithm>

namespace records {

void Records::cmdPoint()
{
    // op stays in scope to the end of the method, because ReadRecordInfo expects its caller to
    // hold the link already.
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    readRecordInfo(op->station);
}

void Records::readRecordInfo(quint8 station)
{
    ctx_.echo.clear();
    // Emptied before the read, so a failed read leaves no old count behind; readOneRecord does
    // nothing while this field is empty.
    txtRecord.setText({});
    showRecordInfo(ReadRecordInfo(ctx_.link, station, ctx_.shared.PointCount));
}

void Records::showRecordInfo(const bus::Outcome<RecordInfo>& info)
{
    panel::ShowReadOutcome(ctx_.echo.notice, info);
    // Tested before the value, since a refused read must not reach the block calculation below.
    if (info.refused != bus::Refusal::None)
        return;  // the port is closed: the pointer and the blocks stay as they were
    if (info.value) {
        txtRecord.setText(QString::number(info.value->count));
        txtRecPoint.setText(QString::number(info.value->pointer));
        txtRecPages.setText(QString::number(info.value->blocks));
        return;
    }
    // Without a count, the blocks are worked out again from the pointer still in its field, with
    // the current point count. A negative pointer counts as 0, which gives 1 block; text that is
    // no number leaves the blocks alone.
    if (const auto pointer = panel::ToWhole(txtRecPoint.text(), panel::Rounding::WholePart))
        txtRecPages.setText(
            QString::number(BlockCount(std::max<qint64>(0, *pointer), RecordSize(ctx_.shared.PointCount))));
}

// Shared end of the four write commands. It neither checks permission nor begins an operation, so
// each caller does both first and keeps its op alive through the call.
void Records::write(RecordWriteKind kind, quint8 station)
{
    emit recordsWritten(WriteRecords(ctx_.link, station, kind));  // the reply shows in txtState
}

void Records::cmdClearRecCount()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    if (const auto op = ctx_.beginOperation())
        write(RecordWriteKind::ClearCount, op->station);
}

void Records::cmdWriteREC()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    if (const auto op = ctx_.beginOperation())
        write(RecordWriteKind::ClearPointer, op->station);
}

void Records::cmdReadAddress()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    // The operation begins before the question is asked and lasts until the method returns, so it
    // is still held while the dialog waits. Any answer but Yes ends it with nothing written.
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    const auto answer = ctx_.dialogs.message(QCoreApplication::translate("records", "确定要清除所有记录嘛?清除后，所有记录将重新开始"), QString(),
                                             platform::Buttons::YesNo, platform::Icon::None);
    if (answer == platform::Answer::Yes)
        write(RecordWriteKind::ClearMemory, op->station);
}

void Records::Command1()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    if (const auto op = ctx_.beginOperation())
        write(RecordWriteKind::TakeRecord, op->station);
}

}  // namespace records
