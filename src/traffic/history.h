#pragma once
#include "counters.h"
#include "entry.h"

#include <QObject>
#include <vector>

namespace bus {
class Link;
}

namespace traffic {

// The exchanges since start-up, the last kCapacity of them, with their
// counters. Each exchange gets a sequence number, counted from start-up;
// the history keeps the numbers firstSeq() .. endSeq() - 1.
class History : public QObject {
    Q_OBJECT
public:
    static constexpr int kCapacity = 10000;

    explicit History(QObject* parent = nullptr);

    // Keeps every exchange the link reports from now on.
    void attach(bus::Link& link);

    void record(const bus::Exchange& exchange);
    // Forgets the exchanges kept and sets the counters to zero.
    void clear();

    int size() const { return size_; }
    qint64 firstSeq() const { return next_ - size_; }
    qint64 endSeq() const { return next_; }
    bool holds(qint64 seq) const { return seq >= firstSeq() && seq < next_; }
    // The exchange numbered seq; it must be held.
    const Entry& entry(qint64 seq) const { return ring_[size_t(seq % kCapacity)]; }
    // The index-th exchange kept, 0 the oldest.
    const Entry& at(int index) const { return entry(firstSeq() + index); }

    const Counters& counters() const { return counters_; }

signals:
    // The oldest exchange is about to be dropped to make room.
    void evicting(qint64 seq);
    void recorded(qint64 seq);
    void cleared();

private:
    std::vector<Entry> ring_;
    qint64 next_ = 0;
    int size_ = 0;
    Counters counters_;
};

}  // namespace traffic
