/*
 * Reads typed alarm settings, words them for the audit trail and saves a change to one point.
 * Saving merges the archive's two settings lists by point, overlays the given fields on the
 * point's present row, and writes both halves with an audit entry. A failed read or crossed limits
 * end it before anything is written, and the result then carries the problem or the flag.
 */
#include "point_alarm_edit.h"

#include "alarm_book.h"

#include "archive/archive.h"

#include <QRegularExpression>
#include <map>

namespace alarms {
namespace {

// This bound does the cutting, since the pattern in ParseTenths lets four whole digits through:
// "5000.0" gives 50000 and passes, "5000.1" gives 50001 and is refused.
constexpr int kMaxTenths = 50000;

QString TenthsWord(const std::optional<int>& tenths)
{
    return tenths ? TenthsText(*tenths) : QStringLiteral("none");
}

QString DelayWord(const std::optional<int>& seconds)
{
    // Division by 60.0 keeps parts of a minute: 900 s reads "15 min", 90 s reads "1.5 min".
    return seconds ? QStringLiteral("%1 min").arg(*seconds / 60.0) : QStringLiteral("none");
}

template <class T>
void Apply(const SettingChange<T>& change, std::optional<T>& field)
{
    // A given change without a value copies the empty optional and so clears the field.
    if (change.given)
        field = change.value;
}

}  // namespace

std::optional<int> ParseTenths(const QString& text)
{
    // Digits are needed on both sides of a point, so ".5", "8." and "8.55" are refused, as is a
    // plus sign.
    static const QRegularExpression number(QStringLiteral("^(-?)(\\d{1,4})(?:\\.(\\d))?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int whole = m.captured(2).toInt();
    const int tenth = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const int magnitude = whole * 10 + tenth;
    if (magnitude > kMaxTenths)
        return std::nullopt;
    // The sign goes on last, over whole and tenth together: "-20.5" gives 205, then -205. Taken
    // from the whole part alone it would be lost for "-0.5", which gives -5.
    return m.captured(1).isEmpty() ? magnitude : -magnitude;
}

std::optional<int> ParseBandTenths(const QString& text)
{
    const std::optional<int> tenths = ParseTenths(text);
    if (!tenths || *tenths < 0 || *tenths > archive::kMaxBandTenths)
        return std::nullopt;
    return tenths;
}

QString SettingText(const PointAlarmRow& row)
{
    return QStringLiteral("low %1, high %2, delay %3, hysteresis %4, warning band %5")
        .arg(TenthsWord(row.setting.lowerTenths), TenthsWord(row.setting.upperTenths),
             DelayWord(row.setting.alarmDelaySeconds), TenthsWord(row.alarm.hysteresisTenths),
             TenthsWord(row.alarm.warningBandTenths));
}

archive::Answer<QVector<PointAlarmRow>> PointAlarmRows(const archive::Archive& archive, qint64 logger)
{
    QVector<PointAlarmRow> rows;
    if (logger == 0)
        return {rows, {}};
    const auto settings = archive.pointSettings(logger);
    if (!settings.ok())
        return {{}, settings.problem};
    const auto alarmSettings = archive.pointAlarmSettings(logger);
    if (!alarmSettings.ok())
        return {{}, alarmSettings.problem};
    // A point found in only one list still gets a full row, with the other half at its defaults
    // apart from the number. The map also puts the rows in point order.
    std::map<int, PointAlarmRow> byPoint;
    for (const archive::PointSetting& s : settings.value) {
        byPoint[s.point].setting = s;
        byPoint[s.point].alarm.point = s.point;
    }
    for (const archive::PointAlarmSetting& a : alarmSettings.value) {
        byPoint[a.point].alarm = a;
        byPoint[a.point].setting.point = a.point;
    }
    for (const auto& [point, row] : byPoint)
        rows.append(row);
    return {rows, {}};
}

PointAlarmSave SavePointAlarm(archive::Archive& archive, int station, int point, const PointAlarmChange& change,
                              const QString& source)
{
    PointAlarmSave save;
    const auto logger = archive.logger(station);
    if (!logger.ok()) {
        save.problem = logger.problem;
        return save;
    }
    const auto rows = PointAlarmRows(archive, logger.value.id);
    if (!rows.ok()) {
        save.problem = rows.problem;
        return save;
    }
    // The numbers are set first, so a point the archive has no settings for is still saved under
    // its own number.
    save.before.setting.point = point;
    save.before.alarm.point = point;
    for (const PointAlarmRow& r : rows.value)
        if (r.setting.point == point)
            save.before = r;
    save.row = save.before;
    Apply(change.lowTenths, save.row.setting.lowerTenths);
    Apply(change.highTenths, save.row.setting.upperTenths);
    Apply(change.delaySeconds, save.row.setting.alarmDelaySeconds);
    Apply(change.hysteresisTenths, save.row.alarm.hysteresisTenths);
    Apply(change.warningBandTenths, save.row.alarm.warningBandTenths);
    const archive::PointSetting& s = save.row.setting;
    // Equal limits pass, and a missing limit cannot cross. The return leaves the refused values in
    // save.row for the caller.
    save.limitsCrossed = s.lowerTenths && s.upperTenths && *s.lowerTenths > *s.upperTenths;
    if (save.limitsCrossed)
        return save;
    archive::AuditEntry entry;
    entry.kind = archive::AuditKind::PointAlarm;
    entry.target = QStringLiteral("point %1").arg(point);
    entry.oldValue = SettingText(save.before);
    entry.newValue = SettingText(save.row);
    entry.source = source;
    save.problem = archive.setPointAlarm(station, save.row.setting, save.row.alarm, entry).problem;
    return save;
}

}  // namespace alarms
