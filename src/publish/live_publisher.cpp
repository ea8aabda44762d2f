/*
 * Turns each good outcome of a cyclic poll into messages and queues them on the publisher, which
 * must outlive this object, as only a reference is kept.
 */
#include "live_publisher.h"

namespace publish {

LivePublisher::LivePublisher(Publisher& publisher, UnitOf unit, QObject* parent)
    : QObject(parent), publisher_(publisher), unit_(std::move(unit))
{
}

void LivePublisher::attach(live::Polling& polling) { connect(&polling, &live::Polling::polled, this, &LivePublisher::polled); }

void LivePublisher::polled(const live::PollOutcome& outcome, bool cyclic)
{
    if (!cyclic || !outcome.ok())
        return;
    publisher_.publish(PollMessages(*outcome.value, publisher_.settings(), unit_));
}

}  // namespace publish
