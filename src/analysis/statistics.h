#pragma once
#include "coverage.h"
#include "excursions.h"
#include "gaps.h"
#include "recording.h"

#include <QVector>

#include <optional>

namespace analysis {

// ΔH/R of the mean kinetic temperature, in kelvin; the common value for
// medicines and food.
constexpr double kDefaultActivationKelvin = 10000.0;

// The mean kinetic temperature of a temperature series in degrees Celsius:
//   Tk = (ΔH/R) / -ln( Σ w_i exp(-(ΔH/R) / T_i) / Σ w_i ),  T_i in kelvin,
// where w_i is the time record i stands for, in recording intervals: the step
// to the next record, or one interval for the last record and for a record
// followed by a gap (so missing records do not lend their time to the value
// before them). With equal steps every w_i is 1 and this is the textbook
// formula. None for an empty series, for a value at or below absolute zero,
// or for ΔH/R not above zero.
std::optional<double> MeanKineticTemperature(const Series& series, qint64 interval,
                                             double activationKelvin = kDefaultActivationKelvin);

// The figures of one point over a range.
struct PointStatistics {
    PointInfo point;  // with the limits used
    qsizetype records = 0;
    qint64 firstTime = 0;
    qint64 lastTime = 0;
    qint32 minimum = 0;  // tenths; with the first record holding it
    qint64 minimumTime = 0;
    qint32 maximum = 0;
    qint64 maximumTime = 0;
    double mean = 0;                           // of the records, in the point's unit
    std::optional<double> standardDeviation;   // of the records (n - 1); none for one record
    std::optional<double> meanKinetic;         // degrees Celsius; temperature points only
    QVector<Excursion> excursions;             // all of them, short ones included
    int alarms = 0;                            // excursions that lasted at least the alarm delay
    qint64 timeOutOfLimits = 0;                // of all excursions
    std::optional<Excursion> longest;
};

PointStatistics ComputeStatistics(const Series& series, qint64 interval,
                                  double activationKelvin = kDefaultActivationKelvin);

struct AnalysisOptions {
    double activationKelvin = kDefaultActivationKelvin;
    qint64 interval = 0;  // 0: the interval the records show (the coverage takes each step's own)
    TimeWindow range;     // the range asked for; {0, 0}: the first to the last record
};

// Everything the statistics table and the report show for a recording.
struct Analysis {
    qsizetype records = 0;
    qint64 firstTime = 0;
    qint64 lastTime = 0;
    qint64 interval = 0;
    double activationKelvin = kDefaultActivationKelvin;
    QVector<Gap> gaps;                  // of the records, whatever points they hold: coverage.gaps
    Coverage coverage;                  // of the range asked for, at the interval around each step
    QVector<PointStatistics> points;    // in the recording's series order
};

Analysis Analyse(const Recording& recording, const AnalysisOptions& options = {});

}  // namespace analysis
