/*
 * Words for how a bus exchange ended, once for people and once as a fixed JSON key. Both functions
 * switch over the same outcomes, so a new one needs a case in each.
 */
#include "outcome_text.h"

namespace cli {

QString OutcomeText(bus::ExchangeOutcome outcome, int exceptionCode)
{
    using O = bus::ExchangeOutcome;
    switch (outcome) {
    case O::NotSent: return QStringLiteral("not sent: the port is closed");
    case O::Complete: return QStringLiteral("answered");
    case O::StrayDropped: return QStringLiteral("answered after a stray byte");
    // The code is used in this case only; a caller that leaves it out gets "exception -1".
    case O::Exception: return QStringLiteral("exception %1").arg(exceptionCode);
    case O::NoReply: return QStringLiteral("no reply");
    case O::Short: return QStringLiteral("short reply");
    case O::CrcError: return QStringLiteral("CRC error");
    case O::Mismatch: return QStringLiteral("reply of another station or function");
    }
    // Reached only by a value outside the cases above. Without a default, compilers can warn of a
    // missing one.
    return {};
}

QString OutcomeKey(bus::ExchangeOutcome outcome)
{
    using O = bus::ExchangeOutcome;
    switch (outcome) {
    case O::NotSent: return QStringLiteral("not-sent");
    case O::Complete: return QStringLiteral("complete");
    case O::StrayDropped: return QStringLiteral("stray-dropped");
    case O::Exception: return QStringLiteral("exception");
    case O::NoReply: return QStringLiteral("no-reply");
    case O::Short: return QStringLiteral("short");
    case O::CrcError: return QStringLiteral("crc-error");
    case O::Mismatch: return QStringLiteral("mismatch");
    }
    // An empty key, on the same terms as in OutcomeText.
    return {};
}

}  // namespace cli
