#pragma once
#include <QObject>

class QSocketNotifier;

namespace monitor {

// SIGHUP, the service manager's "read your configuration again", turned
// into a signal of the event loop (through a pipe: a signal handler may do
// no more than write a byte).
class HangUp : public QObject {
    Q_OBJECT
public:
    explicit HangUp(QObject* parent = nullptr);
    ~HangUp() override;

signals:
    void raised();

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace monitor
