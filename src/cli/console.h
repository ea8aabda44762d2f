#pragma once
#include <QTextStream>

namespace cli {

// Results go to out, so that --json output can be piped; progress,
// warnings and refusals go to err.
struct Console {
    QTextStream& out;
    QTextStream& err;
    bool errIsTerminal = false;  // progress as a bar redrawn in place
};

}  // namespace cli
