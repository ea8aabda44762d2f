#pragma once
#include "sender.h"

#include <QStringList>

namespace notify {

// What an e-mail channel needs: the server, sender, receivers and login.
struct MailSettings {
    QString url;           // smtp://host[:port] or smtps://host[:port]
    bool starttls = false; // smtp:// upgraded with STARTTLS, required
    QString from;
    QStringList to;
    QString user;
    QString passwordFile;  // read at each sending; refused when others may read it
    QString caFile;        // the server's certificate authority; empty: the system's
    int timeoutMs = 30000;
};

// A notice by e-mail through libcurl's SMTP, on a thread of its own so the
// monitor never waits for a slow server. The message carries the key as its
// Message-ID and in X-Logger-Notice-Key.
class MailSender final : public Sender {
    Q_OBJECT
public:
    explicit MailSender(MailSettings settings, QObject* parent = nullptr);
    ~MailSender() override;
    void send(const archive::NoticeRow& notice, Done done) override;

    // The whole message as it goes out (headers, blank line, text), CR LF.
    static QByteArray Message(const MailSettings& settings, const archive::NoticeRow& notice, const QDateTime& now);
    // The first line of the password file; empty with `error` set when it
    // cannot be read or others may read it.
    static QString ReadPassword(const QString& file, QString* error);

private:
    MailSettings settings_;
    struct Running;
    std::shared_ptr<Running> running_;
};

}  // namespace notify
