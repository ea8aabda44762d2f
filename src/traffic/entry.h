#pragma once
#include "bus/exchange.h"

#include <QByteArray>
#include <QDateTime>

namespace traffic {

// One exchange as the history keeps it: the bytes are shared with the
// exchange, not copied, and nothing is turned into text until a row is shown.
struct Entry {
    QDateTime time;
    QByteArray request;
    QByteArray reply;
    qint32 durationMs = 0;
    qint16 exceptionCode = -1;
    quint8 station = 0;
    quint8 function = 0;
    bus::ExchangeOutcome outcome = bus::ExchangeOutcome::NotSent;

    static Entry From(const bus::Exchange& exchange);
};

}  // namespace traffic
