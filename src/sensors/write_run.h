#pragma once

namespace sensors {

// Where the imported serials go: serial k of the import to position k, by
// hand ("下一个") or one position a tick of the paced run. The position is the
// write position as it stands (the operator may type it); the caller writes
// the serial with WriteSerialAt and paces the ticks.

// One tick of the write-all run.
struct RunTick {
    enum class Step {
        Finished,   // the position was past the points already: the run ends, the position stays
        Advanced,   // the position moved past the last point: nothing written, the next tick ends the run
        Exhausted,  // the position moved past the imported serials: the run ends
        Write,      // the position moved on: write imported serial `position` there
    };
    Step step = Step::Finished;
    int position = 0;  // the write position after the tick
};
RunTick PlanRunTick(int current, int pointCount, int importedCount);

// One click on "下一个".
struct NextStep {
    enum class Step {
        LastReached,      // past position 100: nothing moves, nothing written
        WrappedAround,    // past the last point: the position goes back to 1, nothing written
        NothingImported,  // the position moved on, but there is nothing to write
        Write,            // write imported serial `serial` at `position`
    };
    Step step = Step::LastReached;
    int position = 0;  // the write position after the click
    int serial = 0;    // the imported serial written (Write only)
};
NextStep PlanNext(int current, int pointCount, int importedCount);

}  // namespace sensors
