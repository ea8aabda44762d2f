#pragma once
#include "logger_model.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

namespace sim {

// Serves a LoggerModel on a pseudo-terminal: the tool opens the slave side
// as if it were the logger's serial adapter.
class PtyServer : public QObject {
    Q_OBJECT
public:
    explicit PtyServer(LoggerModel& model, QObject* parent = nullptr);
    ~PtyServer() override;

    // Another logger on the same line (RS-485): every request reaches each
    // of them, and the one whose station it is answers.
    void addLogger(LoggerModel& model) { models_.append(&model); }

    // Opens the pair; false with errorString() set on failure.
    bool start();
    QString slavePath() const { return slavePath_; }
    QString errorString() const { return error_; }
    // Links <folder>/ports/COM<n> to the slave side.
    bool linkAs(const QString& programFolder, int portNumber);
    // Closes both sides: to the tool the adapter is gone.
    void stop();

    int responseMs = 20;
    bool wireTime = false;  // the request's and the reply's time on the line at `baud`
    int baud = 9600;
    bool verbose = false;

private:
    void onReadable();
    void processBuffer();
    // Sends the reply; in wire-time mode byte by byte from startUs on.
    void sendReply(const QByteArray& reply, qint64 startUs);
    double charUs() const;

    QList<LoggerModel*> models_;
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    QString error_;
    QByteArray buffer_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* silence_ = nullptr;
    QElapsedTimer clock_;
};

}  // namespace sim
