#pragma once
#include "wire_writes.h"

#include "bus/exchange.h"

#include <QDateTime>
#include <QHash>
#include <optional>

namespace archive_feed {

// The value each register of each logger last gave: the old value of the
// next write there. A register read of a page's command (function 3) that
// passed the reply rule counts, and so does the echo of a confirmed write;
// the live poll does not (its registers are the measured values).
class LastValues {
public:
    struct Value {
        quint16 value = 0;
        QDateTime at;  // when it was read
    };
    void note(const bus::Exchange& exchange);
    std::optional<Value> at(const RegisterKey& key) const;

private:
    QHash<quint32, Value> values_;
};

}  // namespace archive_feed
