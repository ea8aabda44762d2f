#include "device_config.h"

#include "address.h"
#include "parameters.h"
#include "scale.h"
#include "schedule.h"

#include "panel/startup.h"
#include "platform/clock.h"

namespace config {

DeviceConfig::DeviceConfig(panel::Context& ctx, panel::PointGrid& grid, QObject* parent)
    : QObject(parent), ctx_(ctx), grid_(grid)
{
}

panel::Field& DeviceConfig::txtSetValues(int i)
{
    panel::Field* const boxes[kParameterCount] = {
        &txtSetValues_0, &txtSetValues_1, &txtSetValues_2,  &txtSetValues_3,          &txtSetValues_4,
        &txtSetValues_5, &txtSetValues_6, &txtSetValues_7,  &txtSetValues_8,          &txtSetValues_9,
        &txtSetValues_10, &ctx_.shared.txtSetValues_11, &txtSetValues_12, &txtSetValues_13, &txtSetValues_14,
    };
    return *boxes[i];
}

TimeBoxes DeviceConfig::timeBoxes()
{
    return {&txtTime_0, &txtTime_1, &txtTime_2, &txtTime_3, &txtTime_4, &txtTime_5, &txtTime_6};
}

void DeviceConfig::cmdReadSet(int i)
{
    if (i < 0 || i >= kParameterCount)
        return;
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    if (i == kPointCountParameter) {
        // The start-up read; it reports a bad station on the status line, a click gets a message.
        if (ctx_.station())
            panel::ReadPointCount(ctx_);
        return;
    }
    ReadRegisterInto(ctx_, ParameterRegister(i), 500, txtSetValues(i));
}

void DeviceConfig::cmdSetV(int i)
{
    if (i < 0 || i >= kParameterCount || i == kPointCountParameter)
        return;
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    WriteRegisterFrom(ctx_, ParameterRegister(i), txtSetValues(i).text(), ParameterName(i));
}

void DeviceConfig::cmdSetNum()
{
    // Nothing is sent, but the point count sizes whatever operation holds the link.
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    const QString problem = panel::ApplyPointCount(ctx_, grid_, ctx_.shared.txtSetValues_11.text());
    if (!problem.isEmpty())
        ctx_.tell(problem);
}

void DeviceConfig::cmdReadAdd()
{
    const auto lease = ctx_.link.begin();
    if (lease)
        ReadAddress(ctx_, txtSetID_0);
}

void DeviceConfig::cmdChangeID()
{
    const auto lease = ctx_.link.begin();
    if (lease)
        ChangeAddress(ctx_, txtSetID_0, txtSetID_1);
}

void DeviceConfig::cmdTimeRead()
{
    const auto lease = ctx_.link.begin();
    if (lease)
        ReadTime(ctx_, kDeviceClock, timeBoxes());
}

void DeviceConfig::cmdTimeWrite()
{
    const auto lease = ctx_.link.begin();
    if (lease)
        WriteTime(ctx_, kDeviceClock, timeBoxes());
}

void DeviceConfig::cmdCurrent()
{
    const TimeTexts texts = PcTimeTexts(ctx_.clock.localNow());
    const TimeBoxes boxes = timeBoxes();
    for (int k = 0; k < kTimeBoxes; ++k)
        boxes[k]->setText(texts[k]);
}

void DeviceConfig::cmdReadInterv()
{
    const auto lease = ctx_.link.begin();
    if (lease)
        ReadRecordInterval(ctx_, txtRecInt);
}

void DeviceConfig::cmdSetRecInt()
{
    const auto lease = ctx_.link.begin();
    if (lease)
        WriteRecordInterval(ctx_, txtRecInt);
}

void DeviceConfig::cmdRecStart()
{
    const auto lease = ctx_.link.begin();
    if (lease)
        ReadTime(ctx_, kStartTime, timeBoxes());
}

void DeviceConfig::cmdSetRecTime()
{
    const auto lease = ctx_.link.begin();
    if (lease)
        WriteTime(ctx_, kStartTime, timeBoxes());
}

void DeviceConfig::cmdStartMonitor()
{
    const auto lease = ctx_.link.begin();
    if (lease)
        ReadStorageMonitor(ctx_, lblStartCount, lblMinuterCount);
}

void DeviceConfig::cmdReadScale(int i)
{
    if (i < 0 || i >= kScaleFactors)
        return;
    const auto lease = ctx_.link.begin();
    if (lease)
        ReadScale(ctx_, i, txtScaleValue(i));
}

void DeviceConfig::cmdSetScale(int i)
{
    if (i < 0 || i >= kScaleFactors)
        return;
    const auto lease = ctx_.link.begin();
    if (lease)
        WriteScale(ctx_, i, txtScaleValue(i));
}

}  // namespace config
