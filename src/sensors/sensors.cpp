#include "sensors.h"

#include "fault_words.h"
#include "serial_file.h"
#include "serial_listing.h"
#include "table_core.h"

#include "platform/dialogs.h"
#include "platform/files.h"

#include <QCoreApplication>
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

void Sensors::showFailure(const QString& operation, const QVector<bus::StepFault>& faults, bool portLost,
                          const QString& hint)
{
    if (portLost)
        return;
    const QString line = faults.isEmpty() ? QString() : FailureLine(operation, faults) + hint;
    if (!line.isEmpty())
        ctx_.echo.notice.setText(line);
    else if (!failureShown_.isEmpty() && ctx_.echo.notice.text() == failureShown_)
        ctx_.echo.notice.setText({});
    failureShown_ = line;
}

void Sensors::cmdReadSensorID()
{
    if (!ctx_.shared.admits(accounts::Action::Read))
        return;
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    const auto station = ctx_.check(panel::CheckNumber(txtSta.text(), QCoreApplication::translate("sensors", "读序列号的地址"), 0, 255, panel::Rounding::HalfEven));
    if (!station)
        return;
    const auto channel = ctx_.check(panel::CheckNumber(txtChnId.text(), QCoreApplication::translate("sensors", "读序列号的通道号"), 0, 255));
    if (!channel)
        return;
    const auto count = ctx_.check(panel::CheckNumber(TXTsensorID.text(), QCoreApplication::translate("sensors", "读取总数"), 0, 255, panel::Rounding::HalfEven));
    if (!count)
        return;

    const bus::Outcome<SerialTable> read = ReadTable(ctx_.link, quint8(*station), quint8(*channel), quint8(*count));
    if (read.refused != bus::Refusal::None)
        return;
    // A reply that failed lists the header and the count only, and the read
    // list keeps every entry it had.
    const QVector<TableEntry> entries = read.value ? read.value->entries : QVector<TableEntry>();
    Show(txtSn, ListSerialTable(quint8(*station), *channel, TXTsensorID.text(), entries));
    ReadSerialCount = qMin(int(entries.size()), kReadListSize);
    for (int k = 0; k < ReadSerialCount; ++k)
        ReadSerialList[k] = SerialText(entries[k].serial);
    showFailure(QCoreApplication::translate("sensors", "读序列号"), read.faults, read.portLost);
    if (read.value) {
        lastTable_ = read.value;
        emit tableRead(*read.value);
    }
}

void Sensors::cmdSaveSn()
{
    ctx_.shared.requestStopPoll();
    const auto asked = ctx_.check(panel::CheckNumber(TXTsensorID.text(), QCoreApplication::translate("sensors", "读取总数"), 0, 255));
    if (!asked)
        return;
    const QString folder = ctx_.path(QStringLiteral("txt"));
    ctx_.files.makePath(folder);  // the dialog opens there; a failure only loses that
    QString name = ctx_.dialogs.saveFile(QCoreApplication::translate("sensors", "保存序列号"), QStringLiteral("txt|*.txt"), folder + u'/', true);
    if (name.isEmpty())
        return;
    if (!name.endsWith(QStringLiteral(".txt")))
        name += QStringLiteral(".txt");

    // Only what the last read brought whole: older entries may belong to
    // another channel or an earlier read.
    const int saved = qMin(*asked, ReadSerialCount);
    if (!ctx_.files.writeAll(name, SerialListFile(ReadSerialList.mid(0, saved)))) {
        ctx_.tell(QCoreApplication::translate("sensors", "序列号文件 %1 未能保存：%2").arg(QDir::toNativeSeparators(name), ctx_.files.lastError()));
        return;
    }
    if (saved < *asked) {
        const QString why = *asked > kReadListSize && saved == kReadListSize
                                ? QCoreApplication::translate("sensors", "最多可保存%1个").arg(kReadListSize)
                                : QCoreApplication::translate("sensors", "上次读取只完整收到%1个").arg(ReadSerialCount);
        ctx_.tell(QCoreApplication::translate("sensors", "“读取总数”为%1，只保存了%2个序列号（%3）。").arg(QString::number(*asked), QString::number(saved), why));
    }
}

}  // namespace sensors
