// comm.set and ModSet.set as anyone may have edited them.
#include "bus/settings_files.h"

#include <cstddef>
#include <cstdint>

// Gives the same bytes to both parsers and traps when a result breaks its bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bus::CommParse comm = bus::ParseCommSet(bytes);
    const bus::ModParse mod = bus::ParseModSet(bytes);
    // Holds for any input, even empty: exactly 32 entries.
    if (mod.settings.SensorKind.size() != 32)
        __builtin_trap();
    // Signed 16-bit range, so 32768 traps; judged only when the parse is well formed.
    if (comm.wellFormed && (comm.settings.PortNumber < -32768 || comm.settings.PortNumber > 32767))
        __builtin_trap();
    return 0;
}
