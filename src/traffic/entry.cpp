/*
 * Condenses a bus exchange into the compact record that the history stores.
 */
#include "entry.h"

#include <limits>

namespace traffic {

Entry Entry::From(const bus::Exchange& exchange)
{
    Entry entry;
    entry.time = exchange.time;
    entry.request = exchange.request;
    entry.reply = exchange.reply;
    // Clamped before narrowing: a negative duration becomes 0, one beyond the 32-bit range
    // 2147483647.
    entry.durationMs = qint32(qBound(qint64(0), exchange.durationMs, qint64(std::numeric_limits<qint32>::max())));
    entry.exceptionCode = qint16(exchange.exceptionCode);
    entry.station = exchange.station;
    entry.function = exchange.function;
    entry.outcome = exchange.outcome;
    return entry;
}

}  // namespace traffic
