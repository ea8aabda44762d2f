#pragma once
#include "console.h"

#include <QString>
#include <QStringList>

namespace cli {

// One run of a command line (the arguments after the program's name):
// checked in full, then run. Returns the exit code.
int Run(const QStringList& arguments, Console& console, const QString& defaultProgramFolder);

// The program's command-line mode: QCoreApplication, no window, no display.
int Main(int argc, char** argv);

}  // namespace cli
