/*
 * Checks numbers and output file names given as options, and fills in the fields of a file name.
 * The checks return the value or a refusal that names the option. CheckOutputFile hands back the
 * pattern itself; ExpandFileName then makes the real name for a station and time, so a pattern
 * should pass the first before it goes to the second.
 */
#include "option_values.h"

#include "standard_output.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace cli {

Checked<int> ParseWhole(const QString& option, const QString& text, int min, int max)
{
    // Nine digits at most, so the largest number, 999999999, fits an int and the final cast loses
    // nothing. A sign, a point or an empty text does not match.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const bool isNumber = digits.match(text).hasMatch();
    const qint64 value = isNumber ? text.toLongLong() : 0;
    // isNumber is asked before the range, as the 0 that stands in for bad text could itself lie
    // within min..max.
    if (!isNumber || value < min || value > max)
        return UsageError(QStringLiteral("%1 %2: expected a whole number %3..%4").arg(option, text).arg(min).arg(max));
    return int(value);
}

Checked<double> ParseSeconds(const QString& option, const QString& text)
{
    // "5" and "0.125" pass; ".5", "1e3", "-1" and "2,5" do not. Three decimals go down to the
    // millisecond.
    static const QRegularExpression seconds(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,3})?$"));
    if (!seconds.match(text).hasMatch())
        return UsageError(QStringLiteral("%1 %2: expected a number of seconds, 0 or more").arg(option, text));
    return text.toDouble();
}

// Station 7 at 09:05 turns "s{station}_{time}.csv" into "s7_0905.csv"; the time has no colon,
// which Windows does not allow in file names. Other braces are left as they stand.
QString ExpandFileName(const QString& pattern, int station, const QDateTime& time)
{
    QString name = pattern;
    name.replace(QStringLiteral("{station}"), QString::number(station));
    name.replace(QStringLiteral("{date}"), time.toString(QStringLiteral("yyyy-MM-dd")));
    name.replace(QStringLiteral("{time}"), time.toString(QStringLiteral("HHmm")));
    return name;
}

Checked<QString> CheckOutputFile(const QString& option, const QString& pattern, const QVector<int>& stations,
                                 const QDateTime& now)
{
    if (pattern.isEmpty())
        return UsageError(QStringLiteral("%1 needs a file name").arg(option));
    if (IsStandardOutput(pattern)) {
        // Files of several stations would run into one another on a single stream.
        if (stations.size() > 1)
            return UsageError(QStringLiteral("%1 - writes to standard output, which takes the file of one station; "
                                             "give a file name with {station} for %2 stations")
                                  .arg(option)
                                  .arg(stations.size()));
        return pattern;
    }
    // Names are matched by case, so {Station} and {} are refused; a brace that is never closed
    // counts as plain text.
    static const QRegularExpression field(QStringLiteral("\\{([^}]*)\\}"));
    for (auto it = field.globalMatch(pattern); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (name != u"station" && name != u"date" && name != u"time")
            return UsageError(QStringLiteral("%1 %2: {%3} is not a field of a file name; there are {station}, "
                                             "{date} and {time}")
                                  .arg(option, pattern, name));
    }
    if (stations.size() > 1 && !pattern.contains(QStringLiteral("{station}")))
        return UsageError(QStringLiteral("%1 %2 would be written once for each of %3 stations; put {station} "
                                         "in the name")
                              .arg(option, pattern)
                              .arg(stations.size()));
    // The folder tests need a real path, so the pattern is filled in for the first station, or for
    // 1 when the list is empty.
    const QFileInfo first(ExpandFileName(pattern, stations.value(0, 1), now));
    // An existing file passes; only a folder of that name is refused.
    if (first.isDir())
        return Refusal{ExitCode::File, QStringLiteral("%1 %2 is a folder, not a file").arg(option, first.filePath())};
    const QFileInfo folder(first.absolutePath());
    if (!folder.isDir())
        return Refusal{ExitCode::File,
                       QStringLiteral("%1 %2: the folder %3 does not exist").arg(option, pattern, folder.filePath())};
    return pattern;
}

}  // namespace cli
