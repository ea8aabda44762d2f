#pragma once
#include "alarms/alarm_words.h"
#include "archive/alarm_rows.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

namespace notify {

// Who is told, and how often: the first channels at once, again every
// `repeatMinutes` until the alarm is acknowledged, and the escalation
// channels once it has stood unacknowledged for `escalateAfterMinutes`.
struct NotifyPolicy {
    QStringList channels;
    int repeatMinutes = 30;        // 0: no repeat
    int escalateAfterMinutes = 0;  // 0: no escalation
    QStringList escalateTo;
    QString site;                  // named in the message
};

// The notices of a change of an alarm's state: "raised" when it turns
// active, "cleared" when it clears (to every channel that was told it was
// raised). Each key is made from the alarm, the event and the channel, so
// the same change queued twice is one notice.
QVector<archive::NoticeRow> NoticesForChange(const archive::AlarmRow& row, alarms::AlarmState from,
                                             const NotifyPolicy& policy, const QDateTime& now,
                                             const QVector<archive::NoticeRow>& earlier = {});

// The repeat and the escalation an active, unacknowledged alarm is due by
// `now`, given the notices it had (the first "raised" one counts the time).
QVector<archive::NoticeRow> DueReminders(const archive::AlarmRow& row, const NotifyPolicy& policy,
                                         const QDateTime& now, const QVector<archive::NoticeRow>& earlier);

// The key of a notice: "alarm-12-raised-mail", "alarm-12-repeat-3-mail".
QString NoticeKey(qint64 alarm, const QString& event, const QString& channel);

// A notice's one-line subject, as the mail's subject and the webhook's "text".
QString Subject(const archive::AlarmRow& row, const QString& event, const QString& site);

}  // namespace notify
