/*
 * Turns station options into numbers and numbers back into short text. Both parsers share
 * StationProblem, so a number is judged alike alone, in a list or as the end of a range.
 * ParseStationList keeps the order given and refuses the whole text at the first bad item.
 */
#include "station_list.h"

#include <QRegularExpression>
#include <QStringList>

namespace cli {
namespace {

// What is wrong with one station number, or nothing.
QString StationProblem(const QString& text, int lower, int upper)
{
    // Nine digits at most keep toInt from overflowing: 999999999 still fits an int. Leading zeros
    // pass, so "007" is station 7.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString range = QStringLiteral("%1..%2").arg(lower).arg(upper);
    if (!digits.match(text).hasMatch())
        return QStringLiteral("\"%1\" is not a station number %2").arg(text, range);
    const int station = text.toInt();
    // Comes before the range test, which would otherwise answer 0 with the plainer message.
    if (station == 0)
        return QStringLiteral("station 0 is the broadcast, to which no logger answers; stations are %1").arg(range);
    if (station < lower || station > upper)
        return QStringLiteral("station %1 is outside %2").arg(station).arg(range);
    return {};
}

}  // namespace

Checked<int> ParseStation(const QString& text, const QString& option, int lower, int upper)
{
    const QString problem = StationProblem(text, lower, upper);
    if (!problem.isEmpty())
        return UsageError(QStringLiteral("%1 %2: %3").arg(option, text, problem));
    return text.toInt();
}

Checked<QVector<int>> ParseStationList(const QString& text, const QString& option)
{
    const auto refuse = [&](const QString& why) { return UsageError(QStringLiteral("%1 %2: %3").arg(option, text, why)); };
    if (text.isEmpty())
        return UsageError(QStringLiteral("%1 needs a station, a list 1,2,5 or a range 1-8").arg(option));
    QVector<int> stations;
    for (const QString& item : text.split(u',')) {
        const QStringList ends = item.split(u'-');
        // Catches the gap in "1,,2" and the three ends of "1-2-3". An open range such as "3-" has
        // an empty second end, which StationProblem refuses below.
        if (item.isEmpty() || ends.size() > 2)
            return refuse(QStringLiteral("\"%1\" is neither a station nor a range A-B").arg(item));
        for (const QString& end : ends) {
            const QString problem = StationProblem(end, kFirstStation, kLastStation);
            if (!problem.isEmpty())
                return refuse(problem);
        }
        // A single station has one end, so first equals last and the loop below runs once.
        const int first = ends.front().toInt();
        const int last = ends.back().toInt();
        if (first > last)
            return refuse(QStringLiteral("the range %1 runs backwards").arg(item));
        // Repeats are dropped at their later place: "3,1-4" gives 3, 1, 2, 4.
        for (int s = first; s <= last; ++s)
            if (!stations.contains(s))
                stations.append(s);
    }
    return stations;
}

QString StationListText(const QVector<int>& stations)
{
    QStringList parts;
    for (int i = 0; i < stations.size();) {
        int j = i;
        while (j + 1 < stations.size() && stations[j + 1] == stations[j] + 1)
            ++j;
        // Only three or more in a row become a range: 1, 2, 3, 4, 7 reads "1-4, 7", while 1, 2, 5
        // stays "1, 2, 5".
        if (j >= i + 2) {
            parts << QStringLiteral("%1-%2").arg(stations[i]).arg(stations[j]);
        } else {
            for (int k = i; k <= j; ++k)
                parts << QString::number(stations[k]);
        }
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace cli
