// Record-by-record reading: "单条", and "按条读取所有记录" paced by Timer3.
#include "done_data.h"
#include "field_checks.h"
#include "program_folder_files.h"
#include "record_files.h"
#include "record_format.h"
#include "record_reads_core.h"
#include "records.h"

#include "bus/hex.h"

#include <QCoreApplication>


namespace records {

void Records::cmdReadOneRec() { readOneRecord(false); }

void Records::Timer3_Timer() { readOneRecord(true); }

void Records::cmdRedall()
{
    auto lease = ctx_.link.begin();  // not while another operation is reading
    if (!lease)
        return;
    KeepReading = true;
    clearReceive();
    txtHaveDone.clear();
    PicCounter.setVisible(true);
    timer3_->setInterval(1000);
    timer3_->setEnabled(true);
    Label4_3.setText(txtRecord.text());
    timedRun_ = true;
    endAfterRead_ = false;
    runFirst_ = panel::ToWhole(txtRecCount.text(), panel::Rounding::WholePart).value_or(0);
    runRead_ = 0;
    runFaults_.clear();
}

void Records::cmdStopGet()
{
    KeepReading = false;
    endTimedRun();
}

void Records::endTimedRun(const QString& why)
{
    timer3_->setEnabled(false);
    PicCounter.setVisible(false);
    if (!timedRun_)
        return;
    if (tickReading_) {  // the record being read is still listed; the run ends after it
        endAfterRead_ = true;
        endReason_ = why;
        return;
    }
    timedRun_ = false;
    QStringList report;
    if (!why.isEmpty())
        report << why;
    report << runFaults_.describe();
    if (!report.isEmpty())
        ctx_.tell(report.join(QLatin1Char('\n')));
}

void Records::readOneRecord(bool tick)
{
    // The timer armed at start-up only ever stops itself; left running (its
    // first tick skipped while start-up held the link) it would read records
    // nobody asked for once the count is known.
    if (tick && !timedRun_) {
        timer3_->setEnabled(false);
        return;
    }
    if (txtRecord.text().isEmpty())
        return;
    const bool run = tick && timedRun_;
    // Bad entries stop a timed run with a word on the status line; a click is told.
    const auto refuse = [&](const QString& why) {
        if (tick) {
            ctx_.echo.notice.setText(why);
            endTimedRun();
        } else {
            ctx_.tell(why);
        }
    };
    const panel::FieldValue total = WholeField(txtRecord, QCoreApplication::translate("records", "条数"));
    if (!total)
        return refuse(total.error);
    const panel::FieldValue number = WholeField(txtRecCount, QCoreApplication::translate("records", "读取第"));
    if (!number)
        return refuse(number.error);
    if (!(*total >= *number && *total != 0))
        return endTimedRun();  // past the last record
    if (*number < 1)
        return refuse(QCoreApplication::translate("records", "记录号 %1 无效：记录从第 1 条起。未读取。").arg(*number));
    const int points = ctx_.shared.PointCount;
    const ReadRequest request = RecordRead(*number, RecordSize(points));
    if (request.address > kMaxStartAddress)
        return refuse(QCoreApplication::translate("records", "第 %1 条记录从地址 %2 起，超出了请求能表示的起始地址 0 到 65535，未读取。")
                          .arg(*number)
                          .arg(request.address));

    auto lease = ctx_.link.begin(tick);
    if (!lease)
        return;  // a tick while another operation reads is skipped
    const panel::FieldValue station =
        panel::CheckNumber(ctx_.shared.txtStationID.text(), QCoreApplication::translate("records", "设备地址"), 0, 255);
    if (!station)
        return refuse(station.error);

    const auto lostText = [&] {
        return QCoreApplication::translate("records", "串口未打开或已断开，逐条读取中止：本次已读取 %1 条（从第 %2 条起），下一条为第 %3 条。")
            .arg(runRead_)
            .arg(runFirst_)
            .arg(*number);
    };
    if (run && !ctx_.link.isOpen())
        return endTimedRun(lostText());

    tickReading_ = run;
    // A timed run tells its faults at its end, a click at once.
    ReadFaults once;
    ReadFaults& faults = run ? runFaults_ : once;
    const bus::Outcome<SingleRecord> record =
        ReadRecordNumber(ctx_.link, quint8(*station), points, *number, pageLog(faults));
    tickReading_ = false;
    if (run && record.portLost) {
        endAfterRead_ = false;
        return endTimedRun(lostText());
    }

    const QByteArray data = record.value ? record.value->data : QByteArray();
    const QString R = bus::ShowHex(data);
    lblSearchAdd.setText(QString::number(request.address));
    txtHaveDone.append(DoneData(R, points) + QStringLiteral("\r\n"));
    const QString dataFileError = AppendQuoted(ctx_, QStringLiteral("data.txt"), txtHaveDone.text());
    lblCountIC.setText(txtRecCount.text());
    ctx_.echo.showText(R);
    addToReceive(data, quint8(*station));
    txtRecCount.setText(QString::number(*number + 1));

    for (const bus::StepFault& fault : record.faults)
        faults.note(fault, QCoreApplication::translate("records", "第 %1 条").arg(*number));
    if (!dataFileError.isEmpty())
        faults.noteFile(QStringLiteral("data.txt"), dataFileError);
    if (run) {
        ++runRead_;
        if (std::exchange(endAfterRead_, false))
            endTimedRun(endReason_);
    } else if (!once.isEmpty()) {
        ctx_.tell(once.describe().join(QLatin1Char('\n')));
    }
}

}  // namespace records
