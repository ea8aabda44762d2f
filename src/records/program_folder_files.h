#pragma once
#include <QString>

namespace panel {
struct Context;
}

namespace records {

// Appends one quoted line to page.txt or data.txt of the program folder:
// the reason when it could not, which the status line then also says;
// empty when the line was written.
QString AppendQuoted(panel::Context& ctx, const QString& fileName, const QString& text);

}  // namespace records
