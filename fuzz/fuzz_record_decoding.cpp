// The record decoding over any raw record text, point count and record limit.
#include "decoding/record_decoding.h"
#include "records/record_text.h"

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
    const decoding::Decoding d = decoding::DecodeRecords(raw, points, limit, [&](int n) {
        if (n != lastProgress + 1)
            __builtin_trap();
        lastProgress = n;
    });
    if (d.emptySource != raw.isEmpty() || d.set.records.size() > qMax(0, d.RecordTop))
        __builtin_trap();
    if (!d.emptySource && (d.RecordTimes.size() != d.RecordTop + 1 || d.RecordValues.size() != d.RecordTop + 1))
        __builtin_trap();
    int previous = 0;
    for (const records::Record& r : d.set.records) {
        if (r.number <= previous || r.number > d.RecordTop || r.words.size() > points)
            __builtin_trap();
        // A stamp of six bytes shows as "20" and six two-digit parts with their
        // units; only typed parts that are no bytes keep their text, and have no time.
        if ((r.time.isValid() && !r.typedStamp.isEmpty())
            || (r.typedStamp.isEmpty() && records::StampText(r).size() != 20))
            __builtin_trap();
        previous = int(r.number);
        (void)decoding::DecodedLine(r);
    }
    return 0;
}
