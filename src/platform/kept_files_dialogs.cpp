#include "kept_files_dialogs.h"

#include <QCoreApplication>

namespace platform {

QString KeptFilesDialogs::saveFile(const QString& title, const QString& filter, const QString& initialDir,
                                   bool promptOverwrite)
{
    const QString path = inner_.saveFile(title, filter, initialDir, promptOverwrite);
    if (path.isEmpty() || !kept_)
        return path;
    // A caller may add the filter's extension to a name given without it:
    // that file is checked as well.
    const KeptFiles kept = kept_();
    QString why = RefusedOutput(path, kept);
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 1; why.isEmpty() && i < parts.size(); i += 2) {
        const QString pattern = parts[i].trimmed();
        if (pattern.startsWith(QStringLiteral("*.")) && pattern.count(u'*') == 1 && !path.endsWith(pattern.mid(1)))
            why = RefusedOutput(path + pattern.mid(1), kept);
    }
    if (why.isEmpty())
        return path;
    inner_.message(QCoreApplication::translate("platform", "不能保存到此文件，它是本程序要保留的文件，未写入：\n%1").arg(why), title, Buttons::Ok,
                   Icon::Exclamation);
    return {};
}

}  // namespace platform
