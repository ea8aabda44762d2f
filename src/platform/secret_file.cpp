/*
 * Turns a path into either a secret's bytes or one fault. ReadSecretFile() checks and reads
 * through a single descriptor, and a failed check ends the attempt before any byte is read.
 * FirstLineOf() cuts the line out of the content, and WipeSecret() clears a buffer, here the
 * partial one after a failed read. Content that was read goes to the caller unwiped.
 */
#include "secret_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString SecretFile::modeText() const
{
    // Drops the file type bits and pads to four octal digits: 0100644 gives "0644".
    return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0'));
}

SecretFile ReadSecretFile(const QString& path, qsizetype limit)
{
    SecretFile secret;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: a pipe put in the file's place is refused below, not waited on.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) {
            secret.fault = SecretFile::Fault::NotRegular;  // the last part of the path is a symbolic link
        } else {
            secret.fault = SecretFile::Fault::CannotOpen;
            secret.reason = QString::fromLocal8Bit(std::strerror(errno));
        }
        return secret;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        secret.fault = SecretFile::Fault::CannotRead;
        secret.reason = QString::fromLocal8Bit(std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        secret.fault = SecretFile::Fault::NotRegular;
    } else if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        // Tested before the owner, so another user's file with mode 0644 is reported as
        // OpenToOthers, not NotYours.
        secret.fault = SecretFile::Fault::OpenToOthers;
        secret.mode = unsigned(st.st_mode);
    } else if (st.st_uid != ::geteuid()) {
        secret.fault = SecretFile::Fault::NotYours;
    }
    if (!secret.ok()) {
        ::close(fd);
        return secret;
    }
    QByteArray bytes;
    char buffer[512];
    while (bytes.size() < limit) {
        // Asks for no more than is left of the limit: with 600, at most 512 bytes and then 88.
        const ssize_t got = ::read(fd, buffer, std::size_t(std::min<qsizetype>(qsizetype(sizeof buffer), limit - bytes.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            secret.fault = SecretFile::Fault::CannotRead;
            secret.reason = QString::fromLocal8Bit(std::strerror(errno));
            WipeSecret(bytes);
            bytes.clear();
            break;
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(fd);
    std::fill(std::begin(buffer), std::end(buffer), '\0');
    secret.content = std::move(bytes);
    return secret;
}

// "pw\r\nx" gives "pw"; without a line feed all the bytes count as the line, less one final CR.
QByteArray FirstLineOf(const QByteArray& bytes)
{
    qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        end = bytes.size();
    QByteArray line = bytes.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

void WipeSecret(QByteArray& bytes)
{
    // volatile keeps the compiler from dropping writes to memory about to be released. data()
    // detaches first, so a copy that shared these bytes keeps them and needs a wipe of its own.
    volatile char* data = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        data[i] = '\0';
    bytes.clear();
}

}  // namespace platform
