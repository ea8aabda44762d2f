/*
 * Searches a source archive for content that no download could have stored, and describes each
 * kind found in one line with a count and the first place. Loggers and their point settings are
 * checked in memory, the records by one SQL query for each kind of fault. Faults are not a problem
 * of the answer, which is set only when reading fails, so a caller checks that first and the
 * faults after it. The source's texts pass through Printable before they enter a line.
 */
#include "import_checks.h"

#include "archive.h"
#include "logger_clock.h"
#include "rows.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTimeZone>

#include <algorithm>

namespace archive {
namespace {

constexpr int kHighestStation = 255;

bool IsControl(QChar c)
{
    // Besides the control ranges this takes in Unicode format characters, such as zero-width and
    // direction marks, which are not seen but can change how a text reads.
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || c.category() == QChar::Other_Format;
}

bool HasControl(const QString& text) { return std::any_of(text.begin(), text.end(), IsControl); }

// The range of stamps the logger's clock can show: the years of its century.
qint64 FirstStamp() { return ClockSeconds(QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc())); }
// Both ends belong to the range, and both are built in UTC so that the machine's time zone does
// not shift them.
qint64 LastStamp() { return ClockSeconds(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59), QTimeZone::utc())); }

}  // namespace

QString Printable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // A line feed becomes \x0a. Two digits are the least, not the most: U+200E becomes \x200e.
        if (IsControl(c))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString SourceFaults::text() const { return found.join(QStringLiteral("; ")); }

Answer<SourceFaults> SourceCheck::run(const Archive& source)
{
    SourceFaults faults;
    const Answer<QVector<Logger>> loggers = source.loggers();
    if (!loggers.ok())
        return {{}, loggers.problem};
    int badStations = 0;
    int badTexts = 0;
    QString firstStation;
    QString firstText;
    for (const Logger& logger : loggers.value) {
        const QString where = QStringLiteral("station %1, site \"%2\"").arg(logger.station).arg(Printable(logger.site));
        if (logger.station < 1 || logger.station > kHighestStation) {
            // The old count is compared, so only the first such logger is remembered while the
            // counting goes on.
            if (badStations++ == 0)
                firstStation = where;
        }
        bool control = HasControl(logger.site) || HasControl(logger.name);
        const Answer<QVector<PointSetting>> settings = source.pointSettings(logger.id);
        if (!settings.ok())
            return {{}, settings.problem};
        // One flag for the whole logger, so it counts once however many of its texts or points are
        // at fault.
        for (const PointSetting& s : settings.value)
            control = control || HasControl(s.caption) || HasControl(s.unit) || s.point < 1 || s.point > kMaxPoints;
        if (control && badTexts++ == 0)
            firstText = where;
    }
    if (badStations > 0)
        faults.found << QCoreApplication::translate("archive", "%1 loggers at a station outside 1..%2 (first: %3)")
                            .arg(badStations)
                            .arg(kHighestStation)
                            .arg(firstStation);
    if (badTexts > 0)
        faults.found << QCoreApplication::translate("archive", "%1 loggers with a control character in a site, name, caption or unit, or a "
                                       "point outside 1..%2 (first: %3)")
                            .arg(badTexts)
                            .arg(kMaxPoints)
                            .arg(firstText);

    const Connection c = source.connection();
    // The conditions use the alias r of the query below. A value takes two bytes: 8 bytes are 4
    // values, which fail a point count of 3 but pass 4 or more, as fewer values than points are
    // allowed.
    const struct {
        QString condition;
        QString what;
    } kinds[] = {
        {QStringLiteral("length(r.value_words) = 0 OR length(r.value_words) % 2 = 1"),
         QCoreApplication::translate("archive", "records with value bytes of odd length or none")},
        {QStringLiteral("r.point_count < 1 OR r.point_count > %1 OR length(r.value_words) / 2 > r.point_count").arg(kMaxPoints),
         QCoreApplication::translate("archive", "records whose values do not match their point count")},
        {QStringLiteral("r.stamp < %1 OR r.stamp > %2").arg(FirstStamp()).arg(LastStamp()),
         QCoreApplication::translate("archive", "records whose stamp is no date of the logger's clock (2000..2099)")},
    };
    for (const auto& kind : kinds) {
        // The window count covers every matching row before LIMIT cuts the result to one, so a
        // single row brings both the total and the first place. No row means that this kind was
        // not found.
        QSqlQuery query(c.db);
        // The first by logger and stamp, and how many there are.
        if (Problem p = Select(query, c,
                               QStringLiteral("SELECT l.station, l.site, r.stamp, COUNT(*) OVER () FROM records r "
                                              "JOIN loggers l ON l.id = r.logger WHERE %1 "
                                              "ORDER BY l.station, l.site, r.stamp LIMIT 1")
                                   .arg(kind.condition),
                               {});
            !p.ok())
            return {{}, p};
        if (!query.next())
            continue;
        // One pass of arg(): the site is the source's text.
        faults.found << QCoreApplication::translate("archive", "%1 %2 (first: station %3, site \"%4\", stamp %5)")
                            .arg(QString::number(query.value(3).toLongLong()), kind.what,
                                 QString::number(query.value(0).toInt()), Printable(query.value(1).toString()),
                                 QString::number(query.value(2).toLongLong()));
    }
    return {faults, {}};
}

}  // namespace archive
