#include "library_alone.h"

#include "library_room.h"
#include "platform/workbook_cells.h"

#include <freexl.h>
#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool servingTheLibrary = false;  // in the child

}  // namespace

// The address sanitizer calls this as it finds an error, before its report:
// the child ends at once, without the report's time.
extern "C" void __asan_on_error()
{
    if (servingTheLibrary)
        ::_exit(4);
}

namespace {

// The fuzzer's own memory limit does not see a child: the bytes the child
// holds end it past this (its resident size is about twice as much, with
// the sanitizer's red zones, plus what it keeps of freed memory).
constexpr std::size_t kHeldLimit = std::size_t(128) << 20;
constexpr unsigned kSeconds = 30;  // the tool's limit for its reader program

constexpr int kPastTheBound = 3;  // the child's exit code there

void EndPastTheHeldLimit(const volatile void*, std::size_t size)
{
    // The count of held bytes is summed over threads: asked only once in a
    // while, or after a large block.
    static unsigned blocks = 0;
    if ((++blocks % 1024 == 0 || size > (std::size_t(1) << 20)) && __sanitizer_get_current_allocated_bytes() > kHeldLimit)
        ::_exit(kPastTheBound);
}

void NothingOnFree(const volatile void*) {}

// The library's calls as the reader makes them, with none of the reader's
// own work: opening, the sheet, every cell up to the first refused, closing.
int WalkWithTheLibraryAlone(const char* path)
{
    const void* handle = nullptr;
    const auto walk = [&] {
        if (freexl_open(path, &handle) != FREEXL_OK)
            return;
        unsigned int sheets = 0, rows = 0;
        unsigned short columns = 0;
        if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
            || freexl_select_active_worksheet(handle, 0) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
            return;
        for (unsigned int row = 0; row < rows && row < unsigned(platform::kSheetRows); ++row)
            for (unsigned short column = 0; column < columns && column < platform::kSheetColumns; ++column) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK)
                    return;
            }
    };
    walk();
    if (handle)
        freexl_close(handle);
    return 0;
}

// The child: one byte asks for the file to be read, one byte answers.
[[noreturn]] void Serve(int socket, const char* path)
{
    servingTheLibrary = true;
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0)
        ::dup2(null, STDERR_FILENO);
    __sanitizer_set_death_callback(nullptr);
    for (int signal : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGALRM})
        std::signal(signal, SIG_DFL);
    __sanitizer_install_malloc_and_free_hooks(EndPastTheHeldLimit, NothingOnFree);
    char request = 0;
    while (::recv(socket, &request, 1, 0) == 1) {
        ::alarm(kSeconds);
        WithRoom([&] { return WalkWithTheLibraryAlone(path); });
        ::alarm(0);
        if (::send(socket, &request, 1, MSG_NOSIGNAL) != 1)
            break;
    }
    ::_exit(0);
}

}  // namespace

LibraryAlone::LibraryAlone(QByteArray path) : path_(std::move(path)) {}

LibraryAlone::~LibraryAlone() { stop(); }

bool LibraryAlone::comesBack()
{
    const bool fresh = child_ < 0;
    if (fresh && !start())
        return false;
    if (ask())
        return true;
    // A child that has read earlier files may reach the bound on what they
    // left behind (the library's leaks add up): a fresh one has the last word.
    return !fresh && endedAtTheBound_ && start() && ask();
}

bool LibraryAlone::start()
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    if (child == 0) {
        ::close(ends[0]);
        Serve(ends[1], path_.constData());
    }
    ::close(ends[1]);
    child_ = child;
    socket_ = ends[0];
    return true;
}

bool LibraryAlone::ask()
{
    char reply = 0;
    ssize_t n = -1;
    if (::send(socket_, "r", 1, MSG_NOSIGNAL) == 1) {
        do
            n = ::recv(socket_, &reply, 1, 0);
        while (n < 0 && errno == EINTR);
    }
    if (n == 1)
        return true;
    stop();
    return false;
}

void LibraryAlone::stop()
{
    if (child_ < 0)
        return;
    ::close(socket_);  // a child that still serves ends on it
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    endedAtTheBound_ = WIFEXITED(status) && WEXITSTATUS(status) == kPastTheBound;
    child_ = -1;
    socket_ = -1;
}
