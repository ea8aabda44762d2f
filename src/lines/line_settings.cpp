/*
 * Turns the text of the settings file into a LineSettings and back, and names where the file lies.
 * Parsing goes line by line: a line that cannot be taken adds a problem and leaves its setting as
 * it was, so one bad line does not cost the others. LineSettingsText writes both settings in the
 * form the parser reads.
 */
#include "line_settings.h"

#include <QDir>
#include <QRegularExpression>

namespace lines {

LineSettingsParse ParseLineSettings(const QByteArray& text)
{
    LineSettingsParse out;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    static const QRegularExpression entry(QStringLiteral("^([a-z-]+)\\s*=\\s*([0-9]{1,6})$"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto m = entry.match(line);
        const QString where = QStringLiteral("line %1").arg(i + 1);
        if (!m.hasMatch()) {
            out.problems << QStringLiteral("%1: \"%2\" is not \"name = milliseconds\"").arg(where, line);
            continue;
        }
        // The pattern lets at most six digits through, so the conversion cannot overflow: 999999
        // still fits and is then refused by the limit. A setting given twice keeps its last
        // accepted value.
        const int ms = m.captured(2).toInt();
        if (ms > kLongestLineWaitMs) {
            out.problems << QStringLiteral("%1: %2 ms is more than %3").arg(where).arg(ms).arg(kLongestLineWaitMs);
            continue;
        }
        if (m.captured(1) == u"reply-wait-ms")
            out.settings.replyWaitMs = ms;
        else if (m.captured(1) == u"connect-pause-ms")
            out.settings.connectPauseMs = ms;
        else
            out.problems << QStringLiteral("%1: \"%2\" is not a setting (reply-wait-ms, connect-pause-ms)")
                                .arg(where, m.captured(1));
    }
    return out;
}

QByteArray LineSettingsText(const LineSettings& settings)
{
    return QStringLiteral("reply-wait-ms = %1\nconnect-pause-ms = %2\n")
        .arg(settings.replyWaitMs)
        .arg(settings.connectPauseMs)
        .toUtf8();
}

QString LineSettingsPath(const QString& programFolder) { return QDir(programFolder).filePath(QStringLiteral("line.set")); }

}  // namespace lines
