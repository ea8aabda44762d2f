#pragma once
// A misbehaving gateway between the tool and a real peer, on 127.0.0.1:
// everything the tool sends goes on at once (and is counted); what comes
// back is passed in segments of a few bytes, each after a delay, or the
// connection is closed in the middle of a reply.
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace testing {

class GatewayProxy : public QObject {
    Q_OBJECT
public:
    // Listens on `port` (0: any free one).
    GatewayProxy(quint16 upstreamPort, QObject* parent = nullptr, quint16 port = 0) : QObject(parent), upstreamPort_(upstreamPort)
    {
        server_.listen(QHostAddress::LocalHost, port);
        connect(&server_, &QTcpServer::newConnection, this, &GatewayProxy::accept);
        pace_.setSingleShot(true);
        connect(&pace_, &QTimer::timeout, this, &GatewayProxy::sendSegment);
    }
    quint16 port() const { return server_.serverPort(); }

    int segmentBytes = 0;  // 0: pass replies on as they come
    int segmentDelayMs = 0;
    // Closes both connections once this many bytes have been passed on
    // after the tool's first request on the connection (once; -1: never).
    int closeAfterReplyBytes = -1;

    qint64 bytesFromTool = 0;
    int connections = 0;

private:
    void accept()
    {
        while (QTcpSocket* tool = server_.nextPendingConnection()) {
            ++connections;
            delete tool_;
            delete upstream_;
            tool_ = tool;
            upstream_ = new QTcpSocket(this);
            pending_.clear();
            replyUnderWay_ = false;
            upstream_->connectToHost(QHostAddress::LocalHost, upstreamPort_);
            upstream_->waitForConnected(5000);
            connect(tool_, &QTcpSocket::readyRead, this, [this] {
                const QByteArray bytes = tool_->readAll();
                bytesFromTool += bytes.size();
                replyUnderWay_ = true;
                if (upstream_)
                    upstream_->write(bytes);
            });
            connect(upstream_, &QTcpSocket::readyRead, this, [this] {
                pending_ += upstream_->readAll();
                if (!pace_.isActive())
                    pace_.start(segmentDelayMs);
            });
            connect(tool_, &QTcpSocket::disconnected, this, [this] {
                if (upstream_)
                    upstream_->disconnectFromHost();
            });
        }
    }

    void sendSegment()
    {
        if (!tool_ || pending_.isEmpty())
            return;
        int n = segmentBytes > 0 ? qMin(segmentBytes, int(pending_.size())) : int(pending_.size());
        const bool cutting = closeAfterReplyBytes >= 0 && replyUnderWay_;
        if (cutting)
            n = qMin(n, closeAfterReplyBytes);
        tool_->write(pending_.left(n));
        tool_->flush();
        pending_.remove(0, n);
        if (cutting) {
            closeAfterReplyBytes -= n;
            if (closeAfterReplyBytes == 0) {
                closeAfterReplyBytes = -1;
                pending_.clear();
                tool_->disconnectFromHost();
                upstream_->disconnectFromHost();
                return;
            }
        }
        if (!pending_.isEmpty())
            pace_.start(segmentDelayMs);
    }

    quint16 upstreamPort_;
    QTcpServer server_;
    QPointer<QTcpSocket> tool_;
    QPointer<QTcpSocket> upstream_;
    QByteArray pending_;
    QTimer pace_;
    bool replyUnderWay_ = false;  // the tool has sent a request since the connection was made
};

}  // namespace testing
