/*
 * Checks a calibration given as text and turns it into an archive record, or into the reason it is
 * refused. CheckEntry takes the fields in turn and stops at the first fault, so the operator reads
 * one reason at a time. The rules that tie the points to the correction come last, from
 * CorrectionRefusal.
 */
#include "calibration_entry.h"

#include "correction.h"

#include "archive/sensor_history.h"

#include <QRegularExpression>

#include <cmath>

namespace calibration {

namespace {

constexpr int kMaxCertificate = 100;
constexpr int kMaxPoints = 20;
constexpr double kLowest = -100;
constexpr double kHighest = 1000;

// The pattern fixes the form, and the parse then rejects days that do not exist, such as
// 2023-02-30.
std::optional<QDate> Day(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString t = text.trimmed();
    if (!form.match(t).hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(t, Qt::ISODate);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

// Halves round away from zero: 1.23456 becomes 1234.56, then 1235, then 1.235.
double Thousandths(double v) { return std::round(v * 1000.0) / 1000.0; }

Checked Refuse(const QString& why) { return {std::nullopt, why}; }

}  // namespace

// Gives one spelling for all accepted ones, because InEffect finds a sensor's records by comparing
// these texts for equality.
QString SensorOfText(const QString& text)
{
    QString digits = text.trimmed();
    digits.remove(QRegularExpression(QStringLiteral("[\\s:\\-]")));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{16}$"));
    if (!hex.match(digits).hasMatch())
        return {};
    archive::Serial serial{};
    // Two digits make a byte: for "28FF..." k = 0 reads "28" and k = 1 reads "FF".
    for (int k = 0; k < 8; ++k)
        serial[k] = quint8(digits.mid(2 * k, 2).toUInt(nullptr, 16));
    if (archive::IsEmptySerial(serial))
        return {};
    return archive::SerialText(serial);
}

Checked CheckEntry(const Entry& e)
{
    archive::CalibrationRecord r;
    r.sensor = SensorOfText(e.sensor);
    if (r.sensor.isEmpty())
        return Refuse(QStringLiteral("sensor \"%1\" is not a serial of 16 hex digits").arg(e.sensor.trimmed()));
    const std::optional<QDate> on = Day(e.calibratedOn);
    if (!on)
        return Refuse(QStringLiteral("calibration date \"%1\" is not a date YYYY-MM-DD").arg(e.calibratedOn.trimmed()));
    const std::optional<QDate> due = Day(e.dueOn);
    if (!due)
        return Refuse(QStringLiteral("due date \"%1\" is not a date YYYY-MM-DD").arg(e.dueOn.trimmed()));
    // A due date equal to the calibration date is refused as well.
    if (*due <= *on)
        return Refuse(QStringLiteral("due date %1 is not after the calibration date %2")
                          .arg(due->toString(Qt::ISODate), on->toString(Qt::ISODate)));
    r.calibratedOn = *on;
    r.dueOn = *due;
    r.certificate = e.certificate.trimmed();
    // Measured after trimming, so a certificate of blanks counts as empty.
    if (r.certificate.isEmpty() || r.certificate.size() > kMaxCertificate)
        return Refuse(QStringLiteral("the certificate number must have 1 to %1 characters").arg(kMaxCertificate));
    for (QChar c : std::as_const(r.certificate))
        if (c.category() == QChar::Other_Control || c == u';')
            return Refuse(QStringLiteral("the certificate number holds a control character or \";\""));
    // Lower-cased first, so "Offset" passes as "offset".
    const std::optional<archive::CorrectionKind> kind = archive::CorrectionOfWord(e.correction.trimmed().toLower());
    if (!kind)
        return Refuse(QStringLiteral("correction \"%1\" is not none, offset or two-point").arg(e.correction.trimmed()));
    r.correction = *kind;
    const std::optional<QVector<archive::CheckedPoint>> points = archive::PointsOfText(e.points);
    if (!points)
        return Refuse(QStringLiteral("points \"%1\" are not reference/reading pairs separated by \";\"").arg(e.points.trimmed()));
    if (points->size() > kMaxPoints)
        return Refuse(QStringLiteral("at most %1 points").arg(kMaxPoints));
    // Both limits are allowed values. They are tested before the rounding, on the numbers as
    // given.
    for (archive::CheckedPoint p : *points) {
        if (p.reference < kLowest || p.reference > kHighest || p.reading < kLowest || p.reading > kHighest)
            return Refuse(QStringLiteral("a point lies outside %1 .. %2").arg(kLowest).arg(kHighest));
        r.points.append({Thousandths(p.reference), Thousandths(p.reading)});
    }
    // Must follow the loop above: it reads the points from the record, and judges them rounded, as
    // they will be kept.
    if (const QString why = CorrectionRefusal(r); !why.isEmpty())
        return Refuse(why);
    return {r, {}};
}

}  // namespace calibration
