/*
 * Runs one poll and carries its result to the grid and the two counters.
 */
#include "read_module.h"

namespace live {

// Text that is no number reads as 0, so the count restarts at 1.
void CountOne(panel::Field& counter) { counter.setText(QString::number(counter.text().toLongLong() + 1)); }

PollOutcome ReadModule(bus::Link& link, Grid& grid, const PollCounters& counters, const PollRequest& request,
                       bool cyclic)
{
    PollOutcome outcome = Poll(link, request, cyclic);
    if (outcome.refused != bus::Refusal::None)
        return outcome;
    CountOne(counters.lblCounter);
    // Sent but not decoded: lblCounter has risen, lblCicle stays.
    if (!outcome.value)
        return outcome;
    const QVector<PointReading>& points = outcome.value->points;
    for (int k = 0; k < qMin(int(points.size()), Grid::kPoints); ++k) {
        // The box keeps its earlier value and colour.
        if (!points[k].came)
            continue;
        grid.txtValue1(k).setText(points[k].shown);
        grid.setValueColor(k, Qt::black);
    }
    CountOne(counters.lblCicle);
    return outcome;
}

}  // namespace live
