#pragma once
#include "language.h"

class QCoreApplication;

namespace language {

// Installs the catalogues for the window in the given language: the
// program's catalogue of that language, and for Chinese also Qt's own Chinese
// texts (file dialogs, message box buttons). Returns what could not be
// loaded, empty when all was there.
QString InstallWindowTranslators(QCoreApplication& app, Language language);

// The command line's catalogue: the program's catalogue of the language.
QString InstallCommandLineTranslators(QCoreApplication& app, Language language);

// The language of the catalogues installed last: Chinese before any.
Language Installed();

// Takes every catalogue installed above out again (tests switch languages).
void RemoveTranslators(QCoreApplication& app);

}  // namespace language
