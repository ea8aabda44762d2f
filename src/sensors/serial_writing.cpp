// Import of a serial list file and writing its serials to their positions:
// by hand with First and Next, or paced by Timer5 over all positions.
#include "sensors.h"

#include "serial_file.h"
#include "serial_listing.h"
#include "write_core.h"
#include "write_run.h"

#include "platform/dialogs.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <cmath>

namespace sensors {

namespace {

QString FormatMessage() { return QCoreApplication::translate("sensors", "输入的文件数据格式有误！请检查"); }
QString ImportFirst() { return QCoreApplication::translate("sensors", "请按正确的格式，先导入正确的传感器序列号"); }
QString PositionLabel() { return QCoreApplication::translate("sensors", "传感器序号"); }

panel::FieldValue CheckPosition(const QString& text) { return panel::CheckNumber(text, PositionLabel(), 0, 255); }

// A whole number of milliseconds; a fraction is refused, not cut off.
panel::FieldValue CheckInterval(const QString& text)
{
    const auto number = panel::ParseNumber(text);
    if (number && *number >= 0 && *number <= 65535 && std::floor(*number) == *number)
        return {int(*number), {}};
    return {std::nullopt, panel::FieldError(QCoreApplication::translate("sensors", "定时时长"), text, QCoreApplication::translate("sensors", "0 到 65535 之间的整数毫秒数"))};
}

}  // namespace

void Sensors::cmdOpenFile()
{
    ctx_.shared.requestStopPoll();
    const QString name = ctx_.dialogs.openFile(QCoreApplication::translate("sensors", "打开文件"),
                                               QCoreApplication::translate("sensors", "序列号文件 (*.txt)|*.txt|所有文件（*）|*.*"),
                                               ctx_.path(QStringLiteral("txt")) + u'/');
    if (name.isEmpty()) {
        ctx_.tell(FormatMessage());
        return;
    }
    const auto bytes = ctx_.files.readAll(name);
    if (!bytes) {
        ctx_.tell(QCoreApplication::translate("sensors", "序列号文件无法读取：%1").arg(ctx_.files.lastError()));
        return;
    }

    // The new file replaces the old import as a whole, so that no serial of an
    // earlier file is ever written in its place.
    const SerialList list = ParseSerialList(*bytes);
    txtSn.clear();
    ImportedSerials = QStringList(kImportListSize, QString());
    ImportedCount = int(list.serials.size());
    for (int k = 0; k < ImportedCount; ++k)
        ImportedSerials[k + 1] = list.serials[k];
    if (!list.announced) {
        ctx_.tell(FormatMessage());
        return;
    }
    Show(txtSn, ListImport(*list.announced, list.serials));
    QString error;
    if (!list.complete() || !FillSerialBoxes(1, error))
        ctx_.tell(FormatMessage());
}

bool Sensors::FillSerialBoxes(int entry, QString& error)
{
    const QString serial = ImportedSerials.value(entry);
    const QStringList pieces = SerialPieces(serial);
    if (pieces.size() < 8) {
        error = QCoreApplication::translate("sensors", "导入的第%1个序列号“%2”不足8段，命令未发送。").arg(QString::number(entry), serial);
        return false;
    }
    for (int i = 0; i < 8; ++i)
        txtSenseSn(i).setText(pieces[i].trimmed());
    return true;
}

Sensors::Written Sensors::WriteSensorSerial(QString& error)
{
    const auto number = [&](const panel::Field& box, const QString& label) {
        return panel::CheckNumber(box.text(), label, 0, 255);
    };
    const panel::FieldValue station = number(txtInputAddid, QCoreApplication::translate("sensors", "批量导入的地址"));
    const panel::FieldValue channel = number(txtObjChannelID, QCoreApplication::translate("sensors", "批量导入的通道号"));
    const panel::FieldValue position = CheckPosition(txtObjSensorid.text());
    for (const auto* value : {&station, &channel, &position})
        if (!*value) {
            error = value->error;
            return Written::BadEntry;
        }
    bus::SerialBytes serial{};
    for (int i = 0; i < 8; ++i) {
        const panel::FieldValue byte = panel::CheckHexByte(txtSenseSn(i).text(), QCoreApplication::translate("sensors", "序列号第%1字节").arg(i + 1));
        if (!byte) {
            error = byte.error;
            return Written::BadEntry;
        }
        serial[std::size_t(i)] = quint8(*byte);
    }

    const SerialPlace place{quint8(*station), quint8(*channel), quint8(*position)};
    SerialWriteTried tried{WriteSerialAt(ctx_.link, place, serial), std::nullopt, {}};
    if (lastTable_ && lastTable_->station == place.station && lastTable_->channel == place.channel) {
        if (const TableEntry* entry = lastTable_->at(place.position)) {
            tried.lastRead = *entry;
            tried.lastReadTime = lastTable_->time;
        }
    }
    emit serialWriteTried(tried);
    // A port that went away during the wait may have taken the request with it.
    if (tried.write.refused != bus::Refusal::None || tried.write.portLost)
        return Written::PortClosed;
    return tried.write.ok() ? Written::Confirmed : Written::Unconfirmed;
}

void Sensors::cmdFirst()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    txtObjSensorid.setText(QStringLiteral("1"));
    ctx_.shared.requestStopPoll();
    ctx_.echo.clearCommand();
    if (ImportedSerials.value(1).isEmpty())
        return;
    QString error;
    if (!FillSerialBoxes(1, error) || WriteSensorSerial(error) == Written::BadEntry)
        ctx_.tell(error);
}

void Sensors::cmdWriteNext()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    ctx_.shared.requestStopPoll();
    const auto current = ctx_.check(CheckPosition(txtObjSensorid.text()));
    if (!current)
        return;
    const NextStep next = PlanNext(*current, ctx_.shared.PointCount, ImportedCount);
    if (next.step == NextStep::Step::LastReached) {
        ctx_.dialogs.message(QCoreApplication::translate("sensors", "已是最后一个了"), QCoreApplication::translate("sensors", "系统提示"), platform::Buttons::OkCancel,
                             platform::Icon::Exclamation);
        return;
    }
    txtObjSensorid.setText(QString::number(next.position));
    if (next.step == NextStep::Step::WrappedAround)
        return;
    if (next.step == NextStep::Step::NothingImported) {
        ctx_.tell(ImportFirst());
        return;
    }
    QString error;
    if (!FillSerialBoxes(next.serial, error) || WriteSensorSerial(error) == Written::BadEntry)
        ctx_.tell(error);
}

void Sensors::cmdWriteAllSn()
{
    if (!ctx_.shared.admits(accounts::Action::WriteLogger))
        return;
    const auto lease = ctx_.link.begin();
    if (!lease)
        return;
    const auto interval = ctx_.check(CheckInterval(txtTimer5.text()));
    if (!interval)
        return;
    ctx_.shared.requestStopPoll();
    txtObjSensorid.setText(QStringLiteral("0"));
    txtSn.clear();
    runWritten_.clear();
    runUnconfirmed_.clear();
    if (ImportedCount <= 0)
        ctx_.tell(ImportFirst());
    timer5_->setInterval(*interval);
}

void Sensors::cmdStopWrite() { timer5_->setInterval(0); }

void Sensors::tellFinished()
{
    ctx_.dialogs.message(QCoreApplication::translate("sensors", "操作结束"), QCoreApplication::translate("sensors", "系统提示"), platform::Buttons::OkCancel,
                         platform::Icon::Exclamation);
}

void Sensors::endRun()
{
    timer5_->setInterval(0);
    tellFinished();
}

void Sensors::Timer5()
{
    // A run goes on under a login only: after a logout it waits for the next one.
    if (!ctx_.shared.admits(accounts::Action::WriteLogger)) {
        timer5_->setInterval(0);
        return;
    }
    // The tick holds the link for its own write only; one that falls inside
    // another operation is skipped and the next tick takes the same step.
    const auto lease = ctx_.link.begin(true);
    if (!lease)
        return;
    const panel::FieldValue current = CheckPosition(txtObjSensorid.text());
    if (!current) {
        // Without a position the run cannot go on.
        timer5_->setInterval(0);
        ctx_.echo.notice.setText(current.error);
        tellFinished();
        return;
    }
    const RunTick tick = PlanRunTick(*current, ctx_.shared.PointCount, ImportedCount);
    if (tick.step == RunTick::Step::Finished) {
        endRun();
        return;
    }
    const int position = tick.position;
    txtObjSensorid.setText(QString::number(position));
    if (tick.step == RunTick::Step::Advanced)
        return;  // the next tick ends the run
    if (tick.step == RunTick::Step::Exhausted) {
        endRun();
        return;
    }

    QString error;
    if (!FillSerialBoxes(position, error)) {
        ctx_.echo.notice.setText(error);
        tellFinished();  // this position only; the run goes on
        return;
    }
    switch (WriteSensorSerial(error)) {
    case Written::Confirmed:
        runWritten_ << position;
        break;
    case Written::Unconfirmed:
        runUnconfirmed_ << position;
        break;
    case Written::BadEntry:
        ctx_.echo.notice.setText(error);
        tellFinished();
        break;
    case Written::PortClosed: {
        timer5_->setInterval(0);
        const auto list = [](const QVector<int>& positions) {
            QStringList names;
            for (int p : positions)
                names << QString::number(p);
            return names.join(u'、');
        };
        // A position whose answer did not confirm it is not told as written.
        QString told = QCoreApplication::translate("sensors", "串口未打开或已断开，自动导入已停止。");
        if (runWritten_.isEmpty() && runUnconfirmed_.isEmpty())
            told += QCoreApplication::translate("sensors", "没有写入任何位置。");
        if (!runWritten_.isEmpty())
            told += QCoreApplication::translate("sensors", "已写入的位置：%1。").arg(list(runWritten_));
        if (!runUnconfirmed_.isEmpty())
            told += QCoreApplication::translate("sensors", "已发送但未得到确认的位置：%1。").arg(list(runUnconfirmed_));
        ctx_.tell(told);
        break;
    }
    }
}

}  // namespace sensors
