/*
 * Reads blocks of the record memory, adds the text of each reply to page.txt and words the
 * failures for the operator. ReadChecked repeats ReadRecordPage while ReplyStatus finds the reply
 * Bad. ReadFaults sorts the results noted in it into bad reads, silent reads and files that
 * failed, and describe() turns these into sentences.
 */
#include "page_read.h"

#include "record_files.h"

#include "panel/context.h"
#include "bus/crc.h"
#include "bus/hex.h"
#include "bus/requests.h"

namespace records {

PageRead ReadRecordPage(panel::Context& ctx, quint8 station, int address, int count)
{
    const bus::CycleResult result = ctx.link.run(bus::ReadInputRegisters(station, quint16(address), quint16(count)));
    if (!result.sent)
        return {};

    const QByteArray& reply = result.reply;
    PageRead read;
    read.text = bus::ShowModbusDateHex(reply);
    // Written before the reply is judged, so a damaged reply reaches page.txt too, and each
    // repeated read adds a line of its own.
    read.pageFileError = AppendQuoted(ctx, QStringLiteral("page.txt"), read.text);

    // The port is asked again after the exchange, since one lost while waiting would otherwise
    // pass for a silent logger.
    read.status = ctx.link.isOpen() ? ReplyStatus(reply, count) : ReadStatus::PortLost;
    return read;
}

ReadStatus ReplyStatus(const QByteArray& reply, int count)
{
    if (reply.isEmpty())
        return ReadStatus::NoReply;
    // Three head bytes, two bytes per register and two CRC bytes: 100 registers make 205. The size
    // is compared before reply[1] is looked at.
    if (bus::HasValidCrc(reply) && reply.size() == 2 * count + 5 && quint8(reply[1]) == 4)
        return ReadStatus::Good;
    return ReadStatus::Bad;
}

PageRead ReadChecked(panel::Context& ctx, quint8 station, int address, int count)
{
    PageRead read = ReadRecordPage(ctx, station, address, count);
    for (int again = 0; again < 2 && read.status == ReadStatus::Bad; ++again) {
        // Each try writes its own line, so an earlier write error is carried over when the later
        // try wrote its line; a newer error takes its place.
        const QString pageFileError = read.pageFileError;
        read = ReadRecordPage(ctx, station, address, count);
        if (read.pageFileError.isEmpty())
            read.pageFileError = pageFileError;
    }
    return read;
}

void ReadFaults::note(ReadStatus status, const QString& label)
{
    // The other statuses leave no entry, so a closed or lost port does not show up in isEmpty() or
    // describe() through its status.
    if (status == ReadStatus::Bad)
        bad_ << label;
    else if (status == ReadStatus::NoReply)
        silent_ << label;
}

void ReadFaults::note(const PageRead& read, const QString& label)
{
    note(read.status, label);
    if (!read.pageFileError.isEmpty())
        noteFile(QStringLiteral("page.txt"), read.pageFileError);
}

void ReadFaults::noteFile(const QString& fileName, const QString& error)
{
    if (files_.contains(fileName))
        return;
    // Entry i of files_ belongs to entry i of fileErrors_, so the two lists must grow together.
    files_ << fileName;
    fileErrors_ << error;
}

void ReadFaults::clear()
{
    bad_.clear();
    silent_.clear();
    files_.clear();
    fileErrors_.clear();
}

namespace {

// A long list (a logger that stopped answering) names its first few.
QString List(const QStringList& labels)
{
    constexpr int kNamed = 10;
    if (labels.size() <= kNamed)
        return labels.join(QStringLiteral("、"));
    // With 12 labels the first 10 are joined and the total, 12, follows.
    return QStringLiteral("%1 等 %2 处").arg(labels.mid(0, kNamed).join(QStringLiteral("、"))).arg(labels.size());
}

}  // namespace

QStringList ReadFaults::describe() const
{
    QStringList out;
    if (!bad_.isEmpty())
        out << QStringLiteral("以下数据读了三次仍校验错误，已按最后一次读到的内容保留，请核对：%1。").arg(List(bad_));
    if (!silent_.isEmpty())
        out << QStringLiteral("以下数据记录仪无应答，未能读取：%1。").arg(List(silent_));
    // The two-argument arg() fills both places in one pass, so a "%2" inside a file name is not
    // replaced.
    for (qsizetype i = 0; i < files_.size(); ++i)
        out << QStringLiteral("无法写入 %1（%2），读到的数据未存入该文件，仍在窗口中。").arg(files_[i], fileErrors_[i]);
    return out;
}

}  // namespace records
