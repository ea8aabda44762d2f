#include "pty_server.h"

#include "bus/hex.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

PtyServer::PtyServer(LoggerModel& model, QObject* parent) : QObject(parent), models_{&model}
{
    clock_.start();
}

PtyServer::~PtyServer() { stop(); }

bool PtyServer::start()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        error_ = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(ptsname(master_));
    // Keep the slave open ourselves, raw, so the line stays up between the
    // tool's opens and no byte is echoed or translated.
    slave_ = ::open(slavePath_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (slave_ >= 0) {
        termios tio{};
        tcgetattr(slave_, &tio);
        cfmakeraw(&tio);
        tcsetattr(slave_, TCSANOW, &tio);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PtyServer::onReadable);
    silence_ = new QTimer(this);
    silence_->setSingleShot(true);
    connect(silence_, &QTimer::timeout, this, [this] {
        if (verbose && !buffer_.isEmpty())
            fprintf(stderr, "logger-sim: dropped%s\n", qPrintable(bus::ShowHex(buffer_)));
        buffer_.clear();
    });
    return true;
}

bool PtyServer::linkAs(const QString& programFolder, int portNumber)
{
    QDir dir(programFolder);
    dir.mkpath(QStringLiteral("ports"));
    const QString linkPath = dir.filePath(QStringLiteral("ports/COM%1").arg(portNumber));
    QFile::remove(linkPath);
    return QFile::link(slavePath_, linkPath);
}

void PtyServer::stop()
{
    delete notifier_;
    notifier_ = nullptr;
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
}

void PtyServer::onReadable()
{
    char chunk[512];
    for (;;) {
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        if (n <= 0)
            break;
        buffer_.append(chunk, int(n));
    }
    processBuffer();
}

void PtyServer::processBuffer()
{
    for (;;) {
        const int length = RequestLength(buffer_);
        if (length < 0) {
            buffer_.remove(0, 1);  // not a request we know: resynchronise
            continue;
        }
        if (length == 0 || buffer_.size() < length)
            break;
        const QByteArray request = buffer_.left(length);
        buffer_.remove(0, length);
        if (verbose)
            fprintf(stderr, "logger-sim: <-%s\n", qPrintable(bus::ShowHex(request)));
        bool answered = false;
        for (LoggerModel* model : std::as_const(models_)) {
            // In wire-time mode the request is through once its last bit has crossed the line.
            const qint64 arrivalMs = clock_.elapsed() + (wireTime ? qint64(request.size() * charUs() / 1000) : 0);
            if (model->tooSoon(request, arrivalMs))
                continue;
            int delay = 0;
            const QByteArray reply = model->handle(request, clock_.elapsed(), &delay);
            if (reply.isEmpty())
                continue;
            if (verbose)
                fprintf(stderr, "logger-sim: ->%s\n", qPrintable(bus::ShowHex(reply)));
            answered = true;
            // In wire-time mode the request is only through once its last bit
            // has crossed the line; the logger's response time starts then.
            const qint64 nowUs = clock_.nsecsElapsed() / 1000;
            const qint64 startUs =
                nowUs + (wireTime ? qint64(request.size() * charUs()) : 0) + qint64(responseMs + delay) * 1000;
            QTimer::singleShot(int((startUs - nowUs) / 1000), Qt::PreciseTimer, this, [this, model, reply, startUs] {
                sendReply(reply, startUs);
                model->repliedUntil(clock_.elapsed());
            });
        }
        if (verbose && !answered)
            fprintf(stderr, "logger-sim: ->\n");
    }
    // A partial request that stays incomplete for a while is dropped.
    if (!buffer_.isEmpty())
        silence_->start(50);
}

double PtyServer::charUs() const { return 10e6 / qMax(1, baud); }  // 10 bits a character on 8N1

void PtyServer::sendReply(const QByteArray& reply, qint64 startUs)
{
    if (master_ < 0)
        return;
    if (!wireTime) {
        (void)::write(master_, reply.constData(), size_t(reply.size()));
        return;
    }
    // Each byte goes out when its last bit would have arrived, counted from
    // the start of the reply, so late timer wake-ups do not add up.
    for (int i = 0; i < reply.size(); ++i) {
        const qint64 left = startUs + qint64((i + 1) * charUs()) - clock_.nsecsElapsed() / 1000;
        if (left > 0)
            QThread::usleep(quint64(left));
        (void)::write(master_, reply.constData() + i, 1);
    }
}

}  // namespace sim
