/*
 * Works out how long to wait for a station and asks a list of stations one after another, sorting
 * the answers into finds and faults. A stop request or a lost port ends the loop early and keeps
 * what was gathered.
 */
#include "scan.h"

#include "bus/link.h"
#include "platform/clock.h"
#include "panel/point_count.h"

namespace cli {

int ScanLineTimeMs(int baud)
{
    constexpr int kBytes = 8 + 7;  // the read of one register and its reply
    constexpr int kBitsPerByte = 10;
    // Rounds up: at 9600 baud, 150000 / 9600 is 15.6, so 16 ms.
    return int((qint64(kBytes) * kBitsPerByte * 1000 + baud - 1) / baud);
}

int ScanWaitMs(int baud) { return ScanLineTimeMs(baud) + kAnswerAllowanceMs; }

ScanResult ScanStations(bus::Link& link, const QVector<int>& stations, int waitMs, const std::function<bool()>& stop,
                        const std::function<void(int done)>& progress)
{
    ScanResult result;
    // Held until the function returns.
    const auto lease = link.begin(true);
    for (const int station : stations) {
        if (stop && stop()) {
            result.stopped = true;
            break;
        }
        const qint64 startMs = link.clock().nowMs();
        const bus::Outcome<quint16> count = panel::ReadPointCount(link, quint8(station), waitMs);
        // Checked before the count, so this station is not in `asked`.
        if (count.refused == bus::Refusal::PortClosed || count.portLost) {
            result.portLost = true;
            break;
        }
        ++result.asked;
        // A silent station enters neither list; only `asked` shows it.
        if (count.value)
            result.found.append({station, int(*count.value), link.clock().nowMs() - startMs});
        else if (!count.faults.isEmpty() && count.faults.first().outcome != bus::ExchangeOutcome::NoReply)
            result.faults.append({station, count.faults.first().outcome, count.faults.first().exceptionCode});
        if (progress)
            progress(result.asked);
    }
    return result;
}

}  // namespace cli
