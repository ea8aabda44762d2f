/*
 * Runs the clicks of the settings page as guarded sequences: a permission test where the logger is
 * to be written, then the hold on the link, then the check of the box texts, then one call to a
 * core function. Each early return ends the sequence before anything is sent. What a read brings
 * goes into the boxes and to the echo notice. The lease or operation is a local, so the link stays
 * held until the outcome has been dealt with. The device clock and the recording start time share
 * readTime, writeTime and the same seven boxes, and differ only in the registers passed.
 */
#include "device_config.h"

#include "address_core.h"
#include "device/parameters.h"
#include "parameters_core.h"
#include "scale_core.h"
#include "schedule_core.h"

#include "panel/read_notice.h"
#include "panel/startup.h"
#include "platform/clock.h"

#include <QCoreApplication>

namespace config {

DeviceConfig::DeviceConfig(panel::Context& ctx, panel::PointGrid& grid, QObject* parent)
    : QObject(parent), ctx_(ctx), grid_(grid)
{
    // Entry 11 gets its text too, although txtSetValues never hands that entry out; the shared box
    // keeps its own text.
    for (int i = 0; i < device::kParameterCount; ++i)
        parameterBoxes_[std::size_t(i)].setText(QString::fromUtf8(device::Parameter(i).startText));
}

// There is no range test here: i goes straight into the array, so callers test it first, as
// cmdReadSet and cmdSetV do.
panel::Field& DeviceConfig::txtSetValues(int i)
{
    return i == device::kPointCountParameter ? ctx_.shared.txtSetValues_11 : parameterBoxes_[std::size_t(i)];
}

// Texts and boxes are paired by index alone, so this order must stay that of TimeTexts, with the
// hidden weekday at index 3.
TimeBoxes DeviceConfig::timeBoxes()
{
    return {&txtTime_0, &txtTime_1, &txtTime_2, &txtTime_3, &txtTime_4, &txtTime_5, &txtTime_6};
}

void DeviceConfig::showRead(const bus::Outcome<quint16>& read, panel::Field& box)
{
    // Without a value the box keeps its former text, and only the notice tells that the number is
    // not fresh.
    if (read.value)
        box.setText(QString::number(*read.value));
    panel::ShowReadOutcome(ctx_.echo.notice, read);
}

std::optional<quint16> DeviceConfig::registerValue(const QString& text, const QString& label)
{
    // With halves going to even, "2.5" becomes 2 and "3.5" becomes 4.
    const auto value = ctx_.check(panel::CheckNumber(text, label, device::kLowestRegisterValue, device::kHighestRegisterValue,
                                                      panel::Rounding::HalfEven));
    if (!value)
        return std::nullopt;
    // The bounds of the check make this narrowing lossless.
    return quint16(*value);
}

void DeviceConfig::cmdReadSet(int i)
{
    if (!device::IsParameter(i))
        return;
    if (i == device::kPointCountParameter) {
        // The start-up read; it reports a bad station on the status line, a click gets a message.
        const auto lease = ctx_.link.begin();
        // The lease is tested first, so the station is not asked for when the link could not be
        // taken.
        if (lease && ctx_.station())
            panel::ReadPointCount(ctx_);
        return;
    }
    // op lives to the end of the if statement, which keeps the link held through both the read and
    // its display.
    if (const auto op = ctx_.beginOperation())
        showRead(ReadParameter(ctx_.link, op->station, i), txtSetValues(i));
}

void DeviceConfig::cmdSetV(int i)
{
    // Stops index 11 as well as an index out of range, before the box is looked up.
    if (!device::IsWritableParameter(i))
        return;
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    if (const auto value = registerValue(txtSetValues(i).text(), device::ParameterName(i)))
        WriteParameter(ctx_.link, op->station, i, *value);
}

void DeviceConfig::cmdSetNum()
{
    // Nothing is sent, but the point count sizes whatever operation holds the link.
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    // An empty answer means the count was applied; any other text is the message for the operator.
    const QString problem = panel::ApplyPointCount(ctx_, grid_, ctx_.shared.txtSetValues_11.text());
    if (!problem.isEmpty())
        ctx_.tell(problem);
}

void DeviceConfig::cmdReadAdd()
{
    // ReadAddress takes no station, so the bare lease is enough and the station setting plays no
    // part.
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    const bus::Outcome<quint8> address = ReadAddress(ctx_.link);
    if (address.value)
        txtSetID_0.setText(QString::number(*address.value));
    panel::ShowReadOutcome(ctx_.echo.notice, address);
}

void DeviceConfig::cmdChangeID()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    // Both addresses are checked before the change is sent, and the range 1 to 255 lets each fit
    // the quint8 casts below.
    const auto from = ctx_.check(panel::CheckNumber(txtSetID_0.text(), QCoreApplication::translate("config", "将地址"), 1, 255));
    if (!from)
        return;
    const auto to = ctx_.check(panel::CheckNumber(txtSetID_1.text(), QCoreApplication::translate("config", "改为"), 1, 255));
    if (!to)
        return;
    const bus::Outcome<bus::SingleWrite> change = ChangeAddress(ctx_.link, quint8(*from), quint8(*to));
    // The box follows the address the device echoed: after a change from 1 to 7 it shows 7, ready
    // as the start of the next change. Without an echo the old address stays.
    if (change.ok() && change.value->echoed)
        txtSetID_0.setText(QString::number(quint8(*change.value->echoed)));
}

void DeviceConfig::readTime(const TimeRegisters& where)
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    const bus::Outcome<DeviceTime> read = ReadClock(ctx_.link, op->station, where);
    if (read.value)
        ShowTime(*read.value, timeBoxes(), where.readsWeekday);
    panel::ShowReadOutcome(ctx_.echo.notice, read);
}

void DeviceConfig::writeTime(const TimeRegisters& where)
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    TimeTexts texts;
    const TimeBoxes boxes = timeBoxes();
    for (int k = 0; k < kTimeBoxes; ++k)
        texts[k] = boxes[k]->text();
    // The seven texts are judged together, so one wrong box stops the whole write and no partial
    // time is sent.
    const CheckedTime checked = CheckTimeTexts(texts);
    if (!checked.bytes) {
        ctx_.tell(checked.error);
        return;
    }
    WriteClock(ctx_.link, op->station, *checked.bytes, where);
}

void DeviceConfig::cmdTimeRead() { readTime(kDeviceClock); }

void DeviceConfig::cmdTimeWrite() { writeTime(kDeviceClock); }

void DeviceConfig::cmdCurrent()
{
    // The clock is asked once, so all boxes belong to the same instant even when a minute or a day
    // is about to turn.
    const TimeTexts texts = PcTimeTexts(ctx_.clock.localNow());
    const TimeBoxes boxes = timeBoxes();
    for (int k = 0; k < kTimeBoxes; ++k)
        boxes[k]->setText(texts[k]);
}

void DeviceConfig::cmdReadInterv()
{
    if (const auto op = ctx_.beginOperation())
        showRead(ReadRecordInterval(ctx_.link, op->station), txtRecInt);
}

void DeviceConfig::cmdSetRecInt()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    if (const auto value = registerValue(txtRecInt.text(), QCoreApplication::translate("config", "记录时间间隔")))
        WriteRecordInterval(ctx_.link, op->station, *value);
}

// The start time lands in the clock's boxes and replaces the time shown there; a cmdTimeWrite
// after it would send that start time to the clock.
void DeviceConfig::cmdRecStart() { readTime(kStartTime); }

void DeviceConfig::cmdSetRecTime() { writeTime(kStartTime); }

void DeviceConfig::cmdStartMonitor()
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    const bus::Outcome<StorageMonitor> monitor = ReadStorageMonitor(ctx_.link, op->station);
    // Both labels come from one reply, so they change together or not at all.
    if (monitor.value) {
        lblStartCount.setText(QString::number(monitor.value->secondsToStart));
        lblMinuterCount.setText(QString::number(monitor.value->intervalSeconds));
    }
    panel::ShowReadOutcome(ctx_.echo.notice, monitor);
}

void DeviceConfig::cmdReadScale(int i)
{
    // Needed before the box is chosen, because txtScaleValue answers every index but 0 with the
    // second box.
    if (i < 0 || i >= kScaleFactors)
        return;
    if (const auto op = ctx_.beginOperation())
        showRead(ReadScale(ctx_.link, op->station, i), txtScaleValue(i));
}

void DeviceConfig::cmdSetScale(int i)
{
    if (i < 0 || i >= kScaleFactors)
        return;
    // Scale factors need the calibration permission, not the WriteLogger one used by the other
    // writes here.
    if (!ctx_.shared.admits(accounts::Action::ChangeCalibration))
        return;
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    if (const auto value = registerValue(txtScaleValue(i).text(), QCoreApplication::translate("config", "缩放系数 %1").arg(i)))
        WriteScale(ctx_.link, op->station, i, *value);
}

}  // namespace config
