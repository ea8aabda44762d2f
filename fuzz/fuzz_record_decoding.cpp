// The record decoding over any raw record text, point count and record limit.
#include "export/record_decoding.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int points = data[0] % 65;
    // The limit box: empty, a number, or no number at all.
    static const QString kLimits[] = {QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3"),
                                      QStringLiteral("2.7"), QStringLiteral("abc"), QStringLiteral("-1"),
                                      QStringLiteral("99999999999")};
    const QString& limit = kLimits[data[1] % 8];
    const QString raw = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    int lastProgress = 0;
    const exporter::Decoding d = exporter::DecodeRecords(raw, points, limit, [&](int n) {
        if (n != lastProgress + 1)
            __builtin_trap();
        lastProgress = n;
    });
    if (d.emptySource != raw.isEmpty() || d.records.size() > qMax(0, d.RecordTop))
        __builtin_trap();
    if (!d.emptySource && (d.RecordTimes.size() != d.RecordTop + 1 || d.RecordValues.size() != d.RecordTop + 1))
        __builtin_trap();
    int previous = 0;
    for (const exporter::DecodedRecord& r : d.records) {
        if (r.number <= previous || r.number > d.RecordTop || r.tenths.size() > points ||
            r.tenths.size() != r.values.size())
            __builtin_trap();
        previous = r.number;
        (void)exporter::DecodedLine(r);
    }
    return 0;
}
