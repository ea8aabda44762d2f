/*
 * Mails an alarm notice over SMTP with libcurl, one sending at a time. The calling thread reads
 * the password and builds the message, then a worker thread does the blocking transfer on copies
 * of both. The result comes back as a queued call, so the callback runs on the object's thread; a
 * password failure is reported directly, before a worker starts. The worker is joined before the
 * next one starts and before the object dies.
 */
#include "mail_sender.h"

#include "platform/secret_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>
#include <curl/curl.h>
#include <thread>

namespace notify {
namespace {

struct Payload {
    QByteArray bytes;
    qsizetype offset = 0;
};

// libcurl calls this until it returns 0, which ends the upload. Each copy is capped by what is
// left: 100 bytes through a 64-byte buffer go out as 64, then 36, then 0.
size_t ReadPayload(char* buffer, size_t size, size_t count, void* user)
{
    auto* payload = static_cast<Payload*>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype n = qMin(room, payload->bytes.size() - payload->offset);
    memcpy(buffer, payload->bytes.constData() + payload->offset, size_t(n));
    payload->offset += n;
    return size_t(n);
}

// A header value in UTF-8 words (RFC 2047) when it is not plain ASCII.
QByteArray HeaderText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // A line break also forces the encoded form, since a raw one would end the header and turn the
    // rest of the text into a new one.
    for (char c : utf8)
        if (uchar(c) >= 0x80 || c == '\r' || c == '\n')
            return "=?UTF-8?B?" + utf8.toBase64() + "?=";
    return utf8;
}

QByteArray Address(const QString& mail) { return "<" + mail.toUtf8() + ">"; }

// Runs one sending: every libcurl call is here, on the sending's thread.
QString SendWithCurl(const MailSettings& s, const QByteArray& message, const QString& password)
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return QStringLiteral("libcurl could not start");
    Payload payload{message, 0};
    // libcurl does not copy this list, so it must live until the transfer is over.
    curl_slist* recipients = nullptr;
    for (const QString& to : s.to)
        recipients = curl_slist_append(recipients, Address(to).constData());
    const QByteArray url = s.url.toUtf8();
    const QByteArray from = Address(s.from);
    const QByteArray user = s.user.toUtf8();
    const QByteArray pass = password.toUtf8();
    const QByteArray ca = s.caFile.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadPayload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(s.timeoutMs));
    // Keeps libcurl from using signals for time-outs: they act on the whole process, not just on
    // this thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A login never goes over a line in the clear: with a password, TLS is required.
    if (s.starttls || s.url.startsWith(QLatin1String("smtps://")) || !password.isEmpty())
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!s.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, pass.constData());
    }
    if (!s.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK)
        return {};
    // libcurl's detailed text is preferred; an empty buffer falls back to the general text of the
    // code. Both values go into one arg call, so a "%2F" in the URL is not taken for a
    // placeholder.
    return QStringLiteral("%1: %2").arg(s.url, error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl_easy_strerror(code)));
}

}  // namespace

struct MailSender::Running {
    std::thread thread;
};

// libcurl's global set-up has to precede its other calls. The static runs it once per process, at
// the first construction, so before a sending can start.
MailSender::MailSender(MailSettings settings, QObject* parent) : Sender(parent), settings_(std::move(settings))
{
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(started);
}

MailSender::~MailSender()
{
    // A sending under way finishes (within its time-out); its answer goes nowhere.
    if (running_ && running_->thread.joinable())
        running_->thread.join();
}

// An empty file name means no password and is no error. A failure returns an empty text too, so
// the caller tells them apart by `error`, which is written only on failure and must start empty.
QString MailSender::ReadPassword(const QString& file, QString* error)
{
    if (file.isEmpty())
        return {};
    platform::SecretFile secret = platform::ReadSecretFile(file, 4096);
    using Fault = platform::SecretFile::Fault;
    switch (secret.fault) {
    case Fault::None:
        break;
    case Fault::OpenToOthers:
        *error = QStringLiteral("%1 may be read or changed by others: chmod 600 %1").arg(file);
        return {};
    case Fault::NotYours:
        *error = QCoreApplication::translate("notify", "%1 belongs to another user: it must be yours alone").arg(file);
        return {};
    case Fault::NotRegular:
        *error = QCoreApplication::translate("notify", "%1 cannot be read: not a regular file").arg(file);
        return {};
    case Fault::CannotOpen:
    case Fault::CannotRead:
        *error = QStringLiteral("%1 cannot be read").arg(file);
        return {};
    }
    const QString password = QString::fromUtf8(platform::FirstLineOf(secret.content)).trimmed();
    platform::WipeSecret(secret.content);
    return password;
}

QByteArray MailSender::Message(const MailSettings& s, const archive::NoticeRow& notice, const QDateTime& now)
{
    // A body that is not a JSON object gives an empty subject and no field lines; the acknowledge
    // line is still written.
    const QJsonObject body = QJsonDocument::fromJson(notice.body.toUtf8()).object();
    const QString subject = body.value(QStringLiteral("text")).toString();
    QStringList to;
    for (const QString& t : s.to)
        to << QString::fromUtf8(Address(t));
    QByteArray m;
    // The C locale keeps day and month names English, as mail requires, whatever the system's
    // language; the UTC time matches the fixed +0000.
    m += "Date: " + QLocale::c().toString(now.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toUtf8() + " +0000\r\n";
    m += "From: " + Address(s.from) + "\r\n";
    m += "To: " + to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    m += "Subject: " + HeaderText(subject) + "\r\n";
    m += "Message-ID: <" + notice.key.toUtf8() + "@logger-tool>\r\n";
    m += "X-Logger-Notice-Key: " + notice.key.toUtf8() + "\r\n";
    m += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    QStringList lines{subject, QString()};
    for (const char* field : {"event", "alarm", "site", "station", "point", "kind", "state", "since", "value", "detail"}) {
        // The notice's JSON holds null for an absent station, point or value; such a field gets no
        // line.
        const QJsonValue v = body.value(QLatin1String(field));
        if (!v.isNull() && !v.isUndefined())
            lines << QStringLiteral("%1: %2").arg(QLatin1String(field), v.toVariant().toString());
    }
    lines << QString() << QStringLiteral("Acknowledge with: logger-tool alarm ack %1 --comment TEXT").arg(notice.alarm);
    for (const QString& line : lines) {
        QByteArray l = line.toUtf8();
        if (l.startsWith('.'))
            l.prepend('.');  // SMTP's dot-stuffing
        m += l + "\r\n";
    }
    return m;
}

void MailSender::send(const archive::NoticeRow& notice, Done done)
{
    // Replacing `running_` below destroys the old std::thread, and destroying one that is still
    // joinable terminates the program. A finished transfer stays joinable until joined, so it
    // needs this too.
    if (running_ && running_->thread.joinable())
        running_->thread.join();
    QString error;
    const QString password = ReadPassword(settings_.passwordFile, &error);
    if (!error.isEmpty()) {
        done(error);
        return;
    }
    const QByteArray message = Message(settings_, notice, QDateTime::currentDateTimeUtc());
    running_ = std::make_shared<Running>();
    QPointer<MailSender> self(this);
    const MailSettings settings = settings_;
    running_->thread = std::thread([self, settings, message, password, done] {
        const QString result = SendWithCurl(settings, message, password);
        if (self)
            QMetaObject::invokeMethod(self, [done, result] { done(result); }, Qt::QueuedConnection);
    });
}

}  // namespace notify
