/*
 * Builds the display texts for numbers, wall-clock times, durations and point labels. Decimal
 * texts are put together from integers or by QString::number, so the PC's locale does not affect
 * them. Point values and units pass through the display scale before they are formatted.
 */
#include "format.h"

#include <QCoreApplication>

#include "wall_time.h"

#include <cstdio>

namespace analysis {

QString FormatOneDecimal(qint64 tenths)
{
    // Adding 1 before negating keeps the lowest qint64 from overflowing. For -5 this gives 4 + 1 =
    // 5, which becomes "0.5" and then gets its sign back.
    const quint64 magnitude = tenths < 0 ? quint64(-(tenths + 1)) + 1 : quint64(tenths);
    QString text = QString::number(magnitude / 10) + u'.' + QChar(u'0' + int(magnitude % 10));
    return tenths < 0 ? u'-' + text : text;
}

QString FormatFixed(double value, int decimals)
{
    const QString text = QString::number(value, 'f', decimals);
    // A small negative value rounds to "-0.0"; it is shown as "0.0".
    return text.startsWith(u'-') && text.toDouble() == 0 ? text.mid(1) : text;
}

QString FormatWallTime(qint64 ms)
{
    const QDateTime time = WallDateTime(ms);
    const QDate d = time.date();
    const QTime t = time.time();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                  t.minute(), t.second());
    return QString::fromLatin1(text);
}

QString FormatDuration(qint64 ms)
{
    const bool negative = ms < 0;
    // The sign is taken off first, so the divisions and remainders below work on a value that is
    // not negative, and it is put back in front of the finished text. 90061000 ms is 90061
    // seconds: one day and 01:01:01.
    const qint64 seconds = (negative ? -ms : ms) / 1000;
    const qint64 days = seconds / 86400;
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds % 86400 / 3600), int(seconds % 3600 / 60),
                  int(seconds % 60));
    QString shown = QString::fromLatin1(text);
    if (days > 0)
        shown = QCoreApplication::translate("analysis", "%1天 %2").arg(days).arg(shown);
    return negative ? u'-' + shown : shown;
}

QString FormatPointTenths(const PointInfo& point, qint64 tenths, TemperatureScale scale)
{
    // Conversion to the shown scale happens in tenths, so the text needs no floating-point
    // rounding here.
    return FormatOneDecimal(DisplayTenths(point.unit, tenths, scale));
}

QString PointLabel(const PointInfo& point, TemperatureScale scale)
{
    QString label = QString::number(point.number);
    const QString caption = point.caption.trimmed();
    if (!caption.isEmpty())
        label += u' ' + caption;
    const QString unit = DisplayUnit(point.unit, scale).trimmed();
    if (!unit.isEmpty())
        label += QStringLiteral(" (") + unit + u')';
    return label;
}

}  // namespace analysis
