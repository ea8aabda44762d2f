// The block loop: the whole record memory, 200 bytes a block; alone
// ("按页读取所有记录") or after the record information ("一键读取所有记录").
#include "download_core.h"
#include "download_pace_file.h"
#include "page_file.h"
#include "program_folder_files.h"
#include "record_files.h"
#include "records.h"

#include "bus/hex.h"
#include "panel/outcome_words.h"

#include <QCoreApplication>

namespace records {

// `op` lives until the method returns and supplies the station. This path leaves the hooks'
// default pace as it is, so the fast download setting has no effect here.
void Records::CmdReadByPage()
{
    const auto op = ctx_.beginOperation();
    if (!op)
        return;
    // Checked before beginBlockLoop, so a wrong number leaves the earlier display untouched. The
    // bound is the one ReadBlocks enforces; 0 is allowed and reads nothing.
    const panel::FieldValue blocks = panel::CheckNumber(txtRecPages.text(), QCoreApplication::translate("records", "页数"), 0, kMaxBlocks);
    if (!blocks) {
        ctx_.tell(blocks.error);
        return;
    }
    // Must come before the read: the stop hook asks KeepReading, and a false left by an earlier
    // stop would end the loop at its first block.
    beginBlockLoop();
    ReadFaults faults;
    const auto loop = ReadBlocks(ctx_.link, op->station, ctx_.shared.PointCount, *blocks, blockLoopHooks(faults));
    const QString report = endBlockLoop(loop.value.value_or(BlockDownload{}), loop.faults, loop.portLost, faults);
    if (!report.isEmpty())
        ctx_.tell(report);
}

// Answers nullopt when the record count could not be read and the user has been told so; otherwise
// the report, which may be empty.
std::optional<QString> Records::downloadAll(quint8 station)
{
    ctx_.echo.clear();
    // endBlockLoop takes the number of records held from this box, so a count from an earlier run
    // must not remain in it.
    txtRecord.setText({});
    ReadFaults faults;
    DownloadHooks hooks = blockLoopHooks(faults);
    if (fastDownload_) {
        hooks.pace = BlockPace::Paced();
        hooks.fellBack = [this](int block) {
            ctx_.echo.notice.setText(QCoreApplication::translate("records", "第 %1 块快速读取失败，本次下载其余各块按每块 %2 毫秒的间隔读取。")
                                         .arg(QString::number(block), QString::number(kSpecifiedPauseMs)));
        };
    }
    // The callback runs between the record information and the blocks. The block display is reset
    // only if the information came, so a failed start keeps what was shown.
    const bus::Outcome<Download> download = DownloadRecords(
        ctx_.link, station, ctx_.shared.PointCount, hooks,
        [this](const bus::Outcome<RecordInfo>& info) {
            showRecordInfo(info);
            if (info.value)
                beginBlockLoop();
        });
    if (!download.value && download.refused == bus::Refusal::None) {
        // Without the count the decoding would list nothing, and say nothing.
        const QString why = download.faults.isEmpty() ? QString() : panel::FaultWords(download.faults.first());
        ctx_.tell(QCoreApplication::translate("records", "未能读到记录条数（%1），未读取记录，请检查连接后重试。").arg(why));
        return std::nullopt;
    }
    if (!download.value) {  // the port is closed: a block loop that reads nothing
        beginBlockLoop();
        return endBlockLoop({}, {}, false, faults);
    }
    return endBlockLoop(download.value->blocks, download.faults, download.portLost, faults);
}

ReadLog Records::pageLog(ReadFaults& faults)
{
    // files.set is read once a block loop; what is wrong with it, and a full
    // page.txt that could not be kept aside, go to the status line.
    const PageLimit limit = ReadPageLimit(ctx_.files, ctx_.programFolder);
    if (!limit.problem.isEmpty())
        ctx_.echo.notice.setText(limit.problem);
    // The limit is copied into the hook, but `faults` is held by reference: the caller's object
    // must outlive the hooks. A failed write does not stop the download; it is shown at once and
    // noted for the final report, while a rotation is only shown.
    return [this, &faults, limit = limit.bytes](const QByteArray& data) {
        const PageAppend page = AppendPageLine(ctx_.files, ctx_.path(QStringLiteral("page.txt")), bus::ShowHex(data), limit);
        if (!page.error.isEmpty()) {
            ctx_.echo.notice.setText(QCoreApplication::translate("records", "无法写入 page.txt：%1").arg(page.error));
            faults.noteFile(QStringLiteral("page.txt"), page.error);
        } else if (!page.rotation.isEmpty()) {
            ctx_.echo.notice.setText(page.rotation);
        }
    };
}

void Records::setFastDownload(bool on)
{
    // Set before saving, so the choice holds for this session even if the file cannot be written.
    // downloadAll reads it once at its start; a change during a run counts from the next one.
    fastDownload_ = on;
    const QString why = WriteFastDownload(ctx_.files, ctx_.programFolder, on);
    if (!why.isEmpty())
        ctx_.echo.notice.setText(QCoreApplication::translate("records", "无法保存“快速下载”的选择（%1），下次启动时不会保留。").arg(why));
}

DownloadHooks Records::blockLoopHooks(ReadFaults& faults)
{
    DownloadHooks hooks;
    hooks.stopRequested = [this] { return !KeepReading; };
    // Called before a block is read, with its number from 0: five blocks show 0 to 4.
    hooks.progress = [this](int block, int) { lblCountIC.setText(QString::number(block)); };
    hooks.log = pageLog(faults);
    hooks.blockRead = [this](const Block& block) { appendBlock(block); };
    return hooks;
}

void Records::beginBlockLoop()
{
    KeepReading = true;
    clearReceive();
    txtHaveDone.clear();
    PicCounter.setVisible(true);
}

QString Records::endBlockLoop(const BlockDownload& download, const QVector<bus::StepFault>& blockFaults, bool portLost,
                              ReadFaults& faults)
{
    PicCounter.setVisible(false);
    if (shown_)  // the box shows the download's bytes and nothing else
        keepDownload(download.found);
    // A run that brought no bytes leaves the station of the earlier download in place.
    if (!download.data().isEmpty())
        readFrom_ = download.found.set.station;

    QStringList report;
    if (portLost)
        report << QCoreApplication::translate("records", "串口已断开，读取中止：共 %1 块，已读完 %2 块（%3 字节），已读取的数据已保留。")
                      .arg(download.planned)
                      .arg(download.blocks.size())
                      .arg(download.blocks.size() * kBlockBytes);
    // The step is a block index and the user is shown a byte address: block 3 at 200 bytes a block
    // is address 600. The faults must be noted before describe() below.
    for (const bus::StepFault& fault : blockFaults)
        if (fault.step >= 0)  // a block, not the record information
            faults.note(fault, QCoreApplication::translate("records", "地址 %1").arg(fault.step * kBlockBytes));
    report << faults.describe();
    const int size = RecordSize(ctx_.shared.PointCount);
    const auto held = panel::ToWhole(txtRecord.text(), panel::Rounding::WholePart);
    // Told only when the whole memory was asked for; a smaller page count leaves records out by
    // choice. If 5000 are held and 4800 can be reached, say, the text gives 200 as unreadable. A
    // box without a number skips this.
    if (download.planned == kMaxBlocks && held && *held > ReachableRecords(size))
        report << QCoreApplication::translate("records", "记录仪中有 %1 条记录，按块读取只能读到前 %2 条，其余 %3 条无法读取。")
                      .arg(*held)
                      .arg(ReachableRecords(size))
                      .arg(*held - ReachableRecords(size));
    return report.join(QLatin1Char('\n'));
}

}  // namespace records
