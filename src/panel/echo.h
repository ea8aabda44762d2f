#pragma once
#include "field.h"

#include "bus/link.h"

#include <QObject>
#include <QString>
#include <memory>

namespace platform {
class Timer;
}

namespace panel {

// The status lamp: the one of the three stacked pictures last brought to the front.
enum class Lamp { NotConnected, Yellow, Connected };

// What the operator sees of the traffic: the request in txtCommand, the reply
// in txtState, the status lamp and the link's words on the status line. It
// listens to the link and is the one writer of the echo boxes; operations that
// show their own reading of a reply (a block or record text) hand it here.
class Echo : public QObject {
    Q_OBJECT
public:
    explicit Echo(bus::Link& link, QObject* parent = nullptr);
    ~Echo() override;

    Field txtCommand;  // "发送命令": SentFrameText
    Field txtState;    // "接收命令": the reply as hex text
    Field notice;      // status line: busy link, refused ticks, lost port, files
    QString SentFrameText;

    Lamp lamp() const { return lamp_; }
    void setLamp(Lamp lamp);

    // Step 1 of the cycle alone: SentFrameText, txtState and txtCommand empty.
    void clear();
    // SentFrameText and txtCommand empty; txtState keeps its text.
    void clearCommand();
    // txtState empty; the request echo stays.
    void clearState();
    // An operation's reading of what came back, in place of the reply: the
    // block text of a single block, the text of one record.
    void showText(const QString& text);

signals:
    void lampChanged(panel::Lamp lamp);

private:
    void cycleStarted(const bus::Cycle& cycle);
    void requestSent(const bus::Cycle& cycle);
    void exchanged(const bus::Exchange& exchange);
    void showRequest(const QByteArray& request);

    bus::Link& link_;
    Lamp lamp_ = Lamp::NotConnected;
    std::unique_ptr<platform::Timer> green_;  // the poll's green lamp, 100 ms into the wait
};

}  // namespace panel
