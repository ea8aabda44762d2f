#include "echo.h"

#include "bus/crc.h"
#include "bus/hex.h"
#include "platform/clock.h"

#include <QCoreApplication>

namespace panel {
namespace {

enum class ReplyShown {
    AsReceived,   // every byte received, as ShowHex gives it
    Realigned,    // after the one-byte realignment against the station
    IfCrcRight,   // only a reply whose last two bytes are its CRC; otherwise txtState keeps its text
};

// How the echo boxes and the lamp show one kind of exchange.
struct DisplayRule {
    bool emptyStateAtStart = true;
    ReplyShown reply = ReplyShown::AsReceived;
    int greenAfterMs = -1;        // the green lamp once the request has been out this long; -1: never
    bool redWhenClosed = false;   // a closed port brings the red lamp to the front
    bool echoWhenClosed = false;  // the request is shown even though the port is closed
};

DisplayRule RuleFor(bus::Purpose purpose)
{
    switch (purpose) {
    case bus::Purpose::Command:
        return {};
    case bus::Purpose::RecordBlock:
        return {.emptyStateAtStart = false, .reply = ReplyShown::IfCrcRight};
    case bus::Purpose::LivePoll:
        return {.reply = ReplyShown::Realigned, .greenAfterMs = 100, .redWhenClosed = true};
    case bus::Purpose::SerialRead:
        return {.reply = ReplyShown::Realigned};
    case bus::Purpose::SerialWrite:
        return {.greenAfterMs = 0, .redWhenClosed = true, .echoWhenClosed = true};
    case bus::Purpose::Capture:
        return {.reply = ReplyShown::Realigned, .greenAfterMs = 0, .redWhenClosed = true, .echoWhenClosed = true};
    }
    return {};
}

}  // namespace

Echo::Echo(bus::Link& link, QObject* parent) : QObject(parent), link_(link), green_(link.clock().createTimer())
{
    green_->setEnabled(false);
    connect(green_.get(), &platform::Timer::tick, this, [this] {
        green_->setEnabled(false);
        if (link_.isOpen())
            setLamp(Lamp::Connected);
    });
    connect(&link_, &bus::Link::cycleStarted, this, &Echo::cycleStarted);
    connect(&link_, &bus::Link::requestSent, this, &Echo::requestSent);
    connect(&link_, &bus::Link::exchanged, this, &Echo::exchanged);
    connect(&link_, &bus::Link::waitModeEntered, this, [this](bool portOpen) {
        clear();
        if (portOpen)
            setLamp(Lamp::Yellow);
    });
    connect(&link_, &bus::Link::operationAsked, this, [this](bool granted) {
        const QString busy = QCoreApplication::translate("panel", "通讯忙");
        if (!granted)
            notice.setText(busy + QCoreApplication::translate("panel", "：上一个操作尚未结束，本次命令未发送。"));
        else if (notice.text().startsWith(busy))
            notice.setText({});
    });
    connect(&link_, &bus::Link::portLost, this,
            [this] { notice.setText(QCoreApplication::translate("panel", "串口已断开，请检查连接后重新选择串口。")); });
}

Echo::~Echo() = default;

void Echo::setLamp(Lamp lamp)
{
    if (lamp == lamp_)
        return;
    lamp_ = lamp;
    emit lampChanged(lamp_);
}

void Echo::clear()
{
    SentFrameText.clear();
    txtState.setText({});
    txtCommand.setText({});
}

void Echo::clearCommand()
{
    SentFrameText.clear();
    txtCommand.setText({});
}

void Echo::clearState() { txtState.setText({}); }

void Echo::showText(const QString& text) { txtState.setText(text); }

void Echo::showRequest(const QByteArray& request)
{
    SentFrameText = bus::FrameEcho(request);
    txtCommand.setText(SentFrameText);
}

// A tick of the cyclic poll that sends what the boxes already show keeps
// them: they change only when the request or the reply does.
void Echo::cycleStarted(const bus::Cycle& cycle)
{
    const bool sameAsShown = cycle.cyclic && SentFrameText == bus::FrameEcho(cycle.request);
    if (!sameAsShown) {
        SentFrameText.clear();
        txtCommand.setText({});
        if (RuleFor(cycle.purpose).emptyStateAtStart)
            txtState.setText({});
    }
    if (link_.isOpen())
        setLamp(Lamp::Yellow);
}

void Echo::requestSent(const bus::Cycle& cycle)
{
    showRequest(cycle.request);
    const int greenAfterMs = RuleFor(cycle.purpose).greenAfterMs;
    if (greenAfterMs == 0) {
        setLamp(Lamp::Connected);
    } else if (greenAfterMs > 0) {
        green_->setInterval(greenAfterMs);
        green_->setEnabled(true);
    }
}

void Echo::exchanged(const bus::Exchange& exchange)
{
    const DisplayRule rule = RuleFor(exchange.purpose);
    if (green_->isEnabled()) {  // the reply came, or the port went, before the green lamp was due
        green_->setEnabled(false);
        if (link_.isOpen())
            setLamp(Lamp::Connected);
    }
    if (!exchange.sent()) {
        if (exchange.cyclic)
            clear();  // as a single poll would leave them
        if (rule.redWhenClosed)
            setLamp(Lamp::NotConnected);
        if (rule.echoWhenClosed)
            showRequest(exchange.request);
        return;
    }
    switch (rule.reply) {
    case ReplyShown::AsReceived:
        txtState.setText(bus::ShowHex(exchange.reply));
        break;
    case ReplyShown::Realigned:
        txtState.setText(bus::ShowHex(exchange.realigned()));
        break;
    case ReplyShown::IfCrcRight:
        if (bus::HasValidCrc(exchange.reply))
            txtState.setText(bus::ShowHex(exchange.reply));
        break;
    }
}

}  // namespace panel
