/*
 * Turns the time options of the command line into times and ranges, and refuses what it can't read
 * with a usage error that quotes the text. ParseTimeRange runs ParseTime on both ends with the
 * same now, so that relative times on either side count from one moment. ParseLast gives a length
 * in seconds, and LastRange places such a length before a last record.
 */
#include "time_syntax.h"

#include <QRegularExpression>
#include <optional>

namespace cli {
namespace {

const QString kForms = QStringLiteral("YYYY-MM-DD[ HH:MM[:SS]], now, -24h or -7d");

}  // namespace

Checked<QDateTime> ParseTime(const QString& text, const QDateTime& now, TimeBound bound, const QString& option)
{
    const auto refuse = [&](const QString& why) {
        return UsageError(QStringLiteral("%1 \"%2\": %3").arg(option, text, why));
    };
    const QString t = text.trimmed();
    if (t == u"now")
        return now;

    // At most six digits, so neither the conversion nor n * 3600 can overflow.
    static const QRegularExpression back(QStringLiteral("^-([0-9]{1,6})([hd])$"));
    if (const auto m = back.match(t); m.hasMatch()) {
        const qint64 n = m.captured(1).toLongLong();
        // Hours are elapsed time, while addDays keeps the time of day, so across a clock change
        // -1d may differ from -24h.
        return m.captured(2) == u"h" ? now.addSecs(-n * 3600) : now.addDays(-n);
    }

    static const QRegularExpression stamp(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:[ T]([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?)?$"));
    const auto m = stamp.match(t);
    if (!m.hasMatch())
        return refuse(QStringLiteral("not a time; times are ") + kForms);
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return refuse(QStringLiteral("there is no such day"));
    QTime time(0, 0, 0);
    // Hours and minutes come together; only the seconds may be left out. A time that is given is
    // taken as it stands for both bounds: an end of 10:00 is 10:00:00, not 10:00:59.
    if (m.hasCaptured(4)) {
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.hasCaptured(6) ? m.captured(6).toInt() : 0);
        if (!time.isValid())
            return refuse(QStringLiteral("there is no such time of day"));
    } else if (bound == TimeBound::End) {
        time = QTime(23, 59, 59, 999);
    }
    const QDateTime local(date, time);
    // In the hour the clocks skip in spring the time does not exist; Qt would
    // move it, and the range would silently be another one.
    if (!local.isValid() || local.time() != time || local.date() != date)
        return refuse(QStringLiteral("that time does not exist in local time (the clocks move forward then)"));
    return local;
}

Checked<TimeRange> ParseTimeRange(const QString& from, const QString& to, const QDateTime& now)
{
    const Checked<QDateTime> start = ParseTime(from, now, TimeBound::Start, QStringLiteral("--from"));
    if (!start)
        return start.refusal();
    const Checked<QDateTime> end = ParseTime(to, now, TimeBound::End, QStringLiteral("--to"));
    if (!end)
        return end.refusal();
    // Equal ends are refused too, so now to now is no range.
    if (*start >= *end)
        return UsageError(QStringLiteral("--from \"%1\" is not before --to \"%2\"").arg(from, to));
    return TimeRange{*start, *end};
}

Checked<qint64> ParseLast(const QString& text)
{
    // The first digit is 1 to 9, so a zero length is refused.
    static const QRegularExpression span(QStringLiteral("^([1-9][0-9]{0,5})([hd])$"));
    const auto m = span.match(text.trimmed());
    if (!m.hasMatch())
        return UsageError(QStringLiteral("--last \"%1\": expected hours or days before the logger's last record, "
                                         "24h or 7d").arg(text));
    return m.captured(1).toLongLong() * (m.captured(2) == u"h" ? 3600 : 86400);
}

// With 86400 seconds and a last record on 8 May at 12:00:00, the range starts on 7 May at
// 12:00:01; with both ends counted that is 86400 whole seconds.
std::optional<TimeRange> LastRange(qint64 seconds, const QDateTime& firstRecord, const QDateTime& lastRecord)
{
    if (!lastRecord.isValid())
        return std::nullopt;
    // Records carry whole seconds: the one exactly the span before the last is out.
    QDateTime from = lastRecord.addSecs(1 - seconds);
    if (firstRecord.isValid() && firstRecord > from)
        from = firstRecord;
    return TimeRange{from, lastRecord};
}

}  // namespace cli
