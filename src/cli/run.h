#pragma once
#include "console.h"
#include "platform/program_folder.h"

#include <QString>
#include <QStringList>

namespace cli {

// One run of a command line (the arguments after the program's name):
// checked in full, then run. Returns the exit code.
// The program folder is --program-folder's, else the one given here, which
// the user's folder is when it is not made yet (platform/program_folder.h).
int Run(const QStringList& arguments, Console& console, const platform::ProgramFolder& defaultFolder);
int Run(const QStringList& arguments, Console& console, const QString& defaultProgramFolder);

// The program's command-line mode: QCoreApplication, no window, no display.
int Main(int argc, char** argv);

}  // namespace cli
