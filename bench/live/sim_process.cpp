/*
 * Runs a child program for as long as the object lives. start() makes a FIFO, spawns the child
 * with its errors going to a log, and blocks until a whole line comes through the FIFO; the
 * destructor ends the child. The folder must exist and hold no sim-ready yet: mkfifo fails on a
 * name already there, so a second start() in the same folder returns false.
 */
#include "sim_process.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kStartMs = 5000;

}  // namespace

SimProcess::SimProcess(QString program, QStringList arguments, QString folder)
    : program_(std::move(program)), arguments_(std::move(arguments)), folder_(std::move(folder))
{
}

SimProcess::~SimProcess()
{
    // The guard matters: kill() with -1 would signal every process it may reach. waitpid() then
    // blocks until the child is gone and leaves no zombie.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

bool SimProcess::start()
{
    // It writes its pseudo-terminal's path into --ready-file once serving;
    // a FIFO lets this side wait for that line without polling the file.
    const QByteArray ready = QDir(folder_).filePath(QStringLiteral("sim-ready")).toLocal8Bit();
    const QByteArray log = QDir(folder_).filePath(QStringLiteral("sim.log")).toLocal8Bit();
    if (::mkfifo(ready.constData(), 0600) != 0) {
        error_ = QStringLiteral("cannot make %1: %2").arg(QString::fromLocal8Bit(ready), QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // Opened before the spawn and non-blocking, since a blocking open would wait here for a writer
    // that does not run yet.
    const int reader = ::open(ready.constData(), O_RDONLY | O_NONBLOCK);

    std::vector<QByteArray> words{program_.toLocal8Bit()};
    for (const QString& a : arguments_)
        words.push_back(a.toLocal8Bit());
    words.push_back("--ready-file");
    words.push_back(ready);
    std::vector<char*> argv;
    // argv points into the buffers of words, so words must be complete here and stay untouched
    // until the spawn.
    for (QByteArray& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno, and leaves the pid undefined
    // on failure.
    if (spawned != 0) {
        pid_ = -1;
        ::close(reader);
        error_ = QStringLiteral("%1 does not start: %2").arg(program_, QString::fromLocal8Bit(strerror(spawned)));
        return false;
    }

    QByteArray said;
    pollfd p{reader, POLLIN, 0};
    // The limit holds for each wait, not for the whole start; a read of 0 means that the writer
    // closed the FIFO.
    while (!said.contains('\n') && ::poll(&p, 1, kStartMs) > 0) {
        char chunk[256];
        const ssize_t n = ::read(reader, chunk, sizeof chunk);
        if (n <= 0)
            break;
        said.append(chunk, int(n));
    }
    ::close(reader);
    // The child may still be running here; pid_ stays set, so the destructor ends it.
    if (!said.contains('\n')) {
        QFile f(QString::fromLocal8Bit(log));
        const QByteArray why = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
        error_ = QStringLiteral("%1 does not serve: %2").arg(program_, QString::fromLocal8Bit(why));
        return false;
    }
    return true;
}
