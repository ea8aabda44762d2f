#include "reading_child.h"

#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The coverage counters of this program, which the fuzzer reads after a run.
extern "C" __attribute__((weak, visibility("hidden"))) uint8_t __start___sancov_cntrs[];
extern "C" __attribute__((weak, visibility("hidden"))) uint8_t __stop___sancov_cntrs[];

namespace {

// How a child ends: quietly for the library's failures, at its memory bound,
// or after telling the target that our own code failed.
constexpr int kLibraryFailed = 4;
constexpr int kPastTheBound = 3;
constexpr int kOursFailed = 5;
constexpr char kPassed = 'y';
constexpr char kOurs = 'f';

// The fuzzer's own memory limit does not see a child: the bytes the child
// holds end it past this (its resident size is about twice as much).
constexpr std::size_t kHeldLimit = std::size_t(128) << 20;
constexpr unsigned kSeconds = 30;  // the tool's limit for its reader program

bool inChild = false;
int childSocket = -1;
int libraryDepth = 0;
std::size_t blocks = 0;  // of the current read

// The blocks our own code took during the current read and has not freed
// (the library's are its own: the tool's reader program ends with them).
// An open-addressed set, as the allocator's hooks may not allocate.
class Held {
public:
    void clear()
    {
        std::fill(std::begin(slots_), std::end(slots_), kEmpty);
        count_ = 0;
        full_ = false;
    }
    void add(uintptr_t block)
    {
        if (count_ + 1 >= kSlots / 2) {
            full_ = true;  // too many to follow: this read is not judged for leaks
            return;
        }
        std::size_t i = slot(block);
        while (slots_[i] != kEmpty && slots_[i] != kGone)
            i = (i + 1) % kSlots;
        slots_[i] = block;
        ++count_;
    }
    void remove(uintptr_t block)
    {
        for (std::size_t i = slot(block); slots_[i] != kEmpty; i = (i + 1) % kSlots)
            if (slots_[i] == block) {
                slots_[i] = kGone;
                --count_;
                return;
            }
    }
    bool leftOver() const { return !full_ && count_ > 0; }
    // Where the first few left-over blocks were taken, as the address sanitizer keeps it.
    void describe() const
    {
        int shown = 0;
        for (std::size_t i = 0; i < kSlots && shown < 3; ++i)
            if (slots_[i] != kEmpty && slots_[i] != kGone) {
                __asan_describe_address(reinterpret_cast<void*>(slots_[i]));
                ++shown;
            }
    }

private:
    static constexpr std::size_t kSlots = std::size_t(1) << 16;
    static constexpr uintptr_t kEmpty = 0, kGone = 1;
    static std::size_t slot(uintptr_t block) { return (block >> 4) * 0x9E3779B97F4A7C15u % kSlots; }

    uintptr_t slots_[kSlots] = {};
    std::size_t count_ = 0;
    bool full_ = false;
};
Held held;

[[noreturn]] void EndAsOurs()
{
    const char verdict = kOurs;
    (void)::send(childSocket, &verdict, 1, MSG_NOSIGNAL);
    __sanitizer_print_stack_trace();
    ::_exit(kOursFailed);
}

void CountBlock(const volatile void* block, std::size_t size)
{
    ++blocks;
    if (libraryDepth == 0)
        held.add(reinterpret_cast<uintptr_t>(block));
    if ((blocks % 1024 == 0 || size > (std::size_t(1) << 20)) && __sanitizer_get_current_allocated_bytes() > kHeldLimit) {
        if (libraryDepth > 0)
            ::_exit(kPastTheBound);
        EndAsOurs();
    }
}

void CountFree(const volatile void* block) { held.remove(reinterpret_cast<uintptr_t>(block)); }

// Signals the address sanitizer does not report: an abort (our asserts end
// that way too), a trap, the time limit.
void OnSignal(int)
{
    if (libraryDepth > 0)
        ::_exit(kLibraryFailed);
    EndAsOurs();
}

std::size_t Counters() { return std::size_t(__stop___sancov_cntrs - __start___sancov_cntrs); }

[[noreturn]] void Serve(int socket, const char* path, const std::function<bool(const char*)>& check)
{
    inChild = true;
    childSocket = socket;
    __sanitizer_set_death_callback(nullptr);  // the fuzzer writes no artifact from here
    for (int signal : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGALRM})
        std::signal(signal, OnSignal);
    __sanitizer_install_malloc_and_free_hooks(CountBlock, CountFree);
    char request = 0;
    while (::recv(socket, &request, 1, 0) == 1) {
        std::fill(__start___sancov_cntrs, __stop___sancov_cntrs, 0);
        blocks = 0;
        held.clear();
        ::alarm(kSeconds);
        const bool passed = check(path);
        ::alarm(0);
        if (!passed)
            EndAsOurs();
        if (held.leftOver()) {
            std::fprintf(stderr, "==%d== ERROR: the read left blocks of our own code unfreed\n", int(::getpid()));
            held.describe();
            EndAsOurs();
        }
        const char verdict = kPassed;
        if (::send(socket, &verdict, 1, MSG_NOSIGNAL) != 1
            || ::send(socket, __start___sancov_cntrs, Counters(), MSG_NOSIGNAL) != ssize_t(Counters()))
            break;
    }
    ::_exit(0);
}

bool ReceiveAll(int socket, uint8_t* into, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::recv(socket, into, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        into += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

// The address sanitizer calls this as it finds an error, before its report:
// the library's errors end the child at once and quietly; ours are told to
// the target, and the report follows in the log.
extern "C" void __asan_on_error()
{
    if (!inChild)
        return;
    if (libraryDepth > 0)
        ::_exit(kLibraryFailed);
    const char verdict = kOurs;
    (void)::send(childSocket, &verdict, 1, MSG_NOSIGNAL);
}

InTheLibrary::InTheLibrary() { ++libraryDepth; }

InTheLibrary::~InTheLibrary() { --libraryDepth; }

ReadingChild::ReadingChild(QByteArray path, std::function<bool(const char*)> check)
    : path_(std::move(path)), check_(std::move(check))
{
}

ReadingChild::~ReadingChild() { stop(); }

ReadingChild::Verdict ReadingChild::read()
{
    const bool fresh = child_ < 0;
    if (fresh && !start())
        return Verdict::LibraryFailed;
    const Verdict verdict = ask();
    // A child that has read earlier files may reach its bound on what they
    // left behind (the library's leaks add up): a fresh one has the last word.
    if (verdict == Verdict::LibraryFailed && !fresh && exitCode_ == kPastTheBound && start())
        return ask();
    return verdict;
}

bool ReadingChild::start()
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
        Serve(ends[1], path_.constData(), check_);
    }
    ::close(ends[1]);
    child_ = child;
    socket_ = ends[0];
    return true;
}

ReadingChild::Verdict ReadingChild::ask()
{
    char verdict = 0;
    if (::send(socket_, "r", 1, MSG_NOSIGNAL) != 1 || !ReceiveAll(socket_, reinterpret_cast<uint8_t*>(&verdict), 1)) {
        stop();
        return exitCode_ == kLibraryFailed || exitCode_ == kPastTheBound ? Verdict::LibraryFailed : Verdict::OursFailed;
    }
    if (verdict != kPassed) {
        stop();
        return Verdict::OursFailed;
    }
    // The child's coverage joins what this run covered here.
    std::vector<uint8_t> covered(Counters());
    if (!ReceiveAll(socket_, covered.data(), covered.size())) {
        stop();
        return Verdict::OursFailed;
    }
    for (std::size_t i = 0; i < covered.size(); ++i)
        __start___sancov_cntrs[i] = uint8_t(std::min(255, __start___sancov_cntrs[i] + covered[i]));
    return Verdict::Passed;
}

void ReadingChild::stop()
{
    if (child_ < 0)
        return;
    ::close(socket_);  // a child that still serves ends on it
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    child_ = -1;
    socket_ = -1;
}
