/*
 * Turns the archive's trail into report text: audit entries, sensor spans, and the chain head with
 * instructions for checking it. The builders read input.trail and do not ask the archive, so
 * AddTrail has to fill it beforehand. Without a trail the tables have a header and no rows, and
 * ChainLines gives an empty list.
 */
#include "trail_tables.h"

#include "analysis/format.h"
#include "archive/audit_words.h"
#include "archive/sensor_history.h"

#include <QCoreApplication>
#include <QDir>

namespace writers {

namespace {

const QString kNone = QStringLiteral("—");

QString Moment(const QDateTime& at) { return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The point's label as the other tables show it; its number when it is not shown.
QString PointName(const ReportInput& input, int point)
{
    for (const analysis::Series& series : input.recording.series)
        if (series.point.number == point)
            return analysis::PointLabel(series.point, input.scale);
    return QCoreApplication::translate("writers", "测点 %1").arg(point);
}

}  // namespace

// Shared by both branches of SensorTable, so a point without sightings and one without a
// confirming read carry the same words.
QString UnconfirmedText() { return QCoreApplication::translate("writers", "unconfirmed（范围前后没有读取核对）"); }

Table AuditTable(const ReportInput& input)
{
    Table table;
    table.header = {QCoreApplication::translate("writers", "时间"), QCoreApplication::translate("writers", "用户@主机"), QCoreApplication::translate("writers", "类型"),
                    QCoreApplication::translate("writers", "对象"), QCoreApplication::translate("writers", "原值（最后读取值）"), QCoreApplication::translate("writers", "新值"),
                    QCoreApplication::translate("writers", "结果")};
    table.widths = {24, 22, 14, 30, 26, 24, 20};
    // Sized from the header, so the alignment follows when a column is added; the widths above
    // have to be kept in step by hand.
    table.alignment = QVector<Qt::Alignment>(table.header.size(), Qt::AlignLeft);
    if (!input.trail)
        return table;
    for (const archive::AuditEntry& e : input.trail->entries) {
        // The value and the time of its read stay in one cell, because the old value is only as
        // recent as that read. A dash means that no earlier value is held, which is not the same
        // as a value that is present but empty.
        const QString old = e.oldValue ? *e.oldValue + QCoreApplication::translate("writers", "\n（读取于 ") + Moment(e.oldValueReadAt) +
                                             QCoreApplication::translate("writers", "）")
                                       : kNone;
        QString outcome = archive::OutcomeWord(e.outcome);
        if (!e.detail.isEmpty())
            outcome += u'\n' + archive::AuditShown(e.detail);
        table.rows.append({Moment(e.at), e.user + u'@' + e.host, archive::KindWord(e.kind), archive::AuditShown(e.target), old,
                           e.newValue.isEmpty() ? kNone : archive::AuditShown(e.newValue), outcome});
    }
    return table;
}

Table SensorTable(const ReportInput& input)
{
    Table table;
    table.header = {QCoreApplication::translate("writers", "测点"), QCoreApplication::translate("writers", "通道"), QCoreApplication::translate("writers", "传感器序列号"),
                    QCoreApplication::translate("writers", "首次见到\n最后见到"), QCoreApplication::translate("writers", "核对")};
    table.widths = {25, 10, 32, 26, 40};
    table.alignment = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft};
    if (!input.trail)
        return table;
    for (const archive::PointSensors& point : input.trail->sensors) {
        const QString name = PointName(input, point.point);
        // The loop below would give such a point no row at all, so it gets one here, with dashes
        // for channel and times.
        if (point.spans.isEmpty()) {
            table.rows.append({name, kNone, QCoreApplication::translate("writers", "没有序列号记录"), kNone, UnconfirmedText()});
            continue;
        }
        // Runs by index because each span is compared with the one before it, which relies on the
        // spans being in order of time.
        for (int k = 0; k < point.spans.size(); ++k) {
            const archive::SensorSpan& span = point.spans[k];
            QStringList check;
            // `confirmed` belongs to the point, so its spans all carry the same verdict.
            // `readBack` belongs to the span, so a serial that was only written is named as such
            // even on a confirmed point.
            check << (point.confirmed ? QCoreApplication::translate("writers", "已由读取核对") : UnconfirmedText());
            if (!span.readBack)
                check << QCoreApplication::translate("writers", "只有写入，未读回");
            // A replacement needs the same channel and another serial. If A and then B were seen
            // on channel 1, B's row names the time from the last sighting of A to the first of B,
            // since the change lies somewhere between. Neighbouring spans on different channels
            // get no such note.
            if (k > 0 && point.spans[k - 1].channel == span.channel && point.spans[k - 1].serial != span.serial)
                check << QCoreApplication::translate("writers", "范围内更换：%1 至 %2 之间")
                             .arg(Moment(point.spans[k - 1].lastSeen), Moment(span.firstSeen));
            // A span without a sensor keeps its row and times, so the period in which the channel
            // was empty stays visible.
            table.rows.append({name, QString::number(span.channel),
                               span.empty() ? QCoreApplication::translate("writers", "（无传感器）") : archive::SerialText(span.serial),
                               Moment(span.firstSeen) + u'\n' + Moment(span.lastSeen), check.join(u'\n')});
        }
    }
    return table;
}

QStringList ChainLines(const ReportInput& input)
{
    if (!input.trail)
        return {};
    const archive::ReportTrail& trail = *input.trail;
    QStringList lines;
    lines << QCoreApplication::translate("writers", "记录存档：") + QDir::toNativeSeparators(input.archivePath);
    // The digest is a line of its own, and the command holds a placeholder for it that the reader
    // fills in. With headSeq 340 the heading, the explanation, the command and the closing
    // sentence all name link 340, so their arguments must stay the same.
    if (trail.headSeq > 0) {
        lines << QCoreApplication::translate("writers", "数据链第 %1 环，SHA-256 摘要：").arg(trail.headSeq) << trail.headDigest;
        lines << QCoreApplication::translate("writers", "该环覆盖本报告所依据的记录、审计记录和序列号记录，及其之前的每一环。日后核对：在存有该"
                                "存档的电脑上运行以下命令（--digest 后写上面的摘要），它重新计算整条数据链，并比较第 %1 环的摘要：")
                     .arg(trail.headSeq)
              << QCoreApplication::translate("writers", "logger-tool archive verify --link %1 --digest <摘要>").arg(trail.headSeq)
              << QCoreApplication::translate("writers", "数据链完整，且第 %1 环的摘要仍为上值（命令以 0 结束），即表明这些内容自本报告生成以来未被改动。")
                     .arg(trail.headSeq);
    } else {
        lines << QCoreApplication::translate("writers", "本范围的内容不在数据链中，没有可核对的摘要。");
    }
    // Stands outside the branch above, so it can follow either wording; a range may lie partly
    // before the start of the chain.
    if (trail.recordsBeforeChain > 0)
        lines << QCoreApplication::translate("writers", "本范围有 %1 条记录在数据链启用之前存入，不在上述摘要覆盖之内。")
                     .arg(trail.recordsBeforeChain);
    return lines;
}

}  // namespace writers
