// The commands whose operations are not in the tool yet. Their options are
// checked in full (command_options.cpp) before they get here; each then says
// so and sends nothing. The comment names what it is to do.
#include "commands.h"

namespace cli {
namespace {

ExitCode NotBuilt(Session& session, const QString& command, const QString& waitsFor)
{
    return session.fail({ExitCode::NotBuilt, QStringLiteral("%1 is not built yet: it waits for %2. Nothing was sent.")
                                                 .arg(command, waitsFor)});
}

}  // namespace

// archive verify: no line. The hash chain of the archive's audit entries,
// recomputed: exit 5 (ExitCode::Tampered) with the first entry whose content
// or link does not match.
ExitCode RunArchiveVerify(Session& session, const ArchiveOptions&)
{
    return NotBuilt(session, QStringLiteral("archive verify"), QStringLiteral("the archive's hash chain"));
}

}  // namespace cli
