/*
 * Finds the settings of the logger's clock in the audit entries and works out its drift before
 * each. ClockSettings walks the entries once, gathering the old values of the four registers until
 * a coil 8 entry closes the setting. The entries must therefore come in the order they happened.
 */
#include "clock_drift.h"

#include <QRegularExpression>

#include <array>

namespace writers {

namespace {

// "3045 (BCD)" -> 0x3045.
std::optional<quint16> BcdWord(const std::optional<QString>& shown)
{
    if (!shown)
        return std::nullopt;
    static const QRegularExpression form(QStringLiteral("^([0-9A-Fa-f]{4}) \\(BCD\\)$"));
    const QRegularExpressionMatch m = form.match(*shown);
    if (!m.hasMatch())
        return std::nullopt;
    return quint16(m.captured(1).toUInt(nullptr, 16));
}

// Each half of the byte is a decimal digit: 0x45 gives 45.
int Bcd(quint8 byte) { return (byte >> 4) * 10 + (byte & 0x0F); }

// The clock register (134..137) an entry wrote, or -1.
int ClockRegister(const archive::AuditEntry& e)
{
    static const QRegularExpression form(QStringLiteral("^clock: .*\\(register (13[4-7])\\)$"));
    const QRegularExpressionMatch m = form.match(e.target);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The logger's time from the four registers as read: minute and second,
// day and hour, weekday and month, century and year.
QDateTime LoggerTime(const std::array<quint16, 4>& r)
{
    // 0x3045 and 0x0714 read as day 7, 14:30:45. The weekday and century bytes are not used; the
    // year is taken as 20xx.
    const QDate date(2000 + Bcd(quint8(r[3])), Bcd(quint8(r[2])), Bcd(quint8(r[1] >> 8)));
    const QTime time(Bcd(quint8(r[1])), Bcd(quint8(r[0] >> 8)), Bcd(quint8(r[0])));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

}  // namespace

QVector<ClockSetting> ClockSettings(const QVector<archive::AuditEntry>& entries)
{
    QVector<ClockSetting> settings;
    std::array<std::optional<quint16>, 4> read{};
    QDateTime readAt;
    bool sameRead = true;
    for (const archive::AuditEntry& e : entries) {
        if (e.kind != archive::AuditKind::Clock)
            continue;
        if (const int reg = ClockRegister(e); reg >= 0) {
            // A text that is not in the BCD form leaves the slot empty, and the setting then gets
            // no drift.
            read[reg - 134] = BcdWord(e.oldValue);
            if (!readAt.isValid())
                readAt = e.oldValueReadAt;
            else if (readAt != e.oldValueReadAt)
                sameRead = false;
            continue;
        }
        if (!e.target.contains(QStringLiteral("(coil 8)")))
            continue;
        ClockSetting s;
        s.at = e.at;
        // The four values make one time only if they were read together; otherwise the setting is
        // listed without a drift.
        if (sameRead && readAt.isValid() && read[0] && read[1] && read[2] && read[3]) {
            const QDateTime logger = LoggerTime({*read[0], *read[1], *read[2], *read[3]});
            // Cut to whole seconds like the registers: read at 14:30:40.700 with the logger at
            // 14:30:45, the drift is +5.
            const QDateTime computer(readAt.date(), readAt.time().addMSecs(-readAt.time().msec()));
            if (logger.isValid()) {
                s.driftSeconds = computer.secsTo(logger);
                s.readAt = readAt;
            }
        }
        settings.append(s);
        // Readings count for one setting only, so the next starts empty.
        read = {};
        readAt = {};
        sameRead = true;
    }
    return settings;
}

}  // namespace writers
