/*
 * Decides which notices an alarm calls for, without sending or storing them. A change of state
 * yields "raised" or "cleared" notices, and the passing of time yields "repeat" and "escalation"
 * ones; both paths build their rows through the same helper. The functions keep no state: what
 * happened before is read from the keys and times of the earlier notices passed in. Calling again
 * can return the same notice, recognisable by its equal key, so the key format must stay in step
 * with its parser.
 */
#include "notice_plan.h"

#include "alarms/alarm_book.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace notify {
namespace {

// Splitting "alarm-12-repeat-3-mail" puts "repeat" at index 2, and a channel name with hyphens
// does not move it. An event word must not contain a hyphen itself, or only its first part would
// be found.
QString EventOf(const QString& key)
{
    // "alarm-<id>-<event>[-<n>]-<channel>"
    const QStringList parts = key.split(u'-');
    return parts.size() >= 4 ? parts[2] : QString();
}

// `event` is the bare word, while a repeat's number appears only in `key`. The notice is due at
// once. An absent station, point or value stays in the JSON as null, and tenths become a decimal:
// 235 is written as 23.5.
archive::NoticeRow Notice(const archive::AlarmRow& row, const QString& event, const QString& channel,
                          const NotifyPolicy& policy, const QDateTime& now, const QString& key)
{
    archive::NoticeRow n;
    n.key = key;
    n.alarm = row.id;
    n.channel = channel;
    n.madeAt = now.toUTC();
    n.dueAt = n.madeAt;
    QJsonObject body{{QStringLiteral("key"), key},
                     {QStringLiteral("event"), event},
                     {QStringLiteral("alarm"), row.id},
                     {QStringLiteral("site"), policy.site},
                     {QStringLiteral("station"), row.station ? QJsonValue(*row.station) : QJsonValue()},
                     {QStringLiteral("point"), row.point ? QJsonValue(row.point) : QJsonValue()},
                     {QStringLiteral("kind"), row.kind},
                     {QStringLiteral("state"), row.state},
                     {QStringLiteral("since"), row.since.toUTC().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("value"), row.valueTenths ? QJsonValue(*row.valueTenths / 10.0) : QJsonValue()},
                     {QStringLiteral("detail"), row.detail},
                     {QStringLiteral("text"), Subject(row, event, policy.site)}};
    n.body = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    return n;
}

QSet<QString> ChannelsTold(const QVector<archive::NoticeRow>& earlier)
{
    QSet<QString> told;
    for (const archive::NoticeRow& n : earlier)
        if (EventOf(n.key) == u"raised" || EventOf(n.key) == u"escalation")
            told.insert(n.channel);
    return told;
}

}  // namespace

QString NoticeKey(qint64 alarm, const QString& event, const QString& channel)
{
    return QStringLiteral("alarm-%1-%2-%3").arg(alarm).arg(event, channel);
}

QString Subject(const archive::AlarmRow& row, const QString& event, const QString& site)
{
    // A kind word that is not recognised is shown as it stands, so the subject still names
    // something.
    const std::optional<alarms::AlarmKind> kind = alarms::KindOfWord(row.kind);
    const QString what = kind ? alarms::KindText(*kind, row.point) : row.kind;
    QString where = row.station ? QStringLiteral("station %1").arg(*row.station) : QStringLiteral("the monitor");
    if (!site.isEmpty())
        where = site + u' ' + where;
    QString text = QStringLiteral("%1: %2").arg(where, what);
    if (row.valueTenths)
        text += QStringLiteral(", value %1").arg(alarms::TenthsText(*row.valueTenths));
    if (event == u"cleared")
        return QStringLiteral("Cleared: ") + text;
    if (event == u"repeat")
        return QStringLiteral("Still unacknowledged: ") + text;
    if (event == u"escalation")
        return QStringLiteral("Escalated, unacknowledged: ") + text;
    return QStringLiteral("Alarm: ") + text;
}

QVector<archive::NoticeRow> NoticesForChange(const archive::AlarmRow& row, alarms::AlarmState from,
                                             const NotifyPolicy& policy, const QDateTime& now,
                                             const QVector<archive::NoticeRow>& earlier)
{
    QVector<archive::NoticeRow> notices;
    // The key is built from the id, so rows with id 0 would all share the same keys.
    if (row.id == 0)
        return notices;
    // An alarm that goes back from acknowledged to active is not announced a second time.
    if (row.state == u"active" && from != alarms::AlarmState::Acknowledged) {
        for (const QString& channel : policy.channels)
            notices.append(Notice(row, QStringLiteral("raised"), channel, policy, now,
                                  NoticeKey(row.id, QStringLiteral("raised"), channel)));
    } else if (row.state == u"cleared") {
        // Channels told earlier are joined with the present ones, so one since removed from the
        // policy still hears the end: raised on "mail", policy now "hook", cleared goes to both.
        // The set drops duplicates, and sorting gives its unspecified order a fixed one.
        QSet<QString> told = ChannelsTold(earlier);
        for (const QString& channel : policy.channels)
            told.insert(channel);
        QStringList channels = told.values();
        channels.sort();
        for (const QString& channel : channels)
            notices.append(Notice(row, QStringLiteral("cleared"), channel, policy, now,
                                  NoticeKey(row.id, QStringLiteral("cleared"), channel)));
    }
    return notices;
}

QVector<archive::NoticeRow> DueReminders(const archive::AlarmRow& row, const NotifyPolicy& policy,
                                         const QDateTime& now, const QVector<archive::NoticeRow>& earlier)
{
    QVector<archive::NoticeRow> notices;
    if (row.state != u"active" || row.acknowledged())
        return notices;
    // Time counts from the earliest "raised" notice, not from the row's `since`; without such a
    // notice there are no reminders.
    QDateTime raisedAt;
    for (const archive::NoticeRow& n : earlier)
        if (EventOf(n.key) == u"raised" && (!raisedAt.isValid() || n.madeAt < raisedAt))
            raisedAt = n.madeAt;
    if (!raisedAt.isValid())
        return notices;
    const qint64 standing = raisedAt.msecsTo(now);
    if (policy.repeatMinutes > 0) {
        // With a repeat of 30 minutes, 65 minutes standing gives round 2, and so does 70, hence
        // the same key. Rounds that passed between calls are not made up for. The cast comes
        // before the product because 35792 minutes in milliseconds already overflow a 32-bit int.
        const qint64 round = standing / (qint64(policy.repeatMinutes) * 60000);
        if (round >= 1)
            for (const QString& channel : policy.channels)
                notices.append(Notice(row, QStringLiteral("repeat"), channel, policy, now,
                                      NoticeKey(row.id, QStringLiteral("repeat-%1").arg(round), channel)));
    }
    // The key carries no number, so later calls return the same escalation, not a further one.
    if (policy.escalateAfterMinutes > 0 && standing >= qint64(policy.escalateAfterMinutes) * 60000)
        for (const QString& channel : policy.escalateTo)
            notices.append(Notice(row, QStringLiteral("escalation"), channel, policy, now,
                                  NoticeKey(row.id, QStringLiteral("escalation"), channel)));
    return notices;
}

}  // namespace notify
