// alarm list|ack: the monitor's alarms in the archive, and their
// acknowledgement with a comment. No line is opened.
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"
#include "text_table.h"

#include "alarms/alarm_book.h"
#include "alarms/alarm_words.h"
#include "accounts/alarm_signing.h"
#include "accounts/meaning.h"
#include "platform/clock.h"

#include <QCoreApplication>

namespace cli {
namespace {

// An alarm without a station shows a dash in the table; AlarmJson gives null for it.
QString Place(const archive::AlarmRow& row)
{
    return row.station ? QString::number(*row.station) : QStringLiteral("-");
}

// Shared by both commands, so an alarm has the same keys in a list and after its acknowledgement.
// What is absent becomes null, and point 0 counts as no point. A value is kept in tenths and
// written in units: 85 becomes 8.5.
QJsonObject AlarmJson(const archive::AlarmRow& row)
{
    QJsonObject json{{QStringLiteral("id"), row.id},
                     {QStringLiteral("station"), row.station ? QJsonValue(*row.station) : QJsonValue()},
                     {QStringLiteral("point"), row.point ? QJsonValue(row.point) : QJsonValue()},
                     {QStringLiteral("kind"), row.kind},
                     {QStringLiteral("state"), row.state},
                     {QStringLiteral("since_computer_time"), ComputerTimeJson(row.since)},
                     {QStringLiteral("changed_computer_time"), ComputerTimeJson(row.changedAt)},
                     {QStringLiteral("value"), row.valueTenths ? QJsonValue(*row.valueTenths / 10.0) : QJsonValue()},
                     {QStringLiteral("detail"), row.detail}};
    // The key is written in both cases, as an object or as null, so a reader can test it without
    // checking that it exists.
    if (row.acknowledged())
        json.insert(QStringLiteral("acknowledged"),
                    QJsonObject{{QStringLiteral("user"), row.ackUser},
                                {QStringLiteral("computer_time"), ComputerTimeJson(row.ackAt)},
                                {QStringLiteral("comment"), row.ackComment}});
    else
        json.insert(QStringLiteral("acknowledged"), QJsonValue());
    return json;
}

// Shows the time in the computer's own time zone, to the second.
QString Text(const QDateTime& utc) { return utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

// Reads the alarms and prints them as a JSON array or a text table. No login is asked for here,
// unlike in RunAlarmAck.
ExitCode RunAlarmList(Session& session, const AlarmOptions& options)
{
    const ReadArchive opened = OpenForReading(ArchiveOf(session, options.archive));
    if (opened.refused)
        return session.fail(*opened.refused);
    const auto rows = opened.archive->alarms(options.active ? archive::AlarmFilter::Active : archive::AlarmFilter::All);
    if (!rows.ok())
        return session.fail({ExitCode::File, rows.problem.message()});
    // Returns before any table text is written, so the output holds nothing but the array, which
    // is empty when there are no alarms.
    if (session.common.json) {
        QJsonArray list;
        for (const archive::AlarmRow& row : rows.value)
            list.append(AlarmJson(row));
        PrintJson(session.console.out, list);
        return ExitCode::Done;
    }
    QList<QStringList> table;
    // The cells must stay in the order of the headings passed to TextTable below. User, time and
    // comment go into one arg() call, so a "%1" typed in a comment is not taken for a placeholder.
    for (const archive::AlarmRow& row : rows.value)
        table.append({QString::number(row.id), Place(row), row.point ? QString::number(row.point) : QStringLiteral("-"),
                      row.kind, row.state, Text(row.since),
                      row.valueTenths ? alarms::TenthsText(*row.valueTenths) : QStringLiteral("-"),
                      row.acknowledged() ? QStringLiteral("%1 %2: %3").arg(row.ackUser, Text(row.ackAt), row.ackComment)
                                         : QString()});
    // An empty list is a normal result: it prints a sentence and still ends with Done.
    if (table.isEmpty())
        session.console.out << (options.active ? QStringLiteral("no active alarm\n") : QStringLiteral("no alarm\n"));
    else
        session.console.out << TextTable({QStringLiteral("id"), QStringLiteral("station"), QStringLiteral("point"),
                                          QStringLiteral("kind"), QStringLiteral("state"), QStringLiteral("since"),
                                          QStringLiteral("value"), QStringLiteral("acknowledged")},
                                         table);
    return ExitCode::Done;
}

// Acknowledges one alarm and, if a meaning was given, signs it. All logins and the password check
// come before KeepAcknowledgement, so a refusal in any of them leaves the alarm as it was.
ExitCode RunAlarmAck(Session& session, const AlarmOptions& options)
{
    const archive::ArchiveChoice where = ArchiveOf(session, options.archive);
    const ReadArchive opened = OpenForReading(where);  // an archive that is not there holds no alarm
    if (opened.refused)
        return session.fail(*opened.refused);
    // A reviewer's, once the archive has accounts; a signature also needs the password again.
    const bool signing = !options.meaning.isEmpty();
    // Has to come first: session.account() is read only after this call, here and in the steps
    // below.
    if (const auto refused = session.logIn(*opened.archive, accounts::Action::AcknowledgeAlarm))
        return session.fail(*refused);
    if (signing) {
        // A signature belongs to an account, so signing ends here when the session has none,
        // before anything is stored.
        if (!session.account())
            return session.fail({ExitCode::Usage,
                                 QCoreApplication::translate("cli::AlarmAck", "--sign: the archive %1 has no accounts to sign with")
                                     .arg(opened.archive->path())});
        // Signing is an action of its own, so the right to acknowledge is not enough for it.
        if (const auto refused = session.logIn(*opened.archive, accounts::Action::Sign))
            return session.fail(*refused);
        if (const auto refused = session.confirmPassword(*opened.archive))
            return session.fail(*refused);
    }
    // Used only for the message below. Without an account the name of the computer's user stands
    // in.
    const QString user = session.account() ? session.account()->name : archive::ComputerUser();
    // Without --sign no meaning is passed. The time comes from the session's clock, in
    // milliseconds since the epoch.
    const accounts::AcknowledgementDone done =
        accounts::KeepAcknowledgement(*opened.archive, session.account(), options.id, options.comment,
                                      signing ? accounts::MeaningOfWord(options.meaning) : std::nullopt,
                                      session.source, session.clock.localNow().toMSecsSinceEpoch());
    // No alarm in the result means nothing was acknowledged. A text in `refused` ends as a usage
    // error; otherwise the archive's own problem is reported as a file error.
    if (!done.alarm)
        return session.fail({done.refused.isEmpty() ? ExitCode::File : ExitCode::Usage,
                             done.refused.isEmpty() ? done.problem.message() : done.refused});
    // Both references point into `done`, which therefore has to live until the output is written.
    const archive::AlarmRow& acked = *done.alarm;
    const std::optional<archive::SignatureRow>& signature = done.signature;
    // The acknowledgement is already stored at this point and is not taken back. The message says
    // so, and the exit code still reports the failure.
    if (signing && !signature)
        return session.fail({ExitCode::File, QCoreApplication::translate("cli::AlarmAck",
                                                                         "alarm %1 is acknowledged, but its "
                                                                         "signature could not be kept: %2")
                                                 .arg(acked.id)
                                                 .arg(done.problem.message())});
    // The text form names the alarm's kind in words and falls back to the stored word when
    // KindOfWord does not know it. The comment is filled in by the last arg() call, so percent
    // signs in it stay as typed.
    if (session.common.json) {
        QJsonObject json = AlarmJson(acked);
        // Null when the acknowledgement was not signed.
        json.insert(QStringLiteral("signature"), signature ? QJsonValue(signature->id) : QJsonValue());
        PrintJson(session.console.out, json);
    } else
        session.console.out << QStringLiteral("alarm %1 (%2) acknowledged by %3: %4\n")
                                   .arg(acked.id)
                                   .arg(alarms::KindOfWord(acked.kind)
                                            ? alarms::KindText(*alarms::KindOfWord(acked.kind), acked.point)
                                            : acked.kind,
                                        user,
                                        options.comment);
    // Left out for JSON, where the object already carries the signature's id and a further line
    // would break the document. The time is shown in local time.
    if (signature && !session.common.json)
        session.console.out << QCoreApplication::translate("cli::AlarmAck", "signed by %1 (%2) at %3: %4\n")
                                   .arg(signature->fullName, signature->account,
                                        QDateTime::fromMSecsSinceEpoch(signature->atMs)
                                            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                        accounts::MeaningTextOfWord(signature->meaning));
    return ExitCode::Done;
}

}  // namespace cli
