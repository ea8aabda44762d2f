#pragma once
#include <QByteArray>

#include <functional>
#include <sys/types.h>

// libfreexl 1.0.6 fails on crafted workbooks in ways the tool meets only in
// its reader program, which ends on them or is stopped, and reads the
// workbook as unreadable (test_workbook_faults): it frees memory it does not
// own, asks for memory without end (20 GB in 40 s), copies and converts
// strings past its buffers, and it branches on memory it never set, so the
// same file may read cleanly once and run off mapped memory the next time.
//
// So the fuzz target reads each file in a child process, as the tool does,
// and only there: the library and the reader around it, and every check of
// the target. The child tells a failure inside the library (ended quietly,
// no finding) from one in our own code (its report in the log and a finding
// of the target); its coverage is added to the target's. A read must free
// every block our own code took; the library's blocks are its own (it loses
// some on crafted files, and the reader program ends with them).
class ReadingChild {
public:
    enum class Verdict { Passed, LibraryFailed, OursFailed };

    // check(path) is the whole reading of the file at the path, true when
    // every check held.
    ReadingChild(QByteArray path, std::function<bool(const char*)> check);
    ~ReadingChild();
    ReadingChild(const ReadingChild&) = delete;
    ReadingChild& operator=(const ReadingChild&) = delete;

    Verdict read();

private:
    bool start();
    Verdict ask();
    void stop();

    QByteArray path_;
    std::function<bool(const char*)> check_;
    pid_t child_ = -1;
    int socket_ = -1;
    int exitCode_ = -1;  // how the last child ended, -1 for a signal
};

// Held around every call into the library (the target wraps them), so that
// a failure is put down to the library while one of its calls runs.
class InTheLibrary {
public:
    InTheLibrary();
    ~InTheLibrary();
    InTheLibrary(const InTheLibrary&) = delete;
    InTheLibrary& operator=(const InTheLibrary&) = delete;
};
