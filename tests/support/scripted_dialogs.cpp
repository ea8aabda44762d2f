/*
 * Plays the user at the dialogs: each dialog call first records what it was asked, then takes the
 * next answer from the front of its script, or a default once the script is used up. Open and save
 * dialogs draw on the same fileNames, so a test must list the names in the order the dialogs
 * appear.
 */
#include "scripted_dialogs.h"

#include <QStringList>

namespace testing {

platform::Answer ScriptedDialogs::message(const QString& text, const QString& title, platform::Buttons buttons,
                                          platform::Icon icon)
{
    asked.append({QStringLiteral("message"), text, title, buttons, icon, {}, {}});
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == platform::Buttons::YesNo ? platform::Answer::Yes : platform::Answer::Ok;
}

QString ScriptedDialogs::openFile(const QString& title, const QString& filter, const QString& initialDir)
{
    asked.append({QStringLiteral("open"), title, initialDir, platform::Buttons::Ok, platform::Icon::None, filter, {}});
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

// The overwrite flag is not recorded, so asked cannot show whether a prompt was requested.
QString ScriptedDialogs::saveFile(const QString& title, const QString& filter, const QString& initialDir, bool)
{
    asked.append({QStringLiteral("save"), title, initialDir, platform::Buttons::Ok, platform::Icon::None, filter, {}});
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

std::optional<QStringList> ScriptedDialogs::fillIn(const QString& title, const QString& text,
                                                   const QList<platform::FormField>& fields)
{
    asked.append({QStringLiteral("form"), title, text, platform::Buttons::OkCancel, platform::Icon::None, {}, fields});
    if (!forms.isEmpty())
        return forms.takeFirst();
    // Accepts the form unchanged, with one text per field in field order.
    QStringList texts;
    for (const platform::FormField& field : fields)
        texts.append(field.text);
    return texts;
}

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const Asked& a : asked)
        if (a.kind == QStringLiteral("message"))
            out << a.text;
    return out;
}

}  // namespace testing
