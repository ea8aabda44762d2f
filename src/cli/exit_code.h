#pragma once
#include <QString>

namespace cli {

// What a run of logger-tool ends with, for the shell, cron and systemd.
enum class ExitCode : int {
    Done = 0,
    Usage = 1,     // bad usage or a bad option value; the option is named
    Line = 2,      // the logger did not answer, or the port could not be opened
    File = 3,      // a file or the archive could not be written; the path is named
    Partial = 4,   // done in part: some blocks or stations failed, and are listed
    Tampered = 5,  // archive verify, archive import's source: an entry whose content or link does not match
    Denied = 6,    // the archive's accounts refused the login, or the account's role may not do it
    // A command whose operation is not in this build yet. Outside 0..5 so
    // that no script mistakes it for one of the documented outcomes.
    NotBuilt = 69,
};

// The exit codes as --help lists them.
QString ExitCodeHelp();

}  // namespace cli
