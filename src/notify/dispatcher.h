#pragma once
#include "sender.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <map>
#include <memory>

namespace archive {
class Archive;
}

namespace notify {

// Sends the outbox's notices whose time has come, one at a time, each to
// its channel's sender. A notice is marked sent only once its receiver took
// it; one that failed stays and is tried again later (30 s, doubling up to
// 15 min), so a notice is sent at least once, and a kill at any moment loses
// none: what was handed over but not yet marked goes again under its key.
class Dispatcher : public QObject {
    Q_OBJECT
public:
    Dispatcher(std::function<QDateTime()> now, QObject* parent = nullptr);
    ~Dispatcher() override;

    void setArchive(archive::Archive* archive) { archive_ = archive; }
    // The sender of a channel, by the channel's name.
    void addChannel(const QString& name, std::unique_ptr<Sender> sender);
    // Looks for due notices and starts sending them.
    void pump();
    bool busy() const { return busy_; }

signals:
    void sent(const archive::NoticeRow& notice);
    void failed(const archive::NoticeRow& notice, const QString& error);

private:
    void next();
    static qint64 RetryDelayMs(int tries);

    std::function<QDateTime()> now_;
    archive::Archive* archive_ = nullptr;
    std::map<QString, std::unique_ptr<Sender>> senders_;
    QVector<archive::NoticeRow> queue_;
    bool busy_ = false;
};

}  // namespace notify
