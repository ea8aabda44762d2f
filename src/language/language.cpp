/*
 * Chooses the window's language from the arguments and a one-line setting file, and writes that
 * file. Both sources go through Parse, and Code gives the word WriteSetting stores, so a written
 * setting reads back as the same language. What could not be used travels as text beside the
 * result.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace language {

std::optional<Language> Parse(const QString& word)
{
    const QString w = word.trimmed().toLower();
    if (w == u"en" || w == u"english")
        return Language::English;
    if (w == u"zh" || w == u"chinese")
        return Language::Chinese;
    return std::nullopt;
}

QString Code(Language language) { return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh"); }

Asked FromArguments(const QStringList& arguments)
{
    Asked asked;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString value;
        if (a == u"--lang") {
            if (i + 1 >= arguments.size())
                return {std::nullopt, QStringLiteral("--lang needs en or zh")};
            // i stays on the option; the next turn sees the value itself, which is a plain
            // language word by then and is passed over.
            value = arguments[i + 1];
        } else if (a.startsWith(u"--lang=")) {
            // 7 is the length of "--lang=": "--lang=zh" leaves "zh", and a bare "--lang=" leaves
            // an empty word that Parse refuses.
            value = a.mid(7);
        } else {
            continue;
        }
        // The last option wins: "--lang en --lang zh" gives Chinese.
        asked.language = Parse(value);
        if (!asked.language)
            return {std::nullopt, QStringLiteral("--lang %1: not a language; en or zh").arg(value)};
    }
    return asked;
}

WindowChoice ChooseWindowLanguage(const QStringList& arguments, const QString& programFolder)
{
    const Asked asked = FromArguments(arguments);
    if (asked.language)
        return {*asked.language, {}};
    WindowChoice choice{Language::Chinese, asked.problem};
    QFile file(QDir(programFolder).filePath(QString::fromLatin1(kSettingFile)));
    if (!file.exists())
        return choice;
    if (!file.open(QIODevice::ReadOnly))
        return {Language::Chinese, QStringLiteral("%1: %2").arg(file.fileName(), file.errorString())};
    // Reads one line of bounded length, however large the file is.
    const QString line = QString::fromUtf8(file.readLine(64)).trimmed();
    if (line.isEmpty())
        return choice;
    if (const std::optional<Language> set = Parse(line))
        return {*set, asked.problem};
    return {Language::Chinese, QStringLiteral("%1: \"%2\" is not a language; en or zh").arg(file.fileName(), line.left(20))};
}

QString WriteSetting(const QString& programFolder, Language language)
{
    QSaveFile file(QDir(programFolder).filePath(QString::fromLatin1(kSettingFile)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    // Goes to a temporary file that replaces the setting at commit(), which also reports a failed
    // write.
    file.write(Code(language).toLatin1() + '\n');
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace language
