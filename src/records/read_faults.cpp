/*
 * Gathers failed reads and failed file writes and words them for the operator afterwards. Reads go
 * to a silent or a bad list, file errors to a pair of lists kept in step, and describe() makes one
 * sentence for each read list in use and one for each file. clear() empties all four lists for
 * another run.
 */
#include "read_faults.h"

#include <QCoreApplication>

namespace records {

void ReadFaults::note(const bus::StepFault& fault, const QString& label)
{
    // Whatever is not NoReply lands in the bad list, so a wrong station or an exception code is
    // worded as a check error too.
    if (fault.outcome == bus::ExchangeOutcome::NoReply)
        silent_ << label;
    else
        bad_ << label;
}

void ReadFaults::noteFile(const QString& fileName, const QString& error)
{
    if (files_.contains(fileName))
        return;
    // Name and reason are added together, because describe() pairs them by index.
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
    // Ten labels are still listed in full; eleven give the first ten and the total.
    if (labels.size() <= kNamed)
        return labels.join(QCoreApplication::translate("records", "、"));
    return QCoreApplication::translate("records", "%1 等 %2 处").arg(labels.mid(0, kNamed).join(QCoreApplication::translate("records", "、")), QString::number(labels.size()));
}

}  // namespace

QStringList ReadFaults::describe() const
{
    QStringList out;
    if (!bad_.isEmpty())
        out << QCoreApplication::translate("records", "以下数据读了三次仍校验错误，已按最后一次读到的内容保留，请核对：%1。").arg(List(bad_));
    if (!silent_.isEmpty())
        out << QCoreApplication::translate("records", "以下数据记录仪无应答，未能读取：%1。").arg(List(silent_));
    for (qsizetype i = 0; i < files_.size(); ++i)
        out << QCoreApplication::translate("records", "无法写入 %1（%2），读到的数据未存入该文件，仍在窗口中。").arg(files_[i], fileErrors_[i]);
    return out;
}

}  // namespace records
