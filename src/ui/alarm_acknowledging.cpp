/*
 * Takes the acknowledgement of one alarm from a form to the archive. AcknowledgeAlarmFromWindow()
 * goes through its conditions in turn (the right to do it, an open archive, a completed form, a
 * meaning, a comment) and leaves at the first that fails; only then does it call
 * accounts::AcknowledgeAlarm(). With an account logged in, the form grows by a meaning and a
 * password. The answers are read by position, so the fields and the reads must keep the same
 * order.
 */
#include "alarm_acknowledging.h"

#include "form_logic.h"

#include "accounts/alarm_signing.h"
#include "analysis_page/archive_sentences.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace ui {
namespace {

// The meanings in the list's order, with the window's words for them.
constexpr accounts::Meaning kMeanings[] = {accounts::Meaning::Reviewed, accounts::Meaning::Approved,
                                           accounts::Meaning::Responsible};

QString MeaningCaption(accounts::Meaning meaning)
{
    switch (meaning) {
    case accounts::Meaning::Reviewed: return QCoreApplication::translate("ui::AlarmAcknowledging", "已审核");
    case accounts::Meaning::Approved: return QCoreApplication::translate("ui::AlarmAcknowledging", "已批准");
    case accounts::Meaning::Responsible: return QCoreApplication::translate("ui::AlarmAcknowledging", "对该操作负责");
    }
    return {};
}

}  // namespace

bool AcknowledgeAlarmFromWindow(FormLogic& form, qint64 id)
{
    // Asked first, so that no one fills in a form only to be refused.
    if (!form.shared.admits(accounts::Action::AcknowledgeAlarm))
        return false;
    archive::Archive* store = form.archive.archive();
    if (!store) {
        form.ctx.tell(QCoreApplication::translate("ui::AlarmAcknowledging", "报警未确认：%1").arg(analysis_page::ArchiveProblemText(form.archive.openingProblem())));
        return false;
    }
    // Without an account the acknowledgement carries the comment alone, with no meaning or
    // password.
    const std::optional<accounts::Account>& account = form.login.account();
    QList<platform::FormField> fields{{QStringLiteral("txtAckComment"), QCoreApplication::translate("ui::AlarmAcknowledging", "说明（发现了什么、做了什么）"), {}}};
    QStringList captions;
    // The captions match kMeanings index for index, which lets the picked text lead back to its
    // meaning: the second caption, index 1, gives Approved.
    for (const accounts::Meaning m : kMeanings)
        captions << MeaningCaption(m);
    QString text = QCoreApplication::translate("ui::AlarmAcknowledging", "确认报警 %1：确认后监控服务不再重复通知。").arg(id);
    if (account) {
        // Appended behind the comment, answer 0, so the meaning is answer 1 and the password
        // answer 2 below.
        fields.append({QStringLiteral("cboAckMeaning"), QCoreApplication::translate("ui::AlarmAcknowledging", "签名含义"), captions.first(), false, captions});
        fields.append({QStringLiteral("txtAckPassword"), QCoreApplication::translate("ui::AlarmAcknowledging", "密码（再次输入以签名）"), {}, true});
        text += QCoreApplication::translate("ui::AlarmAcknowledging", "确认由 %1（%2）电子签名。").arg(account->fullName, account->name);
    }
    std::optional<QStringList> typed = form.dialogs.fillIn(QCoreApplication::translate("ui::AlarmAcknowledging", "确认报警"), text, fields);
    // No answer ends without a message. The size check keeps the reads by position within range.
    if (!typed || typed->size() != fields.size())
        return false;
    accounts::AlarmAcknowledgement ack;
    ack.alarm = id;
    ack.comment = typed->at(0).trimmed();
    if (account) {
        const qsizetype picked = captions.indexOf(typed->at(1));
        // Copied to bytes before the typed text is overwritten; from here on, a return before the
        // hand-over has to wipe ack.password.
        ack.password = typed->at(2).toUtf8();
        (*typed)[2].fill(u'\0');
        // indexOf() gives -1 for a text that is none of the captions, which must not become an
        // index into kMeanings.
        if (picked < 0) {
            accounts::Wipe(ack.password);
            form.ctx.tell(QCoreApplication::translate("ui::AlarmAcknowledging", "报警未确认：请从列表中选择签名含义。"));
            return false;
        }
        ack.meaning = kMeanings[picked];
    }
    // The comment was trimmed above, so one made only of blanks counts as empty.
    if (ack.comment.isEmpty()) {
        accounts::Wipe(ack.password);
        form.ctx.tell(QCoreApplication::translate("ui::AlarmAcknowledging", "报警未确认：请填写说明。"));
        return false;
    }
    // ack is given up here together with its password; do not use it afterwards.
    const accounts::AcknowledgementDone done =
        accounts::AcknowledgeAlarm(*store, account, std::move(ack), QStringLiteral("window"),
                                   form.ctx.clock.localNow().toMSecsSinceEpoch(), form.login.settings().lockout);
    // A refusal brings its own sentence, while a problem of the archive is put into words further
    // down.
    if (!done.refused.isEmpty()) {
        form.ctx.tell(QCoreApplication::translate("ui::AlarmAcknowledging", "报警未确认：%1").arg(done.refused));
        return false;
    }
    // done.alarm tells how far it got. When set, the alarm is acknowledged though its signature
    // was not stored: the operator gets the message, and the answer is still true, so that the
    // alarm list reloads. When not set, the answer is false.
    if (!done.problem.ok()) {
        form.ctx.tell(analysis_page::ArchiveRefusalText(
            done.problem, done.alarm ? QCoreApplication::translate("ui::AlarmAcknowledging", "报警已确认，但电子签名未能存入存档") : QCoreApplication::translate("ui::AlarmAcknowledging", "报警未确认")));
        return done.alarm.has_value();
    }
    return true;
}

}  // namespace ui
