#pragma once
#include "bus/exchange.h"

#include <QString>

namespace cli {

// How an exchange ended, for people ("CRC error", "exception 2") and as a
// JSON key ("crc-error", "exception").
QString OutcomeText(bus::ExchangeOutcome outcome, int exceptionCode = -1);
QString OutcomeKey(bus::ExchangeOutcome outcome);

}  // namespace cli
