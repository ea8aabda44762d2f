#include "series.h"

#include <cmath>

namespace analysis {

bool Limits::isValid() const
{
    if (lower && !std::isfinite(*lower))
        return false;
    if (upper && !std::isfinite(*upper))
        return false;
    if (lower && upper && *lower > *upper)
        return false;
    return alarmDelayMs >= 0;
}

namespace {
// Far beyond any value a logger can send (two bytes of tenths), so the
// searches below stay in range whatever limit was entered.
constexpr double kBeyondAnyValue = 1e9;
}  // namespace

qint16 WordOfTenths(qint32 tenths) { return qint16(device::StoredWordOf(tenths).value_or(device::kNoSensorWord)); }

qint64 FirstTenthsAbove(double limit)
{
    if (std::isnan(limit) || limit >= kBeyondAnyValue)
        return qint64(kBeyondAnyValue) * 10;
    if (limit <= -kBeyondAnyValue)
        return -qint64(kBeyondAnyValue) * 10;
    qint64 t = qint64(std::floor(limit * 10.0));
    while (t / 10.0 > limit)
        --t;
    while (!(t / 10.0 > limit))
        ++t;
    return t;
}

qint64 LastTenthsBelow(double limit)
{
    if (limit >= kBeyondAnyValue)
        return qint64(kBeyondAnyValue) * 10;
    if (std::isnan(limit) || limit <= -kBeyondAnyValue)
        return -qint64(kBeyondAnyValue) * 10;
    qint64 t = qint64(std::ceil(limit * 10.0));
    while (t / 10.0 < limit)
        ++t;
    while (!(t / 10.0 < limit))
        --t;
    return t;
}

}  // namespace analysis
