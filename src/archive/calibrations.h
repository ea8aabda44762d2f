#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <optional>

namespace archive {

// A sensor's calibration as its certificate gives it: the sensor by its
// one-wire serial, the day it was calibrated and the day the next one is
// due, the certificate's number, the points checked (the reference's value
// against the sensor's reading, in the point's unit) and the correction the
// certificate implies. The archive keeps each one once, with its audit entry
// in the hash chain; nothing changes or removes one. A later calibration of
// the same sensor takes over from its day on.
enum class CorrectionKind {
    None,      // the readings are taken as they are
    Offset,    // reading + (reference - reading), averaged over the points
    TwoPoint,  // the straight line through the two points
};
QString CorrectionWord(CorrectionKind kind);  // "none", "offset", "two-point"
std::optional<CorrectionKind> CorrectionOfWord(const QString& word);

struct CheckedPoint {
    double reference = 0;
    double reading = 0;
    bool operator==(const CheckedPoint&) const = default;
};

struct CalibrationRecord {
    qint64 id = 0;         // given by the archive
    QString sensor;        // "28 FF 4C 1D 93 16 04 7B" (sensor_history.h)
    QDate calibratedOn;
    QDate dueOn;
    QString certificate;
    QVector<CheckedPoint> points;
    CorrectionKind correction = CorrectionKind::None;
    // Given by the archive: the audit entry that holds it, when and by whom it
    // was entered, and whether the row still says what that entry says.
    qint64 audit = 0;
    QDateTime enteredAt;
    QString enteredBy;
    bool matchesTrail = true;
    bool sameCertificate(const CalibrationRecord& o) const
    {
        return sensor == o.sensor && calibratedOn == o.calibratedOn && certificate == o.certificate;
    }
};

// "0.000/0.120; 25.000/25.310": each point reference/reading, three decimals.
QString PointsText(const QVector<CheckedPoint>& points);
std::optional<QVector<CheckedPoint>> PointsOfText(const QString& text);

// What the audit entry of a calibration says, and what its row is checked against:
// "sensor 28 FF ...; calibrated 2024-01-10; due 2025-01-10; certificate K-1; offset; points 0.000/0.120".
QString CalibrationText(const CalibrationRecord& record);

}  // namespace archive
