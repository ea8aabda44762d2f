#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace monitor {

// The monitor's control socket: "pause LINE" and "resume LINE", one line
// each, answered with one line. Only the monitor's own user may connect:
// the socket is made for its user alone, and a peer of another user is
// turned away even so.
class ControlSocket : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<QString(const QString& request)>;
    ControlSocket(QString path, Handler handler, QObject* parent = nullptr);
    ~ControlSocket() override;

    // Empty on success, else why not.
    QString listen();
    const QString& path() const { return path_; }

private:
    void onConnection();

    QString path_;
    Handler handler_;
    QLocalServer* server_ = nullptr;
};

// The socket of a monitor run with `configFile`: `control` when the
// configuration names one, else in the user's runtime folder.
QString ControlPath(const QString& configFile, const QString& control);

// Sends one request and answers the reply; empty with `error` set when the
// monitor cannot be reached.
QString SendControl(const QString& path, const QString& request, QString* error, int timeoutMs = 5000);

}  // namespace monitor
