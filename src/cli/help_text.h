#pragma once
#include "command_table.h"

#include <QString>

namespace cli {

QString ToolHelp();
QString CommandHelp(const CommandDef& command);
// "param" or "archive": its subcommands.
QString GroupHelp(const QString& group);
QString VersionText();

}  // namespace cli
