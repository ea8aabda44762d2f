#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace language {

// The two languages the tool speaks. The window's texts are written in
// Chinese and the command line's in English; each has a catalogue into the
// other language.
enum class Language { Chinese, English };

// "language.set" in the program folder: one line, "en" or "zh".
inline constexpr char kSettingFile[] = "language.set";

// "en"/"zh" (and "english"/"chinese", any case) to a language; nothing for
// anything else, so a typo never picks a language silently.
std::optional<Language> Parse(const QString& word);
QString Code(Language language);

// What a --lang option among the arguments asks for: nothing when there is
// none, an error text when its value is missing or unknown.
struct Asked {
    std::optional<Language> language;
    QString problem;
};
Asked FromArguments(const QStringList& arguments);

// The window's language: --lang first, then language.set in the program
// folder, else Chinese whatever the system locale says.
struct WindowChoice {
    Language language = Language::Chinese;
    QString problem;  // a --lang or language.set the tool could not use
};
WindowChoice ChooseWindowLanguage(const QStringList& arguments, const QString& programFolder);

// Writes language.set; the error text when it could not be written.
QString WriteSetting(const QString& programFolder, Language language);

}  // namespace language
