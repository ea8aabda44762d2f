/*
 * Posts a notice's JSON to a URL and turns the finished reply into one callback, with an empty
 * text for success.
 */
#include "webhook_sender.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace notify {

WebhookSender::WebhookSender(QUrl url, int timeoutMs, QObject* parent)
    : Sender(parent), url_(std::move(url)), timeoutMs_(timeoutMs), network_(new QNetworkAccessManager(this))
{
}

void WebhookSender::send(const archive::NoticeRow& notice, Done done)
{
    QNetworkRequest request(url_);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Idempotency-Key", notice.key.toUtf8());
    request.setTransferTimeout(timeoutMs_);
    QNetworkReply* reply = network_->post(request, notice.body.toUtf8());
    // With `this` as context, the callback is dropped once the sender is gone.
    connect(reply, &QNetworkReply::finished, this, [reply, done] {
        reply->deleteLater();
        // The status is 0 when no HTTP answer came, as on a time-out; then the network error is
        // reported. A 404 is reported by its number instead.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
            done({});
        else if (status > 0)
            done(QStringLiteral("the receiver answered HTTP %1").arg(status));
        else
            done(reply->errorString());
    });
}

}  // namespace notify
