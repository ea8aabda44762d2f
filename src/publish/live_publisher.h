#pragma once
#include "publisher.h"

#include "live/polling.h"

#include <QObject>

namespace publish {

// The window's publish setting: each poll of the cyclic poll whose reply
// passed the reply rule goes to the broker; a damaged reply's values never do.
class LivePublisher : public QObject {
    Q_OBJECT
public:
    LivePublisher(Publisher& publisher, UnitOf unit, QObject* parent = nullptr);

    // Follows the polls of `polling`.
    void attach(live::Polling& polling);

public slots:
    void polled(const live::PollOutcome& outcome, bool cyclic);

private:
    Publisher& publisher_;
    UnitOf unit_;
};

}  // namespace publish
