/*
 * Puts the settings of input.trail into two forms: a translated table for the reader, and one
 * untranslated line that AuditSignOff adds to its entry. Both take auditEntry == 0 to mean that no
 * audit entry set the value.
 */
#include "setting_sources.h"

#include <QCoreApplication>
#include <QStringList>

namespace writers {

Table SettingSourceTable(const ReportInput& input)
{
    Table table;
    table.header = {QCoreApplication::translate("writers", "测点"), QCoreApplication::translate("writers", "设置"),
                    QCoreApplication::translate("writers", "审计记录")};
    table.widths = {12, 110, 30};
    table.alignment = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft};
    if (!input.trail)
        return table;
    // The entry number and the chain link are separate numbers, so both are shown: entry 12 at
    // link 340 reads 第 12 条（数据链第 340 环）.
    for (const archive::ReportSetting& s : input.trail->settings)
        table.rows.append({QString::number(s.point), s.text,
                           s.auditEntry == 0
                               ? QCoreApplication::translate("writers", "—（设置早于审计，不在数据链中）")
                               : QCoreApplication::translate("writers", "第 %1 条（数据链第 %2 环）")
                                     .arg(s.auditEntry)
                                     .arg(s.seq)});
    return table;
}

QString SettingSourcesDetail(const ReportInput& input)
{
    // The empty result also tells AuditSignOff to leave out its "; ", so no bare separator ends
    // the detail.
    if (!input.trail || input.trail->settings.isEmpty())
        return {};
    QStringList parts;
    for (const archive::ReportSetting& s : input.trail->settings)
        parts << (s.auditEntry == 0 ? QStringLiteral("point %1 none").arg(s.point)
                                    : QStringLiteral("point %1 audit %2").arg(s.point).arg(s.auditEntry));
    return QStringLiteral("settings ") + parts.join(QStringLiteral(", "));
}

}  // namespace writers
