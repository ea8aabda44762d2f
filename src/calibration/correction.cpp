/*
 * Works out what a calibration does to a reading, whether its points allow that, and how it stands
 * on a given day. Slope and Offset derive the line from the points, and Corrected,
 * CorrectionRefusal and CorrectionText build on them. InEffect picks the record for a sensor and
 * day, whose due date StateOver then sets against a range.
 */
#include "correction.h"

#include <QCoreApplication>

#include "analysis/format.h"

#include <cmath>

namespace calibration {

using archive::CalibrationRecord;
using archive::CorrectionKind;

namespace {

constexpr double kMaxOffset = 10;
constexpr double kMinSpan = 1;
constexpr double kMinSlope = 0.8;
constexpr double kMaxSlope = 1.25;

}  // namespace

// For two points the line is solved at the first one. With reference/reading 0/0.2 and 50/50.4 the
// slope is 50 / 50.2 = 0.9960 and the offset 0 - 0.9960 × 0.2 = -0.199, so a reading of 50.4 gives
// 50.0 again.
double Offset(const CalibrationRecord& r)
{
    switch (r.correction) {
    case CorrectionKind::None: return 0;
    case CorrectionKind::Offset: {
        if (r.points.isEmpty())
            return 0;
        double sum = 0;
        for (const archive::CheckedPoint& p : r.points)
            sum += p.reference - p.reading;
        return sum / double(r.points.size());
    }
    case CorrectionKind::TwoPoint:
        if (r.points.size() != 2)
            return 0;
        // reference = slope × reading + offset
        return r.points[0].reference - Slope(r) * r.points[0].reading;
    }
    return 0;
}

// Where no line can be drawn the slope is 1. With a wrong number of points Offset is 0 too, so
// Corrected returns the reading unchanged.
double Slope(const CalibrationRecord& r)
{
    if (r.correction != CorrectionKind::TwoPoint || r.points.size() != 2)
        return 1;
    const archive::CheckedPoint& a = r.points[0];
    const archive::CheckedPoint& b = r.points[1];
    if (b.reading == a.reading)
        return 1;
    return (b.reference - a.reference) / (b.reading - a.reading);
}

double Corrected(const CalibrationRecord& r, double reading) { return Slope(r) * reading + Offset(r); }

QString CorrectionRefusal(const CalibrationRecord& r)
{
    switch (r.correction) {
    case CorrectionKind::None: return {};
    case CorrectionKind::Offset:
        if (r.points.isEmpty())
            return QStringLiteral("an offset needs at least one point reference/reading");
        if (std::abs(Offset(r)) > kMaxOffset)
            return QStringLiteral("an offset of %1 is more than %2: check the points").arg(Offset(r)).arg(kMaxOffset);
        return {};
    case CorrectionKind::TwoPoint: {
        if (r.points.size() != 2)
            return QStringLiteral("a two-point correction needs exactly two points reference/reading");
        // Equal readings make Slope return 1, which the slope limits would accept, so this check
        // has to catch them. The points may come in either order, hence the absolute value.
        if (std::abs(r.points[1].reading - r.points[0].reading) < kMinSpan)
            return QStringLiteral("the two points' readings must lie at least %1 apart").arg(kMinSpan);
        const double slope = Slope(r);
        if (slope < kMinSlope || slope > kMaxSlope)
            return QStringLiteral("a slope of %1 lies outside %2 .. %3: check the points")
                .arg(slope, 0, 'f', 4)
                .arg(kMinSlope)
                .arg(kMaxSlope);
        return {};
    }
    }
    return {};
}

QString CorrectionText(const CalibrationRecord& r)
{
    // The sign is taken from the formatted text, so a zero printed without a minus gets a plus.
    const auto signedFixed = [](double v, int decimals) {
        const QString text = analysis::FormatFixed(v, decimals);
        return text.startsWith(u'-') ? text : u'+' + text;
    };
    switch (r.correction) {
    case CorrectionKind::None: return QStringLiteral("none");
    case CorrectionKind::Offset: return QStringLiteral("offset ") + signedFixed(Offset(r), 3);
    case CorrectionKind::TwoPoint:
        return QStringLiteral("two-point: %1 × reading %2")
            .arg(analysis::FormatFixed(Slope(r), 4), signedFixed(Offset(r), 3));
    }
    return {};
}

// The result points into `all` and is valid only while that list lives unchanged. Of two records
// of the same day the higher id wins.
const CalibrationRecord* InEffect(const QVector<CalibrationRecord>& all, const QString& sensor, const QDate& day)
{
    const CalibrationRecord* found = nullptr;
    for (const CalibrationRecord& r : all) {
        if (r.sensor != sensor || !r.matchesTrail || r.calibratedOn > day)
            continue;
        if (!found || r.calibratedOn > found->calibratedOn ||
            (r.calibratedOn == found->calibratedOn && r.id > found->id))
            found = &r;
    }
    return found;
}

// For a range of 1 to 31 March, a due date of 28 February is overdue, 1 or 31 March is due in
// range, and 1 April is current.
DueState StateOver(const CalibrationRecord* atEnd, const QDate& first, const QDate& last)
{
    if (!atEnd)
        return DueState::NotCalibrated;
    if (atEnd->dueOn < first)
        return DueState::Overdue;
    if (atEnd->dueOn <= last)
        return DueState::DueInRange;
    return DueState::Current;
}

QString DueStateText(DueState state)
{
    switch (state) {
    case DueState::NotCalibrated: return QCoreApplication::translate("calibration", "未校准");
    case DueState::Current: return QCoreApplication::translate("calibration", "有效");
    case DueState::DueInRange: return QCoreApplication::translate("calibration", "本范围内到期");
    case DueState::Overdue: return QCoreApplication::translate("calibration", "已过期");
    }
    return {};
}

// A sensor that was never calibrated does not count here.
bool NeedsAttention(DueState state) { return state == DueState::DueInRange || state == DueState::Overdue; }

}  // namespace calibration
