#pragma once
#include <QByteArray>

#include <sys/types.h>

// libfreexl 1.0.6 frees memory it does not own when it gives up on some
// crafted workbooks (freexl_open ends in SIGSEGV), asks for memory without
// end on others (20 GB in 40 s), and copies strings past its heap buffers
// on others, which ends the program only where the read leaves mapped
// memory (its conversion past a stack buffer is another matter: freexl.supp). The tool meets such files only in its reader program, which ends
// on them or is stopped, and reads the workbook as unreadable
// (test_workbook_faults). So the fuzz target first has the library read each
// input alone, in a child process, where the address sanitizer ends it at
// the first byte past a buffer; only an input the library comes back from
// goes on to the reader in the target, where every fault found is one of ours.
//
// The child serves one file after another; its end is the library's, with
// no report in the log and no artifact of the fuzzer.
class LibraryAlone {
public:
    explicit LibraryAlone(QByteArray path);
    ~LibraryAlone();
    LibraryAlone(const LibraryAlone&) = delete;
    LibraryAlone& operator=(const LibraryAlone&) = delete;

    // Whether the library, with every call the reader makes, reads the file
    // at the path and returns within the tool's time and a bounded heap.
    bool comesBack();

private:
    bool start();
    bool ask();
    void stop();

    QByteArray path_;
    pid_t child_ = -1;
    int socket_ = -1;
    bool endedAtTheBound_ = false;  // the last child ended on its memory bound
};
