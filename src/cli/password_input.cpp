/*
 * Gets a password as raw bytes from a file or from the terminal, and answers with a usage refusal
 * when that source can't be used. Both ways end in the same helper, which cuts the bytes to their
 * first line and passes the raw buffer to Wipe. An empty first line comes back as an empty
 * password; it is not refused here.
 */
#include "password_input.h"

#include "accounts/password_hash.h"
#include "platform/secret_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace cli {
namespace {

// The first line of what was read, without its end.
QByteArray FirstLine(QByteArray& bytes)
{
    // For "abc\r\nnote" the newline is at 4, left(4) gives "abc\r" and the chop leaves "abc".
    // Input without a newline is taken whole.
    qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        end = bytes.size();
    QByteArray line = bytes.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    accounts::Wipe(bytes);
    return line;
}

}  // namespace

Checked<QByteArray> PasswordFromFile(const QString& path)
{
    platform::SecretFile secret = platform::ReadSecretFile(path, 4 * accounts::kMaxPasswordLength);
    using Fault = platform::SecretFile::Fault;
    switch (secret.fault) {
    case Fault::None:
        break;
    case Fault::CannotOpen:
    case Fault::CannotRead:
        return Refusal{ExitCode::Usage, QStringLiteral("--password-file %1: %2").arg(path, secret.reason)};
    case Fault::NotRegular:
        return Refusal{ExitCode::Usage, QStringLiteral("--password-file %1: not a regular file").arg(path)};
    case Fault::OpenToOthers:
    case Fault::NotYours:
        return Refusal{ExitCode::Usage,
                       QStringLiteral("--password-file %1: others may read it; it must be yours alone "
                                      "(chmod 600 %1)")
                           .arg(path)};
    }
    return FirstLine(secret.content);
}

Checked<QByteArray> PasswordFromTerminal(const QString& prompt)
{
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Refusal{ExitCode::Usage,
                       QStringLiteral("there is no terminal to ask the password on; give --password-file FILE")};
    termios saved {};
    const bool isTerminal = tcgetattr(fd, &saved) == 0;
    if (isTerminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ICANON;
        // TCSAFLUSH also discards what was typed before the prompt, so earlier keystrokes don't
        // become part of the password.
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    const QByteArray text = prompt.toLocal8Bit();
    [[maybe_unused]] const ssize_t shown = ::write(fd, text.constData(), std::size_t(text.size()));
    QByteArray bytes;
    char c = 0;
    // The buffer may grow one byte past kMaxPasswordLength, so overlong input stays recognisable
    // instead of being cut to a length that fits.
    while (::read(fd, &c, 1) == 1 && c != '\n' && bytes.size() <= accounts::kMaxPasswordLength)
        bytes.append(c);
    c = 0;
    // The flush drops the unread rest of an overlong line, which the shell could otherwise take as
    // a command.
    if (isTerminal)
        tcsetattr(fd, TCSAFLUSH, &saved);
    [[maybe_unused]] const ssize_t newline = ::write(fd, "\n", 1);
    ::close(fd);
    return FirstLine(bytes);
}

Checked<QByteArray> LoginPassword(const QString& passwordFile, const QString& prompt)
{
    return passwordFile.isEmpty() ? PasswordFromTerminal(prompt) : PasswordFromFile(passwordFile);
}

}  // namespace cli
