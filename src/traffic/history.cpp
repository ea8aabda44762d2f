/*
 * Stores exchanges in a fixed ring addressed by sequence number modulo the capacity, and signals
 * listeners about each change.
 */
#include "history.h"

#include "bus/link.h"

namespace traffic {

History::History(QObject* parent) : QObject(parent) { ring_.resize(kCapacity); }

void History::attach(bus::Link& link) { connect(&link, &bus::Link::exchanged, this, &History::record); }

void History::record(const bus::Exchange& exchange)
{
    if (size_ == kCapacity) {
        // Emitted before the size shrinks and the slot is overwritten, so a listener can still
        // read this entry.
        emit evicting(firstSeq());
        --size_;
    }
    const qint64 seq = next_++;
    ring_[size_t(seq % kCapacity)] = Entry::From(exchange);  // drops the bytes of the one evicted
    ++size_;
    counters_.add(exchange.outcome);
    emit recorded(seq);
}

void History::clear()
{
    for (qint64 seq = firstSeq(); seq < next_; ++seq)
        ring_[size_t(seq % kCapacity)] = Entry();
    // next_ stays as it is, so sequence numbers are not reused after a clear.
    size_ = 0;
    counters_.clear();
    emit cleared();
}

}  // namespace traffic
