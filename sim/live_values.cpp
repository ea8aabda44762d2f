#include "logger_model.h"

#include <QtMath>

namespace sim {
namespace {

constexpr int kPointCountRegister = 161;
constexpr int kMaxPoints = 64;
constexpr int kNegativePoint = 1;  // point 2: a probe in a freezer
constexpr int kAbsentPoint = 2;    // point 3: no sensor on its place
constexpr double kPeriodMs = 10 * 60 * 1000.0;
constexpr int kEveryReadSpan = 1000;

// The measured values of the points in use, refreshed whenever the poll
// registers are read. The device keeps one register file, so with more than
// 24 points in use these values lie over its other registers (24..27, 41/42,
// 56/57); that is how the device behaves.
class LiveValues final : public Feature {
public:
    void beforeRead(LoggerModel& model, int addr, int count, qint64 nowMs) override
    {
        const int points = qMin<int>(model.reg(kPointCountRegister), kMaxPoints);
        const int first = qMax(addr, 0);
        const int last = qMin(addr + count, points);  // one past
        if (first >= last || model.liveValues == LiveValueKind::Held)
            return;
        ++reads_;
        for (int k = first; k < last; ++k)
            model.setReg(k, valueOf(model.liveValues, k, nowMs));
    }

private:
    quint16 valueOf(LiveValueKind kind, int k, qint64 nowMs) const
    {
        switch (kind) {
        case LiveValueKind::Still:
            return Measured(k, 0);
        case LiveValueKind::EveryRead:
            // The still values, a tenth further from zero at every read: no
            // value comes back within a thousand reads.
            if (k == kNegativePoint)
                return quint16(Measured(k, 0) - reads_ % kEveryReadSpan);
            return quint16((k == kAbsentPoint ? 100 : Measured(k, 0)) + reads_ % kEveryReadSpan);
        case LiveValueKind::Curve:
        case LiveValueKind::Held:
            break;
        }
        return Measured(k, nowMs);
    }

    // A slow curve a point, in tenths of a degree, as the device sends it.
    static quint16 Measured(int k, qint64 nowMs)
    {
        if (k == kAbsentPoint)
            return 0xFFFF;
        const double phase = 2 * M_PI * (double(nowMs) / kPeriodMs + k / 7.0);
        const double base = k == kNegativePoint ? -180.0 : 200.0 + 5.0 * k;
        const int tenths = qRound(base + 30.0 * qSin(phase));
        return quint16(tenths < 0 ? tenths + 65536 : tenths);
    }

    qint64 reads_ = 0;
};

}  // namespace

std::unique_ptr<Feature> MakeLiveValues() { return std::make_unique<LiveValues>(); }

}  // namespace sim
