#include "read_module.h"

#include "do_data.h"
#include "bus/frame.h"
#include "bus/requests.h"

namespace live {

void CountOne(panel::Field& counter) { counter.setText(QString::number(counter.text().toLongLong() + 1)); }

void ReadModule(bus::Link& link, Grid& grid, const PollCounters& counters, quint8 D1, quint8 d2, quint8 d3,
                quint8 d4, quint8 d5, bool cyclic)
{
    bus::Cycle cycle = bus::LivePoll(D1, d2, quint16(d5 << 8 | d3), d4);
    cycle.cyclic = cyclic;
    bus::CycleResult result = link.run(cycle);
    if (!result.sent)
        return;
    CountOne(counters.lblCounter);

    QByteArray& reply = result.reply;
    bus::Realign(reply, D1);
    const DecodedReply decoded = DoData(reply, d4);
    for (const ValueText& value : decoded.values) {
        grid.txtValue1(value.k).setText(value.text);
        grid.setValueColor(value.k, Qt::black);
    }
    if (decoded.counted)
        CountOne(counters.lblCicle);
}

}  // namespace live
