#include "trail_filter.h"

#include <algorithm>

#include <QCoreApplication>

namespace trail_view {

using archive::AuditKind;
using archive::AuditOutcome;

FilterCheck QueryOf(const TrailFilter& filter, const QVector<archive::Logger>& known)
{
    if (filter.logger != 0 && std::none_of(known.begin(), known.end(),
                                           [&](const archive::Logger& l) { return l.id == filter.logger; }))
        return {std::nullopt, QStringLiteral("所选的记录仪不在存档中，未查询。请重新选择记录仪。")};
    if (filter.from && !filter.from->isValid())
        return {std::nullopt, QStringLiteral("范围的开始时间无效，未查询。")};
    if (filter.to && !filter.to->isValid())
        return {std::nullopt, QStringLiteral("范围的结束时间无效，未查询。")};
    // Both ends are readings of the computer's clock, compared as they read.
    if (filter.from && filter.to && filter.to->toLocalTime() < filter.from->toLocalTime())
        return {std::nullopt, QStringLiteral("范围的结束 %1 早于开始 %2，未查询。请改正范围。")
                                  .arg(filter.to->toString(kTimeFormat), filter.from->toString(kTimeFormat))};
    if (!filter.allKinds && filter.kinds.isEmpty())
        return {std::nullopt, QStringLiteral("没有选择任何类型，未查询。请至少选择一种类型。")};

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

const QVector<KindChoice>& KindChoices()
{
    static const QVector<KindChoice> choices = {
        {AuditKind::Parameter, QStringLiteral("工作参数")},
        {AuditKind::PointCount, QStringLiteral("测点数")},
        {AuditKind::Address, QStringLiteral("通讯地址")},
        {AuditKind::Clock, QStringLiteral("时钟")},
        {AuditKind::Schedule, QStringLiteral("记录间隔/开始时间")},
        {AuditKind::Scale, QStringLiteral("比例系数")},
        {AuditKind::RecordCountClear, QStringLiteral("清条数")},
        {AuditKind::RecordPointerClear, QStringLiteral("清指针")},
        {AuditKind::ManualRecord, QStringLiteral("手动记录")},
        {AuditKind::RecordMemoryClear, QStringLiteral("清除全部记录")},
        {AuditKind::SerialWrite, QStringLiteral("写入序列号")},
        {AuditKind::SerialCapture, QStringLiteral("采集序列号")},
        {AuditKind::SerialSearch, QStringLiteral("搜索序列号")},
        {AuditKind::Register, QStringLiteral("其他寄存器")},
        {AuditKind::Coil, QStringLiteral("其他线圈")},
        {AuditKind::Merge, QStringLiteral("存入存档")},
        {AuditKind::OutboxSend, QStringLiteral("发送到服务器")},
        {AuditKind::Import, QStringLiteral("导入")},
        {AuditKind::SignOff, QStringLiteral("报告签署")},
        {AuditKind::Calibration, QStringLiteral("传感器校准")},
        {AuditKind::Alarm, QStringLiteral("报警状态")},
        {AuditKind::AlarmAck, QStringLiteral("报警确认")},
        {AuditKind::PointAlarm, QStringLiteral("测点报警设置")},
        {AuditKind::AccountAdd, QStringLiteral("新建账户")},
        {AuditKind::AccountDisable, QStringLiteral("停用账户")},
        {AuditKind::AccountPassword, QStringLiteral("修改密码")},
        {AuditKind::Login, QStringLiteral("登录")},
        {AuditKind::AccountLock, QStringLiteral("账户锁定")},
        {AuditKind::Signature, QStringLiteral("电子签名")},
        {AuditKind::PointSetting, QCoreApplication::translate("trail_view", "测点设置")},
        {AuditKind::LoggerName, QCoreApplication::translate("trail_view", "记录仪名称")},
    };
    return choices;
}

QString KindCaption(AuditKind kind)
{
    for (const KindChoice& choice : KindChoices())
        if (choice.kind == kind)
            return choice.caption;
    return archive::KindWord(kind);
}

QString OutcomeCaption(AuditOutcome outcome)
{
    switch (outcome) {
    case AuditOutcome::Confirmed: return QStringLiteral("已确认");
    case AuditOutcome::NoReply: return QStringLiteral("无应答");
    case AuditOutcome::NotSent: return QStringLiteral("未发送");
    case AuditOutcome::Exception: return QStringLiteral("异常应答（拒绝）");
    case AuditOutcome::Unconfirmed: return QStringLiteral("未确认");
    case AuditOutcome::PortLost: return QStringLiteral("端口断开");
    case AuditOutcome::Done: return QStringLiteral("完成");
    case AuditOutcome::Failed: return QStringLiteral("失败");
    }
    return archive::OutcomeWord(outcome);
}

QString LoggerCaption(const archive::Logger& logger)
{
    // As the analysis page and the report name a logger.
    const QString station = QStringLiteral("站号 %1").arg(logger.station);
    const QString name = logger.name.trimmed();
    const QString title = name.isEmpty() ? station : name + QStringLiteral("（") + station + QStringLiteral("）");
    return logger.site.isEmpty() ? title : logger.site + QStringLiteral(" · ") + title;
}

}  // namespace trail_view
