/*
 * Turns an exchange outcome into the words shown to the operator, an English text or a machine
 * key. One constant table holds all three, and the lookups go through Find(), so an outcome reads
 * the same wherever it is shown. A value without a row gives an empty string.
 */
#include "outcome_words.h"

#include <QCoreApplication>

namespace device {
namespace {

// The word is stored untranslated and goes through translate() at each call, so it follows the
// translator installed at that time; text and key are used as they stand.
struct Words {
    ExchangeOutcome outcome;
    const char* word;  // UTF-8
    const char* text;
    const char* key;
};

// One row an outcome. The operator's words are those of the status line.
constexpr Words kWords[] = {
    {ExchangeOutcome::Complete, QT_TRANSLATE_NOOP("device", "完整"), "answered", "complete"},
    {ExchangeOutcome::NoReply, QT_TRANSLATE_NOOP("device", "无应答"), "no reply", "no-reply"},
    {ExchangeOutcome::CrcError, QT_TRANSLATE_NOOP("device", "校验错误"), "CRC error", "crc-error"},
    {ExchangeOutcome::Exception, QT_TRANSLATE_NOOP("device", "异常应答"), "exception", "exception"},
    {ExchangeOutcome::Short, QT_TRANSLATE_NOOP("device", "应答不完整"), "short reply", "short"},
    {ExchangeOutcome::StrayDropped, QT_TRANSLATE_NOOP("device", "去掉杂字节"), "answered after a stray byte", "stray-dropped"},
    {ExchangeOutcome::Mismatch, QT_TRANSLATE_NOOP("device", "站号或功能码不符"), "reply of another station or function", "mismatch"},
    {ExchangeOutcome::NotSent, QT_TRANSLATE_NOOP("device", "未发送"), "not sent: the port is closed", "not-sent"},
};
// Compares the counts only. A new outcome needs both a row above and an entry in kOutcomes.
static_assert(std::size(kWords) == kOutcomes.size());

// Searches by value, so the rows may stand in any order, unlike kOutcomes, whose order is the
// display order.
const Words* Find(ExchangeOutcome outcome)
{
    for (const Words& w : kWords)
        if (w.outcome == outcome)
            return &w;
    return nullptr;
}

}  // namespace

int OutcomeIndex(ExchangeOutcome outcome)
{
    for (int i = 0; i < kOutcomeCount; ++i)
        if (kOutcomes[std::size_t(i)] == outcome)
            return i;
    // A caller that uses the result as an array index must rule out -1 first.
    return -1;
}

QString OutcomeWord(ExchangeOutcome outcome)
{
    const Words* w = Find(outcome);
    return w ? QCoreApplication::translate("device", w->word) : QString();
}

QString OutcomeWord(ExchangeOutcome outcome, int exceptionCode)
{
    // The code matters for an exception reply alone; for other outcomes it is ignored.
    if (outcome == ExchangeOutcome::Exception)
        return QCoreApplication::translate("device", "%1，代码 %2").arg(OutcomeWord(outcome), QString::number(exceptionCode));
    return OutcomeWord(outcome);
}

QString OutcomeText(ExchangeOutcome outcome, int exceptionCode)
{
    const Words* w = Find(outcome);
    if (!w)
        return {};
    const QString text = QString::fromUtf8(w->text);
    return outcome == ExchangeOutcome::Exception ? QStringLiteral("%1 %2").arg(text, QString::number(exceptionCode)) : text;
}

QString OutcomeKey(ExchangeOutcome outcome)
{
    const Words* w = Find(outcome);
    return w ? QString::fromLatin1(w->key) : QString();
}

}  // namespace device
