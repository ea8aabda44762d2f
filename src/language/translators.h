#pragma once
#include "language.h"

class QCoreApplication;

namespace language {

// Installs the catalogues for the window in the given language: the English
// catalogue of the window's texts for English; Qt's own Chinese texts
// (file dialogs, message box buttons) for Chinese. Returns what could not be
// loaded, empty when all was there.
QString InstallWindowTranslators(QCoreApplication& app, Language language);

// The command line's catalogues: for English the window's English (its own
// texts are English already), for Chinese its Chinese catalogue (the
// window's texts are Chinese already).
QString InstallCommandLineTranslators(QCoreApplication& app, Language language);

// The language of the catalogues installed last: Chinese before any.
Language Installed();

// Takes every catalogue installed above out again (tests switch languages).
void RemoveTranslators(QCoreApplication& app);

}  // namespace language
