#include "serial_types.h"

#include <algorithm>

namespace sensors {

bool IsEmptySerial(const SerialBytes& serial)
{
    return std::all_of(serial.begin(), serial.end(), [](quint8 b) { return b == 0xFF; });
}

bool IsRecognisedFamily(quint8 family) { return family == 0x28 || family == 0x26; }

const TableEntry* SerialTable::at(int position) const
{
    for (const TableEntry& entry : entries)
        if (entry.position == position)
            return &entry;
    return nullptr;
}

}  // namespace sensors
