/*
 * Decides what a tick or a click does from the write position and two counts; no state is kept
 * here, so the caller carries the returned position into the next call.
 */
#include "write_run.h"

namespace sensors {

RunTick PlanRunTick(int current, int pointCount, int importedCount)
{
    using Step = RunTick::Step;
    if (current >= pointCount + 1)
        return {Step::Finished, current};
    const int position = current + 1;
    // With 4 points, a tick at 4 gives Advanced with 5, and the next one Finished.
    if (position >= pointCount + 1)
        return {Step::Advanced, position};
    if (position > importedCount)
        return {Step::Exhausted, position};
    return {Step::Write, position};
}

NextStep PlanNext(int current, int pointCount, int importedCount)
{
    using Step = NextStep::Step;
    if (current > 100)
        return {Step::LastReached, current, 0};
    const int position = current + 1;
    // Tested before the empty import, so a click at the last point wraps even with nothing
    // imported.
    if (position > pointCount)
        return {Step::WrappedAround, 1, 0};
    if (importedCount <= 0)
        return {Step::NothingImported, position, 0};
    // Past the imported serials the position wraps to 1 and serial 1 is written whole.
    if (position > importedCount)
        return {Step::Write, 1, 1};
    return {Step::Write, position, position};
}

}  // namespace sensors
