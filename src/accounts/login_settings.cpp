/*
 * Reads and writes the login settings as lines of "name = number". Parsing starts from the
 * defaults and replaces a figure only when its line is well formed and within bounds, so a bad
 * line costs that one setting and adds a problem. LoginSettingsText writes what ParseLoginSettings
 * reads back, with the lock in whole minutes.
 */
#include "login_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace accounts {
LoginSettingsParse ParseLoginSettings(const QByteArray& text)
{
    LoginSettingsParse out;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    // At most six digits, so toInt below cannot overflow. Names are lower case, and a comment
    // after the number makes the line fail to match.
    static const QRegularExpression entry(QStringLiteral("^([a-z-]+)\\s*=\\s*([0-9]{1,6})$"));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of a file with Windows line ends.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString where = QCoreApplication::translate("accounts::LoginSettings", "line %1").arg(i + 1);
        const auto m = entry.match(line);
        if (!m.hasMatch()) {
            // Both texts go in with one arg call, so a "%1" inside the line itself is not
            // replaced.
            out.problems << QCoreApplication::translate("accounts::LoginSettings", "%1: \"%2\" is not \"name = number\"").arg(where, line);
            continue;
        }
        const QString name = m.captured(1);
        const int value = m.captured(2).toInt();
        LoginSettingBounds bounds{};
        if (name == u"idle-minutes")
            bounds = kIdleMinutesBounds;
        else if (name == u"failures-to-lock")
            bounds = kFailuresToLockBounds;
        else if (name == u"lock-minutes")
            bounds = kLockMinutesBounds;
        else {
            out.problems << QCoreApplication::translate("accounts::LoginSettings", "%1: \"%2\" is not a setting (idle-minutes, failures-to-lock, lock-minutes)")
                                .arg(where, name);
            continue;
        }
        // The bounds themselves are allowed: failures-to-lock takes 3 and 10, while 2 or 11 is
        // named as a problem and the figure held so far stays.
        if (value < bounds.least || value > bounds.most) {
            out.problems << QCoreApplication::translate("accounts::LoginSettings", "%1: %2 = %3 is outside %4..%5")
                                .arg(where, name)
                                .arg(value)
                                .arg(bounds.least)
                                .arg(bounds.most);
            continue;
        }
        // When a setting appears twice, the last line within bounds wins. Minutes become
        // milliseconds: lock-minutes = 15 gives 900,000.
        if (name == u"idle-minutes")
            out.settings.idleMinutes = value;
        else if (name == u"failures-to-lock")
            out.settings.lockout.failuresToLock = value;
        else
            out.settings.lockout.lockMs = qint64(value) * 60 * 1000;
    }
    return out;
}

QByteArray LoginSettingsText(const LoginSettings& settings)
{
    return QStringLiteral("idle-minutes = %1\nfailures-to-lock = %2\nlock-minutes = %3\n")
        .arg(settings.idleMinutes)
        .arg(settings.lockout.failuresToLock)
        .arg(settings.lockout.lockMs / (60 * 1000))
        .toUtf8();
}

QString LoginSettingsPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("login.set"));
}

LoginSettingsParse LoadLoginSettings(const QString& programFolder)
{
    QFile file(LoginSettingsPath(programFolder));
    // A missing file is the normal case of unchanged defaults, so it is no problem, unlike one
    // that cannot be opened.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {QCoreApplication::translate("accounts::LoginSettings", "%1 cannot be read: %2").arg(file.fileName(), file.errorString())}};
    // Only the first 65,536 bytes are read, which bounds the work whatever the file's size.
    return ParseLoginSettings(file.read(64 * 1024));
}

}  // namespace accounts
