#include "translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace language {
namespace {

// The catalogues are built from translations/*.ts and carried in the
// program as resources, so no installed path can be missing or stale.
constexpr char kCatalogues[] = ":/i18n";

Language installedLanguage = Language::Chinese;

std::vector<std::unique_ptr<QTranslator>>& Translators()
{
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

bool Install(QCoreApplication& app, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !app.installTranslator(translator.get()))
        return false;
    Translators().push_back(std::move(translator));
    return true;
}

QString InstallCatalogue(QCoreApplication& app, Language language)
{
    return language == Language::English
               ? (Install(app, QStringLiteral("logger-tool_en"), QString::fromLatin1(kCatalogues))
                      ? QString()
                      : QStringLiteral("the English catalogue is missing from the program"))
               : (Install(app, QStringLiteral("logger-tool_zh"), QString::fromLatin1(kCatalogues))
                      ? QString()
                      : QStringLiteral("the Chinese catalogue is missing from the program"));
}

}  // namespace

// Each catalogue holds every text of the program, whichever language it is
// written in, so the window and the command line load the same one for a
// language: the Chinese window shows the cores' English texts in Chinese, the
// English command line the window's Chinese ones in English.
QString InstallWindowTranslators(QCoreApplication& app, Language language)
{
    RemoveTranslators(app);
    installedLanguage = language;
    const QString missing = InstallCatalogue(app, language);
    if (!missing.isEmpty() || language == Language::English)
        return missing;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return Install(app, QStringLiteral("qtbase_zh_CN"), qtFolder)
               ? QString()
               : QStringLiteral("%1/qtbase_zh_CN.qm is missing (qt6-translations-l10n)").arg(qtFolder);
}

QString InstallCommandLineTranslators(QCoreApplication& app, Language language)
{
    RemoveTranslators(app);
    installedLanguage = language;
    return InstallCatalogue(app, language);
}

Language Installed() { return installedLanguage; }

void RemoveTranslators(QCoreApplication& app)
{
    for (const auto& translator : Translators())
        app.removeTranslator(translator.get());
    Translators().clear();
    installedLanguage = Language::Chinese;
}

}  // namespace language
