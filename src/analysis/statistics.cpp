/*
 * Computes the figures for each point and gathers them, with the coverage, into one Analysis.
 * Analyse settles the recording interval first, because the excursions and the kinetic weights
 * both depend on it. ComputeStatistics then goes through the words for the sum and the extremes,
 * again for the deviation, and hands the extremes to KineticMean. Sums are kept in tenths and
 * divided by 10 at the end. Values that cannot be computed stay empty or at their defaults.
 */
#include "statistics.h"

#include "units.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

constexpr double kZeroCelsiusKelvin = 273.15;

// exp(-(ΔH/R) / T) for every tenths value of [low, high]: a range holds far
// fewer distinct values than records, and each value gets the same term as
// if it were computed on its own.
class KineticTerms {
public:
    KineticTerms(qint32 low, qint32 high, double activationKelvin, bool tabulate)
        : low_(low), activation_(activationKelvin)
    {
        if (tabulate) {
            // Both ends are included: 20 to 80 needs 61 entries. The subtraction is done in
            // qsizetype, so it cannot overflow 32 bits.
            table_.resize(qsizetype(high) - low + 1);
            for (qsizetype k = 0; k < table_.size(); ++k)
                table_[k] = compute(qint32(low + k));
        }
    }
    // With a table, tenths must lie within the low and high given to the constructor, as the index
    // is not checked.
    double operator()(qint32 tenths) const { return table_.isEmpty() ? compute(tenths) : table_[tenths - low_]; }

private:
    double compute(qint32 tenths) const { return std::exp(-activation_ / (tenths / 10.0 + kZeroCelsiusKelvin)); }

    qint32 low_;
    double activation_;
    QVector<double> table_;
};

// Lowest value's bound in kelvin: at or below absolute zero there is no MKT.
bool AboveAbsoluteZero(qint32 lowestTenths) { return lowestTenths / 10.0 + kZeroCelsiusKelvin > 0; }

std::optional<double> KineticMean(const Series& series, qint32 low, qint32 high, qint64 interval,
                                  double activationKelvin)
{
    // The lowest value is enough for the absolute zero test, since every other value is at least
    // as warm. The negated comparison also rejects a NaN activation.
    if (series.isEmpty() || !(activationKelvin > 0) || !std::isfinite(activationKelvin) || !AboveAbsoluteZero(low))
        return std::nullopt;
    const qsizetype n = series.size();
    // The table pays off only when it has no more entries than there are records; otherwise the
    // terms are computed one by one.
    const KineticTerms term(low, high, activationKelvin, qsizetype(high) - low + 1 <= n);
    const qint64 gapThreshold = GapThreshold(interval);
    const qint64* times = series.times.constData();
    const qint16* words = series.words.constData();
    double weighted = 0;
    double weights = 0;
    for (qsizetype i = 0; i < n; ++i) {
        double w = 1.0;
        if (interval > 0 && i + 1 < n) {
            const qint64 step = times[i + 1] - times[i];
            // A record counts for the time until the next one. With an interval of 60000, a step
            // of 120000 weighs 2.0, while a step beyond the gap threshold leaves the weight at
            // 1.0, so the gap adds nothing. The last record also weighs 1.0, and without a known
            // interval all records weigh the same.
            if (step <= gapThreshold)
                w = double(step) / double(interval);
        }
        weighted += w * term(Series::TenthsOf(words[i]));
        weights += w;
    }
    // Reverses the exponential on the weighted mean. If all records have the same temperature T,
    // the mean is exp(-activationKelvin / T) and the result is T again.
    const double kelvin = activationKelvin / -std::log(weighted / weights);
    // An activation so small that every term rounds to 1 gives a logarithm of 0, and the division
    // is then infinite.
    if (!std::isfinite(kelvin))
        return std::nullopt;
    return kelvin - kZeroCelsiusKelvin;
}

}  // namespace

std::optional<double> MeanKineticTemperature(const Series& series, qint64 interval, double activationKelvin)
{
    if (series.isEmpty())
        return std::nullopt;
    // KineticMean needs the true extremes, because they size its table and decide the absolute
    // zero test.
    qint32 low = series.tenths(0);
    qint32 high = low;
    for (qsizetype i = 1; i < series.size(); ++i) {
        low = std::min(low, series.tenths(i));
        high = std::max(high, series.tenths(i));
    }
    return KineticMean(series, low, high, interval, activationKelvin);
}

PointStatistics ComputeStatistics(const Series& series, qint64 interval, double activationKelvin)
{
    PointStatistics s;
    s.point = series.point;
    s.records = series.size();
    if (series.isEmpty())
        return s;
    const qsizetype n = series.size();
    const qint16* words = series.words.constData();
    s.firstTime = series.times.first();
    s.lastTime = series.times.last();

    qsizetype lowAt = 0;
    qsizetype highAt = 0;
    qint32 low = Series::TenthsOf(words[0]);
    qint32 high = low;
    // Whole tenths in 64 bits add up exactly, so no rounding builds up over a long series.
    qint64 sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qint32 v = Series::TenthsOf(words[i]);
        sum += v;
        // Strict comparisons keep the first record that holds the minimum or maximum.
        if (v < low) {
            low = v;
            lowAt = i;
        }
        if (v > high) {
            high = v;
            highAt = i;
        }
    }
    s.minimum = low;
    s.minimumTime = series.times[lowAt];
    s.maximum = high;
    s.maximumTime = series.times[highAt];
    const double meanTenths = double(sum) / double(n);
    s.mean = meanTenths / 10.0;
    // The sample deviation divides by n - 1, which would be zero for a single record.
    if (n > 1) {
        double squares = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const double d = Series::TenthsOf(words[i]) - meanTenths;
            squares += d * d;
        }
        s.standardDeviation = std::sqrt(squares / double(n - 1)) / 10.0;
    }
    // The formula adds 273.15 to the stored values, so it fits only points whose own unit is
    // Celsius. The display scale plays no part here.
    if (IsCelsius(series.point.unit))
        s.meanKinetic = KineticMean(series, s.minimum, s.maximum, interval, activationKelvin);

    s.excursions = FindExcursions(series, series.point.limits, interval);
    for (const Excursion& e : s.excursions) {
        s.alarms += e.alarm ? 1 : 0;
        s.timeOutOfLimits += e.duration();
        // Of several excursions equally long, the earliest is kept, as the list is in time order.
        if (!s.longest || e.duration() > s.longest->duration())
            s.longest = e;
    }
    return s;
}

Analysis Analyse(const Recording& recording, const AnalysisOptions& options)
{
    Analysis a;
    a.records = recording.records();
    if (!recording.times.isEmpty()) {
        a.firstTime = recording.times.first();
        a.lastTime = recording.times.last();
    }
    // A positive interval from the options wins over the one derived from the records. With fewer
    // than two records and no such option it stays 0, which switches off gap handling in the
    // statistics.
    a.interval = options.interval > 0 ? options.interval : RecordingInterval(recording.times);
    a.activationKelvin = options.activationKelvin;
    // Gaps are judged by the interval around them, so a schedule changed
    // within the range does not turn all its longer steps into gaps.
    const TimeWindow range =
        options.range != TimeWindow{} ? options.range : TimeWindow{a.firstTime, a.lastTime};
    // A default-constructed range in the options stands for the span from first to last record.
    // The interval settled above is not passed on here.
    a.coverage = ComputeCoverage(recording.times, range);
    a.gaps = a.coverage.gaps;
    for (const Series& series : recording.series)
        a.points.append(ComputeStatistics(series, a.interval, options.activationKelvin));
    return a;
}

}  // namespace analysis
