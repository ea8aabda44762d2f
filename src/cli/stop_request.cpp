#include "stop_request.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cli {
namespace {

// The write end for the handler; a handler may only do async-signal-safe
// things, so it hands the signal to the event loop through a socket pair.
int g_signalFd[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalFd[0], &byte, 1);
}

void Install(void (*handler)(int), int flags)
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

StopRequest::StopRequest(QObject* parent) : QObject(parent)
{
    if (g_signalFd[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalFd) != 0)
        return;  // without the pair the signals keep their default: the program ends
    for (int fd : g_signalFd)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(g_signalFd[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopRequest::onSignal);
    Install(OnSignal, SA_RESTART | SA_RESETHAND);
}

StopRequest::~StopRequest()
{
    if (notifier_)
        Install(SIG_DFL, 0);
}

void StopRequest::onSignal()
{
    char bytes[16];
    [[maybe_unused]] const ssize_t n = ::read(g_signalFd[1], bytes, sizeof bytes);
    request();
}

void StopRequest::request()
{
    requested_ = true;
    emit raised();
}

}  // namespace cli
