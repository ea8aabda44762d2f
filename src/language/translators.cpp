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

}  // namespace

QString InstallWindowTranslators(QCoreApplication& app, Language language)
{
    RemoveTranslators(app);
    installedLanguage = language;
    if (language == Language::English)
        return Install(app, QStringLiteral("logger-tool_en"), QString::fromLatin1(kCatalogues))
                   ? QString()
                   : QStringLiteral("the English catalogue is missing from the program");
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return Install(app, QStringLiteral("qtbase_zh_CN"), qtFolder)
               ? QString()
               : QStringLiteral("%1/qtbase_zh_CN.qm is missing (qt6-translations-l10n)").arg(qtFolder);
}

QString InstallCommandLineTranslators(QCoreApplication& app, Language language)
{
    RemoveTranslators(app);
    installedLanguage = language;
    // The command line's own texts are English; what it shows of the
    // window's (parameter names, exchange outcomes) comes through their
    // English catalogue.
    if (language == Language::English)
        return Install(app, QStringLiteral("logger-tool_en"), QString::fromLatin1(kCatalogues))
                   ? QString()
                   : QStringLiteral("the English catalogue is missing from the program");
    return Install(app, QStringLiteral("logger-tool-cli_zh"), QString::fromLatin1(kCatalogues))
               ? QString()
               : QStringLiteral("the Chinese catalogue is missing from the program");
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
