#include "scan.h"

#include "bus/link.h"
#include "bus/requests.h"
#include "panel/startup.h"

namespace cli {

int ScanLineTimeMs(int baud)
{
    constexpr int kBytes = 8 + 7;  // the read of one register and its reply
    constexpr int kBitsPerByte = 10;
    return int((qint64(kBytes) * kBitsPerByte * 1000 + baud - 1) / baud);
}

int ScanWaitMs(int baud) { return ScanLineTimeMs(baud) + kAnswerAllowanceMs; }

ScanResult ScanStations(bus::Link& link, const QVector<int>& stations, int waitMs, const std::function<bool()>& stop,
                        const std::function<void(int done)>& progress)
{
    ScanResult result;
    const auto lease = link.begin(true);
    for (const int station : stations) {
        if (stop && stop()) {
            result.stopped = true;
            break;
        }
        bus::Cycle read = bus::ReadHoldingRegisters(quint8(station), panel::kPointCountRegister, 1);
        read.waitMs = waitMs;
        const bus::CycleResult cycle = link.run(read);
        if (!cycle.sent || !link.isOpen()) {
            result.portLost = true;
            break;
        }
        ++result.asked;
        const bus::Exchange& exchange = cycle.exchange;
        if (const auto points = panel::PointCountOf(exchange))
            result.found.append({station, *points, exchange.durationMs});
        else if (exchange.outcome != bus::ExchangeOutcome::NoReply)
            result.faults.append({station, exchange.outcome, exchange.exceptionCode});
        if (progress)
            progress(result.asked);
    }
    return result;
}

}  // namespace cli
