/*
 * Knows an earlier read failure by its opening words, so a good read clears that sentence only.
 */
#include "read_notice.h"

namespace panel {

void ShowReadFaults(Field& notice, const QVector<bus::StepFault>& faults)
{
    if (!faults.isEmpty())
        notice.setText(ReadFailedNotice(faults.first()));
    else if (IsReadFailedNotice(notice.text()))
        notice.setText({});
}

}  // namespace panel
