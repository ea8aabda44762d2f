#pragma once
#include "bus/outcome.h"

#include <QString>
#include <functional>

namespace cli {

// "no reply", "CRC error", "exception 2"; with several faults each one with
// its step named by `stepName` ("block 3: CRC error, block 7: no reply").
QString FaultsText(const QVector<bus::StepFault>& faults, const std::function<QString(int step)>& stepName = {});

}  // namespace cli
