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
    // A read that failed takes back what an earlier read left there, so that
    // only the read just before a write names its old value (the command line).
    void setForgetFailedReads(bool forget) { forgetFailed_ = forget; }
    std::optional<Value> at(const RegisterKey& key) const;

private:
    QHash<quint32, Value> values_;
    bool forgetFailed_ = false;
};

}  // namespace archive_feed
