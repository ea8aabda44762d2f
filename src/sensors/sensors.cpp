#include "sensors.h"

#include "serial_file.h"
#include "serial_listing.h"

#include "bus/frame.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QDir>

namespace sensors {

Sensors::Sensors(panel::Context& ctx, panel::PointGrid& grid, QObject* parent)
    : QObject(parent),
      ReadSerialList(kReadListSize, QString()),
      ImportedSerials(kImportListSize, QString()),
      ctx_(ctx),
      grid_(grid),
      timer5_(ctx.clock.createTimer())
{
    txtShowID.setVisible(false);
    txtSenseSn(0).setText(QStringLiteral("40"));
    for (int i = 1; i < 8; ++i)
        txtSenseSn(i).setText(QStringLiteral("0"));
    timer5_->setInterval(0);
    timer5_->setEnabled(true);
    connect(timer5_.get(), &platform::Timer::tick, this, &Sensors::Timer5);
}

Sensors::~Sensors() = default;

bus::CycleResult Sensors::realignedExchange(const bus::Cycle& cycle, quint8 station)
{
    bus::CycleResult result = ctx_.link.run(cycle);
    if (result.sent)
        bus::Realign(result.reply, station);
    return result;
}

void Sensors::cmdReadSensorID()
{
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    const auto station = ctx_.check(panel::CheckNumber(txtSta.text(), QStringLiteral("读序列号的地址"), 0, 255, panel::Rounding::HalfEven));
    if (!station)
        return;
    const auto channel = ctx_.check(panel::CheckNumber(txtChnId.text(), QStringLiteral("读序列号的通道号"), 0, 255));
    if (!channel)
        return;
    const auto count = ctx_.check(panel::CheckNumber(TXTsensorID.text(), QStringLiteral("读取总数"), 0, 255, panel::Rounding::HalfEven));
    if (!count)
        return;

    const bus::CycleResult result =
        realignedExchange(bus::ReadSerialTable(quint8(*station), quint8(*channel), quint8(*count)), quint8(*station));
    if (!result.sent)
        return;
    const ReadListing read = ListSerialTable(quint8(*station), *channel, TXTsensorID.text(), *count, result.reply);
    Show(txtSn, read.listing);
    ReadSerialCount = qMin(int(read.serials.size()), kReadListSize);
    for (int k = 0; k < ReadSerialCount; ++k)
        ReadSerialList[k] = read.serials[k];
}

void Sensors::cmdSaveSn()
{
    ctx_.shared.requestStopPoll();
    const auto asked = ctx_.check(panel::CheckNumber(TXTsensorID.text(), QStringLiteral("读取总数"), 0, 255));
    if (!asked)
        return;
    const QString folder = ctx_.path(QStringLiteral("txt"));
    ctx_.files.makePath(folder);  // the dialog opens there; a failure only loses that
    QString name = ctx_.dialogs.saveFile(QStringLiteral("保存序列号"), QStringLiteral("txt|*.txt"), folder + u'/', true);
    if (name.isEmpty())
        return;
    if (!name.endsWith(QStringLiteral(".txt")))
        name += QStringLiteral(".txt");

    // Only what the last read brought whole: older entries may belong to
    // another channel or an earlier read.
    const int saved = qMin(*asked, ReadSerialCount);
    if (!ctx_.files.writeAll(name, SerialListFile(ReadSerialList.mid(0, saved)))) {
        ctx_.tell(QStringLiteral("序列号文件 %1 未能保存：%2").arg(QDir::toNativeSeparators(name), ctx_.files.lastError()));
        return;
    }
    if (saved < *asked) {
        const QString why = *asked > kReadListSize && saved == kReadListSize
                                ? QStringLiteral("最多可保存%1个").arg(kReadListSize)
                                : QStringLiteral("上次读取只完整收到%1个").arg(ReadSerialCount);
        ctx_.tell(QStringLiteral("“读取总数”为%1，只保存了%2个序列号（%3）。").arg(*asked).arg(saved).arg(why));
    }
}

}  // namespace sensors
