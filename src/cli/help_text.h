#pragma once
#include "command_table.h"
#include "platform/program_folder.h"

#include <QString>

namespace cli {

QString ToolHelp();
// The same, ending with the program folder in use and how it was chosen.
QString ToolHelp(const platform::ProgramFolder& folder);
QString CommandHelp(const CommandDef& command);
// "param" or "archive": its subcommands.
QString GroupHelp(const QString& group);
QString VersionText();

}  // namespace cli
