#pragma once
#include "platform/dialogs.h"

#include <QList>
#include <QString>

namespace testing {

// Answers dialogs from a script and records what was asked.
class ScriptedDialogs final : public platform::Dialogs {
public:
    struct Asked {
        QString kind;  // "message", "open", "save"
        QString text;  // message text, or the dialog's title
        QString title; // message title, or the initial folder
        platform::Buttons buttons = platform::Buttons::Ok;
        platform::Icon icon = platform::Icon::None;
        QString filter;
    };
    QList<Asked> asked;
    QList<platform::Answer> answers;  // for message boxes; Ok / Yes when empty
    QList<QString> fileNames;         // for file dialogs; empty text (cancel) when none left

    platform::Answer message(const QString& text, const QString& title, platform::Buttons buttons,
                             platform::Icon icon) override;
    QString openFile(const QString& title, const QString& filter, const QString& initialDir) override;
    QString saveFile(const QString& title, const QString& filter, const QString& initialDir,
                     bool promptOverwrite) override;

    QStringList messages() const;  // the texts of all message boxes so far
};

}  // namespace testing
