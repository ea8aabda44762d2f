// DoneData over any block text a reply can give, and over text no reply gives.
#include "records/done_data.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int points = data[0] % 65;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString line = records::DoneData(text, points);
    if (!line.isEmpty() && !line.contains(QStringLiteral("秒：")))
        __builtin_trap();
    return 0;
}
