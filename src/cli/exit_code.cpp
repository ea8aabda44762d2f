/*
 * Supplies the exit-code part of the help as one fixed string. It is written apart from the
 * ExitCode enum, so a code that is added or changes its meaning has to be edited in both places.
 */
#include "exit_code.h"

namespace cli {

QString ExitCodeHelp()
{
    // NotBuilt (69) is not listed. The last entry ends its own line, so CommandHelp can close with
    // this text as it is.
    return QStringLiteral(
        "Exit codes:\n"
        "  0  done\n"
        "  1  bad usage or a bad option value; the option is named\n"
        "  2  the logger did not answer, or the port could not be opened (busy,\n"
        "     missing or without permission); the device is named, and the\n"
        "     dialout group when permission is the cause\n"
        "  3  a file or the archive could not be written; the path is named\n"
        "  4  done in part: some blocks or stations failed; they are listed; archive\n"
        "     stats and report: a range without records\n"
        "  5  archive verify, or the source of archive import: an entry's content or\n"
        "     link does not match; report verify: the file is not as it was signed;\n"
        "     archive sync: something in the outbox was changed after it was queued\n"
        "  6  the login was refused (name, password, a lock, a disabled account) or\n"
        "     the account's role may not do what was asked; nothing was done\n");
}

}  // namespace cli
