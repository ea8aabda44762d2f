#pragma once
#include "sender.h"

#include <QUrl>

class QNetworkAccessManager;

namespace notify {

// An HTTP POST of the notice's JSON; the key also goes in the header
// Idempotency-Key. Taken on a 2xx answer.
class WebhookSender final : public Sender {
    Q_OBJECT
public:
    explicit WebhookSender(QUrl url, int timeoutMs = 10000, QObject* parent = nullptr);
    void send(const archive::NoticeRow& notice, Done done) override;

private:
    QUrl url_;
    int timeoutMs_;
    QNetworkAccessManager* network_;
};

}  // namespace notify
