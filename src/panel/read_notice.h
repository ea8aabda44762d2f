#pragma once
#include "field.h"
#include "outcome_words.h"

namespace panel {

// The status line after a read: the first fault named, or, when the read
// passed, the failure of an earlier read taken away. Other sentences stay.
void ShowReadFaults(Field& notice, const QVector<bus::StepFault>& faults);

// The same for a read core's outcome. A closed or lost port and a refused
// read leave the line as it is: the port's own sentences stand there.
template <class T>
void ShowReadOutcome(Field& notice, const bus::Outcome<T>& outcome)
{
    if (!outcome.portLost && outcome.refused == bus::Refusal::None)
        ShowReadFaults(notice, outcome.faults);
}

}  // namespace panel
