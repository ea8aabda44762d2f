/*
 * Turns the typed hysteresis and warning band into a change of a point's alarm setting and saves
 * it. SaveAlarmEntry runs the steps in order: check the text, read what is kept, compare, then
 * write. Each step that fails ends the save with a sentence for the operator, and an empty string
 * means there is nothing to report.
 */
#include "alarm_entry.h"

#include "archive_sentences.h"

#include "alarms/alarm_book.h"
#include "archive/archive.h"

#include <QCoreApplication>

namespace analysis_page {
namespace {

QString Shown(const std::optional<int>& tenths) { return tenths ? alarms::TenthsText(*tenths) : QString(); }

}  // namespace

AlarmEntry AlarmEntryOf(const archive::PointAlarmSetting& setting)
{
    return {Shown(setting.hysteresisTenths), Shown(setting.warningBandTenths)};
}

AlarmEntryCheck CheckAlarmEntry(int point, const AlarmEntry& entry)
{
    alarms::PointAlarmChange change;
    // Reads one field into its part of the change; the answer is the refusal, or nothing when the
    // field is acceptable.
    const auto take = [&](const QString& text, const QString& which,
                          alarms::SettingChange<int>& into) -> std::optional<QString> {
        // Marked as given before the blank check, so an emptied field counts as a change to no
        // value and not as a field left alone.
        into.given = true;
        if (text.trimmed().isEmpty())
            return std::nullopt;
        into.value = alarms::ParseBandTenths(text);
        if (!into.value)
            return QCoreApplication::translate("analysis_page", "测点 %1的%2“%3”不是 0 到 %4 之间、最多一位小数的数字，设置未保存。")
                .arg(QString::number(point), which, text.trimmed(), QString::number(archive::kMaxBandTenths / 10));
        return std::nullopt;
    };
    if (auto refusal = take(entry.hysteresis, QCoreApplication::translate("analysis_page", "回差"), change.hysteresisTenths))
        return {std::nullopt, *refusal};
    if (auto refusal = take(entry.warningBand, QCoreApplication::translate("analysis_page", "预警带"), change.warningBandTenths))
        return {std::nullopt, *refusal};
    return {change, {}};
}

archive::Answer<archive::PointAlarmSetting> KeptAlarmSetting(const archive::Archive& archive, int station, int point)
{
    // The point is filled in first, so a failed answer and one without a matching row still name
    // it.
    archive::PointAlarmSetting kept;
    kept.point = point;
    const auto logger = archive.logger(station);
    if (!logger.ok())
        return {kept, logger.problem};
    const auto rows = alarms::PointAlarmRows(archive, logger.value.id);
    if (!rows.ok())
        return {kept, rows.problem};
    for (const alarms::PointAlarmRow& row : rows.value)
        if (row.alarm.point == point)
            kept = row.alarm;
    return {kept, {}};
}

QString SaveAlarmEntry(archive::Archive& archive, int station, int point, const AlarmEntry& entry, const QString& source)
{
    // The text is checked before the archive is touched, so a mistyped value is refused without
    // any reading or writing.
    const AlarmEntryCheck checked = CheckAlarmEntry(point, entry);
    if (!checked.change)
        return checked.refusal;
    const QString notSaved = QCoreApplication::translate("analysis_page", "测点 %1的回差和预警带未保存").arg(point);
    const auto kept = KeptAlarmSetting(archive, station, point);
    if (!kept.ok())
        return ArchiveRefusalText(kept.problem, notSaved);
    // Both values must match for the write to be skipped; two absent values compare equal, so
    // blank fields over an unset point write nothing.
    if (kept.value.hysteresisTenths == checked.change->hysteresisTenths.value &&
        kept.value.warningBandTenths == checked.change->warningBandTenths.value)
        return {};
    const alarms::PointAlarmSave saved = alarms::SavePointAlarm(archive, station, point, *checked.change, source);
    if (!saved.problem.ok())
        return ArchiveRefusalText(saved.problem, notSaved);
    return {};
}

}  // namespace analysis_page
