/*
 * Carries the exchange's RTU bytes over a TCP socket and presents the socket as a serial port.
 * write() frames a request for the kind of address; takeFromSocket() undoes the framing and
 * gathers the replies in received_, from where readAll() hands them out. Opening runs through
 * reconnect(), which blocks in the clock's waitFor while the socket handlers change the state it
 * looks at. open_ and closing_ tell a dropped connection from one closed here, so both must be set
 * before the socket is touched.
 */
#include "network_line.h"

#include "bus/requests.h"
#include "platform/clock.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace lines {
namespace {

QString SocketProblem(const QTcpSocket& socket, const LineAddress& address, int timeoutMs)
{
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("%1 refused the connection: nothing listens on port %2 there")
            .arg(address.host)
            .arg(address.port);
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("the host %1 is not known").arg(address.host);
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("%1 closed the connection").arg(address.text());
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::UnknownSocketError:
        if (socket.state() != QAbstractSocket::UnconnectedState)
            return QStringLiteral("%1 did not answer within %2 s").arg(address.text()).arg(timeoutMs / 1000.0);
        break;
    default:
        break;
    }
    return QStringLiteral("%1: %2").arg(address.text(), socket.errorString());
}

// A gateway that passes a reply on in small pieces, each held back by its
// side's Nagle algorithm until the one before is acknowledged, would wait
// out this side's delayed acknowledgement (40 ms on Linux) at every piece.
// The kernel forgets the setting after a while, so it is made again at
// every arrival.
void AcknowledgeAtOnce(QTcpSocket& socket)
{
#ifdef TCP_QUICKACK
    const int one = 1;
    if (const qintptr fd = socket.socketDescriptor(); fd >= 0)
        ::setsockopt(int(fd), IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
#else
    Q_UNUSED(socket);
#endif
}

}  // namespace

NetworkLine::NetworkLine(platform::Clock& clock, QObject* parent) : SerialPort(parent), clock_(clock)
{
    connect(&socket_, &QTcpSocket::readyRead, this, &NetworkLine::onReadyRead);
    connect(&socket_, &QTcpSocket::disconnected, this, &NetworkLine::onDisconnected);
    connect(&socket_, &QTcpSocket::connected, this, [this] { clock_.notify(); });
    // A failure of an open line may be reported here and by the disconnected signal as well.
    // Whichever comes first clears open_, and onDisconnected() then ignores the other, so lost()
    // goes out once.
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (open_ && socket_.state() != QAbstractSocket::ConnectedState)
            onDisconnected();
        clock_.notify();
    });
}

NetworkLine::~NetworkLine()
{
    // Aborting can emit disconnected; the flag keeps onDisconnected() from emitting lost() out of
    // a half destroyed object.
    closing_ = true;
    socket_.abort();
}

platform::OpenResult NetworkLine::connectTo(const LineAddress& address)
{
    close();
    address_ = address;
    addressGiven_ = true;
    // New framing starts its transaction ids and counts afresh. reconnect() clears just its
    // buffer, so the ids run on when the same address is connected again.
    mbap_ = MbapFraming(address.kind == LineKind::ModbusTcp ? address.unit : std::nullopt);
    return reconnect();
}

platform::OpenResult NetworkLine::reconnect()
{
    if (!addressGiven_) {
        problem_ = QStringLiteral("no address given");
        return platform::OpenResult::NotFound;
    }
    // The old connection goes first, so that nothing of it can reach the decoders and buffers
    // emptied below.
    close();
    lost_ = false;
    problem_.clear();
    received_.clear();
    telnet_.reset();
    mbap_.clear();
    socket_.connectToHost(address_.host, address_.port);
    // Unconnected ends the wait too, so a refused connection is reported at once instead of after
    // the whole timeout. A false result means the socket was still trying.
    const bool settled = clock_.waitFor(connectTimeoutMs, [this] {
        return socket_.state() == QAbstractSocket::ConnectedState || socket_.state() == QAbstractSocket::UnconnectedState;
    });
    if (socket_.state() != QAbstractSocket::ConnectedState) {
        problem_ = settled ? SocketProblem(socket_, address_, connectTimeoutMs)
                           : QStringLiteral("%1 did not answer within %2 s").arg(address_.text()).arg(connectTimeoutMs / 1000.0);
        closing_ = true;
        socket_.abort();
        closing_ = false;
        return platform::OpenResult::Failed;
    }
    // Requests are a few bytes each and wait for their answer: send at once.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Set before the waits below, because onDisconnected() ignores a line that is not open and a
    // drop during them would go unnoticed.
    open_ = true;
    if (address_.kind == LineKind::Rfc2217) {
        socket_.write(TelnetComPort::Greeting());
        sendSerialSettings();
        // The first request goes out only once the serial side runs at the
        // rate asked, or the server had its time to say so.
        clock_.waitFor(settingsWaitMs, [this] { return !open_ || telnet_.confirmedBaud() == quint32(baud_); });
    }
    if (open_ && pauseAfterConnectMs > 0)
        clock_.waitFor(pauseAfterConnectMs, [this] { return !open_; });
    // The line dropped during one of the waits. onDisconnected() has then emitted lost() already,
    // and the caller gets Failed besides.
    if (!open_) {
        if (problem_.isEmpty())
            problem_ = QStringLiteral("%1 closed the connection at once").arg(address_.text());
        return platform::OpenResult::Failed;
    }
    received_.clear();  // a greeting of the gateway is no reply
    return platform::OpenResult::Opened;
}

void NetworkLine::sendSerialSettings()
{
    // Forgotten before the new settings go out, so that a rate confirmed earlier does not end the
    // wait in reconnect().
    telnet_.forgetConfirmedBaud();
    socket_.write(TelnetComPort::SerialSettings(quint32(baud_)));
}

platform::OpenResult NetworkLine::open(int) { return reconnect(); }

// Closing on purpose emits no lost(), since closing_ is set around the abort. Bytes already
// decoded stay in received_ and can still be read.
void NetworkLine::close()
{
    open_ = false;
    closing_ = true;
    socket_.abort();
    closing_ = false;
}

bool NetworkLine::isOpen() const { return open_; }

bool NetworkLine::applySettings(const QString& settings)
{
    // Settings without a usable rate change nothing. Raw TCP and Modbus TCP just remember the
    // rate; an open RFC 2217 line sends it on without waiting for the confirmation.
    const int baud = platform::BaudFromSettings(settings);
    if (baud == 0)
        return false;
    baud_ = baud;
    if (open_ && address_.kind == LineKind::Rfc2217)
        sendSerialSettings();
    return true;
}

void NetworkLine::write(const QByteArray& bytes)
{
    if (!open_)
        return;
    switch (address_.kind) {
    case LineKind::RawTcp:
        socket_.write(bytes);
        break;
    case LineKind::Rfc2217:
        socket_.write(TelnetComPort::Escape(bytes));
        break;
    case LineKind::ModbusTcp:
        // An 8-byte request loses its station and CRC, leaving a PDU of 5, and goes out as 7 + 5 =
        // 12 bytes. One that wrap() cannot frame comes back empty and nothing is sent.
        if (const QByteArray frame = mbap_.wrap(bytes); !frame.isEmpty())
            socket_.write(frame);
        break;
    }
    socket_.flush();
}

void NetworkLine::takeFromSocket()
{
    const QByteArray wire = socket_.readAll();
    if (wire.isEmpty())
        return;
    AcknowledgeAtOnce(socket_);
    switch (address_.kind) {
    case LineKind::RawTcp:
        received_ += wire;
        break;
    case LineKind::Rfc2217: {
        QByteArray answer;
        received_ += telnet_.take(wire, &answer);
        // onDisconnected() also comes through here for the last bytes, when there is no one left
        // to answer.
        if (!answer.isEmpty() && socket_.state() == QAbstractSocket::ConnectedState)
            socket_.write(answer);
        break;
    }
    case LineKind::ModbusTcp:
        received_ += mbap_.take(wire);
        break;
    }
}

void NetworkLine::onReadyRead()
{
    // The signal needs new data and a full threshold: with a threshold of 8, an arrival of 5 bytes
    // stays quiet and the next 3 raise it. The clock is notified either way.
    const qsizetype before = received_.size();
    takeFromSocket();
    // Telnet talk alone brings no data, but the settings wait looks at it.
    if (received_.size() != before ? received_.size() >= threshold_ : address_.kind == LineKind::Rfc2217)
        emit bytesArrived();
    clock_.notify();
}

void NetworkLine::onDisconnected()
{
    if (closing_ || !open_)
        return;
    // Must come before open_ is cleared, as bytesAvailable() and readAll() leave the socket alone
    // once the line is closed. lost() is emitted last, so its receivers find the line closed and
    // the reason set.
    takeFromSocket();  // what came before the end is kept for the exchange
    open_ = false;
    lost_ = true;
    if (problem_.isEmpty())
        problem_ = QStringLiteral("%1 closed the connection").arg(address_.text());
    emit lost();
}

qint64 NetworkLine::bytesAvailable()
{
    if (open_)
        takeFromSocket();
    return received_.size();
}

QByteArray NetworkLine::readAll()
{
    if (open_)
        takeFromSocket();
    return std::exchange(received_, QByteArray());
}

void NetworkLine::clear()
{
    if (open_)
        takeFromSocket();  // through the Telnet decoder, which keeps its place in the stream
    received_.clear();
    mbap_.clear();
}

void NetworkLine::setReceiveThreshold(int bytes) { threshold_ = qMax(1, bytes); }

QString NetworkLine::deviceFor(int) const { return addressGiven_ ? address_.text() : QString(); }

bool NetworkLine::deviceExists(int) const { return addressGiven_; }

// Returns an empty text when the request can go out, else the reason for the operator. Byte 1 of
// an RTU request is its function, so anything shorter than two bytes is not judged.
QString NetworkLine::cannotCarry(const QByteArray& request) const
{
    if (address_.kind != LineKind::ModbusTcp || request.size() < 2)
        return {};
    const quint8 function = quint8(request[1]);
    if (function != bus::kSerialFunction && function != bus::kReadAddressFunction)
        return {};
    return QStringLiteral("%1 is a Modbus TCP gateway, which does not pass the logger's own function 0x%2; "
                          "nothing was sent. Reach the logger through a gateway that passes raw frames: %3")
        .arg(address_.text())
        .arg(function, 2, 16, QChar(u'0'))
        .arg(address_.rawForms());
}

}  // namespace lines
