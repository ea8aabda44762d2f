// The logger finds sensors itself: capture of one attached sensor into a
// position, and the search of consecutive channels.
#include "sensors.h"

#include "discovery_core.h"
#include "serial_listing.h"

#include "panel/shared.h"

#include <QCoreApplication>

namespace sensors {

void Sensors::cmdAutoInput()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    ctx_.shared.requestStopPoll();
    ctx_.echo.clearState();
    // The next live poll paints them black again.
    for (int k = 0; k < ctx_.shared.PointCount; ++k)
        grid_.setValueColor(k, Qt::red);
    ctx_.echo.SentFrameText.clear();

    const auto channel = ctx_.check(panel::CheckNumber(txtObjChnid.text(), QCoreApplication::translate("sensors", "手动读入的通道号"), 0, 255));
    if (!channel)
        return;
    if (*channel == 0) {
        ctx_.tell(QCoreApplication::translate("sensors", "请指定正确的模块及通道编号"));
        return;
    }
    const auto station = ctx_.check(panel::CheckNumber(txtObjStationID.text(), QCoreApplication::translate("sensors", "手动读入的地址"), 0, 255));
    if (!station)
        return;
    const auto position = ctx_.check(panel::CheckNumber(txtSensorReadID.text(), QCoreApplication::translate("sensors", "位置编号"), 0, 255));
    if (!position)
        return;

    const bus::Outcome<CapturedSerial> captured =
        CaptureSensor(ctx_.link, {quint8(*station), quint8(*channel), quint8(*position)});
    if (captured.refused == bus::Refusal::None) {
        Show(txtSn, ListCapture(quint8(*station), *channel, *position,
                                captured.value ? std::optional(captured.value->serial) : std::nullopt));
        // The logger may have stored the sensor although its answer was lost.
        showFailure(QCoreApplication::translate("sensors", "手动读入"), captured.faults, captured.portLost,
                    QCoreApplication::translate("sensors", "记录仪可能已存入该传感器，可读序列号核对。"));
    }

    // Advanced also when the capture failed or nothing was sent, so that the
    // operator can attach the next sensor.
    txtSensorReadID.setText(QString::number(*position >= ctx_.shared.PointCount ? 1 : *position + 1));
}

void Sensors::cmdAutoSearch()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    const auto number = [&](const panel::Field& box, const QString& label) {
        return ctx_.check(panel::CheckNumber(box.text(), label, 0, 255, panel::Rounding::HalfEven));
    };
    const auto station = number(txtSearchAdd, QCoreApplication::translate("sensors", "自动搜索的地址"));
    if (!station)
        return;
    const auto first = number(txtSearchChannel, QCoreApplication::translate("sensors", "自动搜索的通道号"));
    if (!first)
        return;
    const auto channels = number(txtSearchNum, QCoreApplication::translate("sensors", "通道数"));
    if (!channels)
        return;

    const bus::Outcome<SensorCounts> found =
        SearchChannels(ctx_.link, quint8(*station), quint8(*first), quint8(*channels));
    if (found.refused != bus::Refusal::None)
        return;
    Show(txtSn, ListSearch(quint8(*station), *first, found.value ? found.value->counts : QVector<int>()));
    showFailure(QCoreApplication::translate("sensors", "自动搜索"), found.faults, found.portLost);
}

}  // namespace sensors
