/*
 * Converts calibration records to the texts the archive keeps and reads the correction and points
 * back. CalibrationText joins the other two writers into one line, which serves as audit text and
 * as the check on a stored row, so a change to any wording or number format makes rows already
 * stored stop matching.
 */
#include "calibrations.h"

#include <QStringList>

#include <cmath>

namespace archive {

QString CorrectionWord(CorrectionKind kind)
{
    switch (kind) {
    case CorrectionKind::None: return QStringLiteral("none");
    case CorrectionKind::Offset: return QStringLiteral("offset");
    case CorrectionKind::TwoPoint: return QStringLiteral("two-point");
    }
    return {};
}

// Searches by CorrectionWord, so each word is spelled once; a new kind must also join this list to
// be readable.
std::optional<CorrectionKind> CorrectionOfWord(const QString& word)
{
    for (CorrectionKind kind : {CorrectionKind::None, CorrectionKind::Offset, CorrectionKind::TwoPoint})
        if (CorrectionWord(kind) == word)
            return kind;
    return std::nullopt;
}

QString PointsText(const QVector<CheckedPoint>& points)
{
    QStringList texts;
    for (const CheckedPoint& p : points)
        texts << QString::number(p.reference, 'f', 3) + u'/' + QString::number(p.reading, 'f', 3);
    return texts.join(QStringLiteral("; "));
}

// Blank text is a valid empty list, while nullopt means unreadable. One bad part rejects the whole
// text, and so does a trailing ";".
std::optional<QVector<CheckedPoint>> PointsOfText(const QString& text)
{
    QVector<CheckedPoint> points;
    if (text.trimmed().isEmpty())
        return points;
    for (const QString& part : text.split(u';')) {
        const QStringList pair = part.split(u'/');
        if (pair.size() != 2)
            return std::nullopt;
        bool refOk = false;
        bool readOk = false;
        const CheckedPoint p{pair[0].trimmed().toDouble(&refOk), pair[1].trimmed().toDouble(&readOk)};
        if (!refOk || !readOk || !std::isfinite(p.reference) || !std::isfinite(p.reading))
            return std::nullopt;
        points.append(p);
    }
    return points;
}

QString CalibrationText(const CalibrationRecord& r)
{
    QString text = QStringLiteral("sensor %1; calibrated %2; due %3; certificate %4; %5")
                       .arg(r.sensor, r.calibratedOn.toString(Qt::ISODate), r.dueOn.toString(Qt::ISODate),
                            r.certificate, CorrectionWord(r.correction));
    if (!r.points.isEmpty())
        text += QStringLiteral("; points ") + PointsText(r.points);
    return text;
}

}  // namespace archive
