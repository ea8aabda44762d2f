#pragma once
#include "archive/alarm_rows.h"

#include <QObject>
#include <functional>

namespace notify {

// One channel's way of handing a notice to its receiver. `done` is called
// once, on the sender's thread: with an empty text once the receiver took
// the notice, else with why it did not.
class Sender : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const QString& error)>;
    using QObject::QObject;
    ~Sender() override = default;
    virtual void send(const archive::NoticeRow& notice, Done done) = 0;
};

}  // namespace notify
