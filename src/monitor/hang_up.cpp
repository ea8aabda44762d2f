/*
 * Turns SIGHUP into raised(): the handler puts a byte into a pipe, and a notifier on the event
 * loop empties the pipe and emits.
 */
#include "hang_up.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace monitor {
namespace {

int g_pipe[2] = {-1, -1};

void OnHangUp(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

}  // namespace

HangUp::HangUp(QObject* parent) : QObject(parent)
{
    // Made once per process and kept; a full pipe drops the byte instead of blocking the handler.
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Hang-ups that pile up before the loop runs give one raised().
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        emit raised();
    });
    struct sigaction action = {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGHUP, &action, nullptr);
}

HangUp::~HangUp()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGHUP, &action, nullptr);
}

}  // namespace monitor
