#pragma once
#include "platform/dialogs.h"

#include <QList>
#include <QString>

namespace testing {

// Answers dialogs from a script and records what was asked.
class ScriptedDialogs final : public platform::Dialogs {
public:
    struct Asked {
        QString kind;  // "message", "open", "save", "form"
        QString text;  // message text, or the dialog's title
        QString title; // message title, the initial folder, or the form's text
        platform::Buttons buttons = platform::Buttons::Ok;
        platform::Icon icon = platform::Icon::None;
        QString filter;
        QList<platform::FormField> fields;  // of a form
    };
    QList<Asked> asked;
    QList<platform::Answer> answers;  // for message boxes; Ok / Yes when empty
    QList<QString> fileNames;         // for file dialogs; empty text (cancel) when none left
    // For forms: the texts entered, or none to cancel; the fields' first texts (Ok) when none left.
    QList<std::optional<QStringList>> forms;

    platform::Answer message(const QString& text, const QString& title, platform::Buttons buttons,
                             platform::Icon icon) override;
    QString openFile(const QString& title, const QString& filter, const QString& initialDir) override;
    QString saveFile(const QString& title, const QString& filter, const QString& initialDir,
                     bool promptOverwrite) override;
    std::optional<QStringList> fillIn(const QString& title, const QString& text,
                                      const QList<platform::FormField>& fields) override;

    QStringList messages() const;  // the texts of all message boxes so far
};

}  // namespace testing
