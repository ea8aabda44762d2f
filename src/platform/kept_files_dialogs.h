#pragma once
#include "dialogs.h"
#include "kept_files.h"

#include <functional>

namespace platform {

// The window's dialogs, with every file chosen to save into checked first: a
// file the tool keeps (its archive, the outbox, a settings file) is refused
// with a box that names it, and the dialog counts as cancelled, so nothing
// is written over it.
class KeptFilesDialogs : public Dialogs {
public:
    KeptFilesDialogs(Dialogs& inner, std::function<KeptFiles()> kept) : inner_(inner), kept_(std::move(kept)) {}

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override
    {
        return inner_.message(text, title, buttons, icon);
    }
    QString openFile(const QString& title, const QString& filter, const QString& initialDir) override
    {
        return inner_.openFile(title, filter, initialDir);
    }
    QString saveFile(const QString& title, const QString& filter, const QString& initialDir,
                     bool promptOverwrite) override;
    std::optional<QStringList> fillIn(const QString& title, const QString& text,
                                      const QList<FormField>& fields) override
    {
        return inner_.fillIn(title, text, fields);
    }

private:
    Dialogs& inner_;
    std::function<KeptFiles()> kept_;
};

}  // namespace platform
