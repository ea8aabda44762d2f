/*
 * Builds a one-point series from plain numbers: MakeSeries turns minutes into wall times and
 * tenths into stored words, Minutes and Repeat supply regular input, and Tenths reads the values
 * back for comparison.
 */
#pragma once
// Small series for the analysis tests: times in minutes from a fixed start.
#include "analysis/series.h"
#include "analysis/units.h"
#include "analysis/wall_time.h"

#include <QVector>

namespace fixture {

inline qint64 Start() { return analysis::WallMs(QDate(2024, 3, 1), QTime(8, 0)); }
inline qint64 At(qint64 minute) { return Start() + minute * analysis::kMinuteMs; }

inline analysis::Series MakeSeries(const QVector<int>& minutes, const QVector<int>& tenths,
                                   const QString& unit = analysis::kCelsiusUnit, analysis::Limits limits = {},
                                   int number = 1)
{
    // Times and values pair up by position, so both lists need the same length.
    analysis::Series s;
    s.point = {number, QStringLiteral("温度"), unit, limits};
    for (int m : minutes)
        s.times.append(At(m));
    for (int t : tenths)
        s.words.append(analysis::WordOfTenths(t));
    return s;
}

// Minutes 0, 1, ..., n - 1.
inline QVector<int> Minutes(int n, int from = 0, int step = 1)
{
    // With a start and a step, Minutes(3, 10, 5) gives 10, 15, 20; n = 0 gives an empty list.
    QVector<int> m;
    for (int k = 0; k < n; ++k)
        m.append(from + k * step);
    return m;
}

inline QVector<int> Repeat(int tenths, int n) { return QVector<int>(n, tenths); }

// The values of a series in tenths.
inline QVector<qint32> Tenths(const analysis::Series& s)
{
    QVector<qint32> tenths;
    for (qsizetype i = 0; i < s.size(); ++i)
        tenths.append(s.tenths(i));
    return tenths;
}

}  // namespace fixture
