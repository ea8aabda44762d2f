// A stand-in for logger-workbook-reader that misbehaves as the workbook it is
// given tells it to. The first line of the file names the behaviour; for
// "listing", "exit" and "linger" the rest of the file is what it writes.
//   listing   writes the rest and ends well
//   exit      writes the rest and ends with status 3
//   linger    writes the rest, then never ends
//   hang      writes nothing and never ends
//   crash     aborts
//   endless   writes a line that never ends
// Those that never end first write their process id to <file>.pid.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

[[noreturn]] void NeverEnd(const std::string& path)
{
    if (FILE* pid = std::fopen((path + ".pid").c_str(), "w")) {
        std::fprintf(pid, "%ld\n", long(getpid()));
        std::fclose(pid);
    }
    for (;;)
        pause();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string path = argv[1];
    std::string content;
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0)
            content.append(chunk, n);
        std::fclose(in);
    }
    const size_t eol = content.find('\n');
    const std::string behaviour = content.substr(0, eol);
    const std::string rest = eol == std::string::npos ? std::string() : content.substr(eol + 1);

    if (behaviour == "crash")
        std::abort();
    if (behaviour == "hang")
        NeverEnd(path);
    if (behaviour == "endless") {
        std::fputs("logger-workbook-reader 1\n", stdout);
        for (;;)
            std::fputc('x', stdout);  // blocks once the pipe is full, until the reader is killed
    }
    std::fwrite(rest.data(), 1, rest.size(), stdout);
    std::fflush(stdout);
    if (behaviour == "linger")
        NeverEnd(path);
    if (behaviour == "exit")
        return 3;
    return behaviour == "listing" ? 0 : 4;
}
