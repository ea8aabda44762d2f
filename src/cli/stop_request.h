#pragma once
#include <QObject>

class QSocketNotifier;

namespace cli {

// Ctrl-C and the service manager's stop (SIGINT, SIGTERM). The first asks
// the running command to stop after its current exchange; the handler is
// then reset, so a second one ends the program at once.
class StopRequest : public QObject {
    Q_OBJECT
public:
    explicit StopRequest(QObject* parent = nullptr);
    ~StopRequest() override;

    bool requested() const { return requested_; }
    // What the first signal does: asks the command to stop.
    void request();

signals:
    void raised();

private:
    void onSignal();

    QSocketNotifier* notifier_ = nullptr;
    bool requested_ = false;
};

}  // namespace cli
