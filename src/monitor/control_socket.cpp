/*
 * Lets a local client send the running monitor one text line and read its answer over a Unix
 * socket. ControlPath gives the socket's path, ControlSocket listens there and passes each request
 * to the handler, and SendControl is the client side. A connection carries a single exchange: the
 * server closes it after replying. The handler runs inside the readyRead slot, so a slow one holds
 * up the socket's thread.
 */
#include "control_socket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace monitor {
namespace {

constexpr qint64 kMaxRequest = 256;

// The user at the other end of a Unix socket.
bool SameUser(qintptr descriptor)
{
    struct ucred peer = {};
    socklen_t size = sizeof peer;
    // When the peer's user cannot be read, it counts as a different user.
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::getuid();
}

}  // namespace

QString ControlPath(const QString& configFile, const QString& control)
{
    if (!control.isEmpty())
        return control;
    // Hashing the absolute path gives the same name for a relative and a full spelling of one
    // config file, and separate names for monitors with different files. Symbolic links are not
    // resolved, so a linked path gives another name.
    const QByteArray key =
        QCryptographicHash::hash(QFileInfo(configFile).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    const QString name = QStringLiteral("logger-tool-monitor-%1.socket").arg(QString::fromLatin1(key));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(name);
    // The temporary folder is shared between users, hence the uid in the name.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("uid%1-%2").arg(::getuid()).arg(name));
}

ControlSocket::ControlSocket(QString path, Handler handler, QObject* parent)
    : QObject(parent), path_(std::move(path)), handler_(std::move(handler))
{
}

ControlSocket::~ControlSocket()
{
    if (server_)
        server_->close();
}

QString ControlSocket::listen()
{
    server_ = new QLocalServer(this);
    // Must be set before listen, which applies it when creating the socket.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a monitor that was killed is no one's: take its place.
    // One that answers belongs to a monitor still running.
    QLocalSocket probe;
    probe.connectToServer(path_);
    if (probe.waitForConnected(500))
        return QStringLiteral("%1: another monitor listens there already").arg(path_);
    // A leftover socket file would make listen fail with the address in use. Removing it is right
    // only after the probe found no one answering.
    QLocalServer::removeServer(path_);
    if (!server_->listen(path_))
        return QStringLiteral("%1: %2").arg(path_, server_->errorString());
    connect(server_, &QLocalServer::newConnection, this, &ControlSocket::onConnection);
    return {};
}

void ControlSocket::onConnection()
{
    // One newConnection signal may stand for several waiting clients, so the queue is emptied.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!SameUser(socket->socketDescriptor())) {
            socket->write("refused: only the monitor's user may control it\n");
            socket->disconnectFromServer();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // A request may arrive in pieces; until its newline is there, wait for the next
            // readyRead, but drop a client that has sent more than kMaxRequest bytes without one.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxRequest)
                    socket->abort();
                return;
            }
            const QString request = QString::fromUtf8(socket->readLine(kMaxRequest)).trimmed();
            socket->write(handler_(request).toUtf8() + '\n');
            // Pending bytes are still written before the socket closes, so the reply is not cut
            // off.
            socket->disconnectFromServer();
        });
    }
}

QString SendControl(const QString& path, const QString& request, QString* error, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) {
        *error = QStringLiteral("no monitor answers at %1 (%2)").arg(path, socket.errorString());
        return {};
    }
    socket.write(request.toUtf8() + '\n');
    socket.flush();
    QByteArray reply;
    // The timeout covers each wait, not the whole reply.
    while (!reply.contains('\n') && socket.waitForReadyRead(timeoutMs))
        reply += socket.readAll();
    reply += socket.readAll();
    // An empty answer line also returns an empty string but leaves error untouched, so only error
    // tells it from a failure.
    if (reply.isEmpty()) {
        *error = QStringLiteral("the monitor at %1 did not answer").arg(path);
        return {};
    }
    return QString::fromUtf8(reply).trimmed();
}

}  // namespace monitor
