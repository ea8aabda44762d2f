// points set|list: a point's limits, alarm delay, hysteresis and warning
// band in the archive, the ones the analysis page, the report and the
// monitor use. No line is opened.
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"
#include "text_table.h"

#include "alarms/alarm_book.h"
#include "alarms/point_alarm_edit.h"

namespace cli {
namespace {

// 253 becomes 25.3; dividing by 10.0 keeps the fraction an integer division would lose. An unset
// value becomes JSON null, so its key stays in the object.
QJsonValue TenthsJson(const std::optional<int>& tenths)
{
    return tenths ? QJsonValue(*tenths / 10.0) : QJsonValue();
}

QString TenthsWord(const std::optional<int>& tenths)
{
    return tenths ? alarms::TenthsText(*tenths) : QStringLiteral("none");
}

// The floating-point division keeps part minutes: 90 seconds read "1.5 min".
QString DelayWord(const std::optional<int>& seconds)
{
    return seconds ? QStringLiteral("%1 min").arg(*seconds / 60.0) : QStringLiteral("none");
}

using PointRow = alarms::PointAlarmRow;

// Shared by list and set, so both give a point the same keys. Limits and delay come from the row's
// setting, hysteresis and warning band from its alarm part. The delay stays in seconds here, while
// the text table shows minutes.
QJsonObject RowJson(const PointRow& row)
{
    return {{QStringLiteral("point"), row.setting.point},
            {QStringLiteral("caption"), row.setting.caption},
            {QStringLiteral("unit"), row.setting.unit},
            {QStringLiteral("low"), TenthsJson(row.setting.lowerTenths)},
            {QStringLiteral("high"), TenthsJson(row.setting.upperTenths)},
            {QStringLiteral("delay_s"), row.setting.alarmDelaySeconds ? QJsonValue(*row.setting.alarmDelaySeconds) : QJsonValue()},
            {QStringLiteral("hysteresis"), TenthsJson(row.alarm.hysteresisTenths)},
            {QStringLiteral("warning_band"), TenthsJson(row.alarm.warningBandTenths)}};
}

}  // namespace

// Goes from the station to its logger in the archive and then to that logger's rows; a failure of
// either lookup ends with ExitCode::File.
ExitCode RunPointsList(Session& session, const PointsOptions& options)
{
    const ReadArchive opened = OpenForReading(ArchiveOf(session, options.archive));
    if (opened.refused)
        return session.fail(*opened.refused);
    const auto logger = opened.archive->logger(options.station);
    if (!logger.ok())
        return session.fail({ExitCode::File, logger.problem.message()});
    const auto rows = alarms::PointAlarmRows(*opened.archive, logger.value.id);
    if (!rows.ok())
        return session.fail({ExitCode::File, rows.problem.message()});
    // A station without point settings is not an error: JSON gives an empty points array, the text
    // output a sentence in place of a bare table header, and both end with Done.
    if (session.common.json) {
        QJsonArray points;
        for (const PointRow& row : rows.value)
            points.append(RowJson(row));
        PrintJson(session.console.out, QJsonObject{{QStringLiteral("station"), options.station},
                                                   {QStringLiteral("points"), points}});
        return ExitCode::Done;
    }
    // The cells must stay in the order of the headers passed to TextTable below; a new column
    // needs a change in both places.
    QList<QStringList> table;
    for (const PointRow& row : rows.value)
        table.append({QString::number(row.setting.point), row.setting.caption, row.setting.unit,
                      TenthsWord(row.setting.lowerTenths), TenthsWord(row.setting.upperTenths),
                      DelayWord(row.setting.alarmDelaySeconds), TenthsWord(row.alarm.hysteresisTenths),
                      TenthsWord(row.alarm.warningBandTenths)});
    if (rows.value.isEmpty())
        session.console.out << QStringLiteral("station %1: no point settings in the archive\n").arg(options.station);
    else
        session.console.out << TextTable({QStringLiteral("point"), QStringLiteral("caption"), QStringLiteral("unit"),
                                          QStringLiteral("low"), QStringLiteral("high"), QStringLiteral("delay"),
                                          QStringLiteral("hysteresis"), QStringLiteral("warning band")},
                                         table);
    return ExitCode::Done;
}

// Opens the archive, checks the right to change limits, saves, then reports the row that
// SavePointAlarm hands back. The login has to come before the save, or a refused user would
// already have changed the limits.
ExitCode RunPointsSet(Session& session, const PointsOptions& options)
{
    const archive::ArchiveChoice where = ArchiveOf(session, options.archive);
    archive::Opening opening = archive::Archive::open(where.address, where.options());
    if (!opening.archive)
        return session.fail({ExitCode::File, opening.problem.message()});
    // This refers into opening, which must therefore outlive every use of the archive below.
    archive::Archive& archive = *opening.archive;
    // Limits decide the alarms: an administrator's, once the archive has accounts.
    if (const auto refused = session.logIn(archive, accounts::Action::ChangeLimits))
        return session.fail(*refused);
    const alarms::PointAlarmSave saved =
        alarms::SavePointAlarm(archive, options.station, options.point, options.change, session.source);
    const PointRow& row = saved.row;
    // Crossed limits are tested ahead of the general problem, so that the message can name both
    // values from the row.
    if (saved.limitsCrossed)
        return session.fail(UsageError(QStringLiteral("the low limit %1 would lie above the high limit %2; nothing was changed")
                                           .arg(TenthsWord(row.setting.lowerTenths), TenthsWord(row.setting.upperTenths))));
    // BadInput ends as Usage and other kinds of problem as File, so a script can tell a wrong
    // argument from an archive failure.
    if (!saved.problem.ok())
        return session.fail({saved.problem.kind == archive::Problem::Kind::BadInput ? ExitCode::Usage : ExitCode::File,
                             saved.problem.message()});
    if (session.common.json) {
        QJsonObject json = RowJson(row);
        // In the list the station stands once beside the points; here the single point is the
        // whole object, so the station goes into it.
        json.insert(QStringLiteral("station"), options.station);
        PrintJson(session.console.out, json);
    } else {
        session.console.out << QStringLiteral("station %1 point %2: %3\n").arg(options.station).arg(options.point).arg(alarms::SettingText(row));
    }
    return ExitCode::Done;
}

}  // namespace cli
