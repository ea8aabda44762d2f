#include "parameters.h"

#include "bus/frame.h"
#include "bus/requests.h"
#include "bus/register_writes.h"

namespace config {

QString ParameterName(int i)
{
    static const char* const names[kParameterCount] = {
        "运行模式", "开机待命时间间隔", "休眠时间间隔", "工作时间间隔", "数据通讯协议类型",
        "自定义协议起始符", "自定义协议结束符", "主动上传时间间隔", "工作时数据上传次数", "",
        "时间间隔", "实际使用测点总数", "通道3支持的测点数", "通道4支持的测点数", "设备实际使用通道数",
    };
    if (i < 0 || i >= kParameterCount)
        return {};
    const QString name = QString::fromUtf8(names[i]);
    return name.isEmpty() ? QStringLiteral("参数 %1").arg(i) : name;
}

void ReadRegisterInto(panel::Context& ctx, quint8 address, int waitMs, panel::Field& box)
{
    const auto station = ctx.station();
    if (!station)
        return;
    bus::Cycle cycle = bus::ReadHoldingRegisters(*station, address, 1);
    cycle.waitMs = waitMs;
    const QByteArray reply = ctx.link.run(cycle).reply;
    if (reply.size() < 5 || quint8(reply[1]) != 0x03)
        return;
    box.setText(QString::number(bus::RegisterAt(reply, 3)));
}

void WriteRegisterFrom(panel::Context& ctx, quint8 address, const QString& text, const QString& label)
{
    const auto station = ctx.station();
    if (!station)
        return;
    const auto value = ctx.check(panel::CheckNumber(text, label, 0, 65535, panel::Rounding::HalfEven));
    if (!value)
        return;
    bus::ModbusSetReg(ctx.link, *station, 0x00, address, quint8(*value / 256), quint8(*value % 256));
}

}  // namespace config
