#pragma once
#include "entries.h"
#include "outbox.h"

#include <QVector>
#include <functional>
#include <optional>

namespace archive {

class Archive;

// One queued download as the archive took it.
struct Delivered {
    qint64 id = 0;          // its place in the outbox
    MergeResult merged;     // its counts in the archive
    bool earlier = false;   // the archive had it from an earlier sending (one cut off after its commit); nothing added
};

// What a delivery did. With a problem, nothing of it was stored.
struct DeliveryResult {
    QVector<Delivered> downloads;
    Problem problem;
    bool ok() const { return problem.ok(); }
};

// Queued downloads sent into an archive, all in one transaction: each is
// merged as a download is, under its own key, so that one the archive took
// before is not taken again; writers sending the same download take turns.
class Delivery {
public:
    // `next` hands over the downloads one at a time (so that a long outbox
    // is never all in memory), an empty answer at the end or, with its
    // problem set, when the outbox could not be read.
    static DeliveryResult send(Archive& target, const std::function<std::optional<QueuedMerge>(Problem&)>& next);
};

}  // namespace archive
