/*
 * Names the two fields in each clock-layout register; an index outside 0..3 gives "", never null.
 */
#include "registers.h"

namespace device {

const char* TimeFieldsOf(int k)
{
    static const char* const fields[kTimeRegisters] = {"minute, second", "day, hour", "weekday, month",
                                                       "century, year"};
    return k >= 0 && k < kTimeRegisters ? fields[k] : "";
}

}  // namespace device
