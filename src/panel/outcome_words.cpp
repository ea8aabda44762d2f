/*
 * Builds the status-line sentences for failed exchanges and recognises them again later. The
 * device model supplies the words for the outcome; this code adds the frame around them.
 */
#include "outcome_words.h"

#include <QCoreApplication>

namespace panel {
namespace {

// Shared by the sentence's builder and its test: if the two used different words, an old failure
// would no longer be recognised.
QString ReadFailed() { return QCoreApplication::translate("panel", "读取失败："); }

}  // namespace

QString OutcomeWords(bus::ExchangeOutcome outcome, int exceptionCode)
{
    return device::Answered(outcome) ? QString() : device::OutcomeWord(outcome, exceptionCode);
}

QString FaultWords(const bus::StepFault& fault) { return OutcomeWords(fault.outcome, fault.exceptionCode); }

QString ReadFailedNotice(const bus::StepFault& fault)
{
    return ReadFailed() + FaultWords(fault) + QCoreApplication::translate("panel", "，数值未更新。");
}

bool IsReadFailedNotice(const QString& text) { return text.startsWith(ReadFailed()); }

}  // namespace panel
