#pragma once
#include "arguments.h"
#include "command_options.h"
#include "common_settings.h"
#include "session.h"

#include <QDateTime>

namespace cli {

// The command checked in full (its own options included) and bound to its
// function. Nothing has touched the line yet.
Checked<Job> PrepareJob(const Invocation& inv, const CommonSettings& common, const QDateTime& now);

// The commands built on what the tool has now.
ExitCode RunPorts(Session& session);
ExitCode RunScan(Session& session, const ScanOptions& options);

// The commands that wait for their operation cores. Each gets its options
// checked; see waiting_commands.cpp for the core each one calls.
ExitCode RunInfo(Session& session);
ExitCode RunPoll(Session& session, const PollOptions& options);
ExitCode RunDownload(Session& session, const DownloadOptions& options);
ExitCode RunClock(Session& session, const ClockOptions& options);
ExitCode RunParam(Session& session, const ParamOptions& options);
ExitCode RunArchiveExport(Session& session, const ArchiveOptions& options);
ExitCode RunArchiveStats(Session& session, const ArchiveOptions& options);
ExitCode RunArchiveVerify(Session& session, const ArchiveOptions& options);
ExitCode RunReport(Session& session, const ArchiveOptions& options);
ExitCode RunArchiveSync(Session& session, const ArchiveOptions& options);

}  // namespace cli
