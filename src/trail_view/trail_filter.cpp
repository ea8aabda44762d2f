/*
 * Checks an audit trail filter, turns it into an archive query, and supplies the captions for
 * kinds, outcomes and loggers. QueryOf makes its checks in order and stops at the first that
 * fails, returning no query and a translated reason; a filter that passes gives a query and an
 * empty reason. KindChoices is the one table of kinds and captions here, and KindCaption searches
 * it. Captions are translated on each call, so they follow the translators installed at that
 * moment.
 */
#include "trail_filter.h"

#include <QCoreApplication>
#include <algorithm>

#include <QCoreApplication>

namespace trail_view {

using archive::AuditKind;
using archive::AuditOutcome;

FilterCheck QueryOf(const TrailFilter& filter, const QVector<archive::Logger>& known)
{
    // An id of 0 names no single logger and skips the lookup. Any other id must be among `known`,
    // so a logger that is not there gives a message instead of an empty result.
    if (filter.logger != 0 && std::none_of(known.begin(), known.end(),
                                           [&](const archive::Logger& l) { return l.id == filter.logger; }))
        return {std::nullopt, QCoreApplication::translate("trail_view", "所选的记录仪不在存档中，未查询。请重新选择记录仪。")};
    // An end that is not set leaves that side of the range open. An end that is set must be valid
    // before the order check below converts and compares it. Equal ends pass that check, so only
    // an end earlier than the start is refused.
    if (filter.from && !filter.from->isValid())
        return {std::nullopt, QCoreApplication::translate("trail_view", "范围的开始时间无效，未查询。")};
    if (filter.to && !filter.to->isValid())
        return {std::nullopt, QCoreApplication::translate("trail_view", "范围的结束时间无效，未查询。")};
    // Both ends are readings of the computer's clock, compared as they read.
    if (filter.from && filter.to && filter.to->toLocalTime() < filter.from->toLocalTime())
        return {std::nullopt, QCoreApplication::translate("trail_view", "范围的结束 %1 早于开始 %2，未查询。请改正范围。")
                                  .arg(filter.to->toString(kTimeFormat), filter.from->toString(kTimeFormat))};
    // An empty list of kinds is refused only when allKinds is off; with it on, the list is neither
    // checked nor passed on.
    if (!filter.allKinds && filter.kinds.isEmpty())
        return {std::nullopt, QCoreApplication::translate("trail_view", "没有选择任何类型，未查询。请至少选择一种类型。")};

    // Only the limits that are set get copied; for the others the query keeps its own defaults.
    archive::AuditQuery query;
    query.logger = filter.logger;
    if (filter.from)
        query.from = *filter.from;
    if (filter.to)
        query.to = *filter.to;
    if (!filter.allKinds)
        query.kinds = filter.kinds;
    return {query, {}};
}

QVector<KindChoice> KindChoices()
{
    // The choices are returned in the order written here. A kind without a line cannot be picked
    // from this list, though KindCaption still names it through archive::KindWord.
    return {
        {AuditKind::Parameter, QCoreApplication::translate("trail_view", "工作参数")},
        {AuditKind::PointCount, QCoreApplication::translate("trail_view", "测点数")},
        {AuditKind::Address, QCoreApplication::translate("trail_view", "通讯地址")},
        {AuditKind::Clock, QCoreApplication::translate("trail_view", "时钟")},
        {AuditKind::Schedule, QCoreApplication::translate("trail_view", "记录间隔/开始时间")},
        {AuditKind::Scale, QCoreApplication::translate("trail_view", "比例系数")},
        {AuditKind::RecordCountClear, QCoreApplication::translate("trail_view", "清条数")},
        {AuditKind::RecordPointerClear, QCoreApplication::translate("trail_view", "清指针")},
        {AuditKind::ManualRecord, QCoreApplication::translate("trail_view", "手动记录")},
        {AuditKind::RecordMemoryClear, QCoreApplication::translate("trail_view", "清除全部记录")},
        {AuditKind::SerialWrite, QCoreApplication::translate("trail_view", "写入序列号")},
        {AuditKind::SerialCapture, QCoreApplication::translate("trail_view", "采集序列号")},
        {AuditKind::SerialSearch, QCoreApplication::translate("trail_view", "搜索序列号")},
        {AuditKind::Register, QCoreApplication::translate("trail_view", "其他寄存器")},
        {AuditKind::Coil, QCoreApplication::translate("trail_view", "其他线圈")},
        {AuditKind::Merge, QCoreApplication::translate("trail_view", "存入存档")},
        {AuditKind::OutboxSend, QCoreApplication::translate("trail_view", "发送到服务器")},
        {AuditKind::Import, QCoreApplication::translate("trail_view", "导入")},
        {AuditKind::SignOff, QCoreApplication::translate("trail_view", "报告签署")},
        {AuditKind::Calibration, QCoreApplication::translate("trail_view", "传感器校准")},
        {AuditKind::Alarm, QCoreApplication::translate("trail_view", "报警状态")},
        {AuditKind::AlarmAck, QCoreApplication::translate("trail_view", "报警确认")},
        {AuditKind::PointAlarm, QCoreApplication::translate("trail_view", "测点报警设置")},
        {AuditKind::AccountAdd, QCoreApplication::translate("trail_view", "新建账户")},
        {AuditKind::AccountDisable, QCoreApplication::translate("trail_view", "停用账户")},
        {AuditKind::AccountPassword, QCoreApplication::translate("trail_view", "修改密码")},
        {AuditKind::Login, QCoreApplication::translate("trail_view", "登录")},
        {AuditKind::AccountLock, QCoreApplication::translate("trail_view", "账户锁定")},
        {AuditKind::Signature, QCoreApplication::translate("trail_view", "电子签名")},
        {AuditKind::PointSetting, QCoreApplication::translate("trail_view", "测点设置")},
        {AuditKind::LoggerName, QCoreApplication::translate("trail_view", "记录仪名称")},
        {AuditKind::LoginSettings, QCoreApplication::translate("trail_view", "登录设置")},
    };
}

QString AllLoggers() { return QCoreApplication::translate("trail_view", "全部记录仪"); }

QString KindCaption(AuditKind kind)
{
    // The list is a temporary that lives until the loop ends, so the caption has to be returned by
    // value.
    for (const KindChoice& choice : KindChoices())
        if (choice.kind == kind)
            return choice.caption;
    return archive::KindWord(kind);
}

QString OutcomeCaption(AuditOutcome outcome)
{
    switch (outcome) {
    case AuditOutcome::Confirmed: return QCoreApplication::translate("trail_view", "已确认");
    case AuditOutcome::NoReply: return QCoreApplication::translate("trail_view", "无应答");
    case AuditOutcome::NotSent: return QCoreApplication::translate("trail_view", "未发送");
    case AuditOutcome::Exception: return QCoreApplication::translate("trail_view", "异常应答（拒绝）");
    case AuditOutcome::Unconfirmed: return QCoreApplication::translate("trail_view", "未确认");
    case AuditOutcome::PortLost: return QCoreApplication::translate("trail_view", "端口断开");
    case AuditOutcome::Done: return QCoreApplication::translate("trail_view", "完成");
    case AuditOutcome::Failed: return QCoreApplication::translate("trail_view", "失败");
    }
    // Reached only for a value that has no case above, since each case returns.
    return archive::OutcomeWord(outcome);
}

QString LoggerCaption(const archive::Logger& logger)
{
    // As the analysis page and the report name a logger.
    const QString station = QCoreApplication::translate("trail_view", "站号 %1").arg(logger.station);
    // Trimmed first, so a name made only of blanks counts as no name and the station takes its
    // place.
    const QString name = logger.name.trimmed();
    const QString title = name.isEmpty() ? station : name + QCoreApplication::translate("trail_view", "（") + station + QCoreApplication::translate("trail_view", "）");
    // Untranslated, site A, name B and station 3 give "A · B（站号 3）"; without a name it is "A · 站号
    // 3", and without a site the part up to the dot falls away.
    return logger.site.isEmpty() ? title : logger.site + QStringLiteral(" · ") + title;
}

}  // namespace trail_view
