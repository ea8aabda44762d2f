/*
 * Finds records in raw bytes by their two-byte marker and decodes each into stamp, time and value
 * words. MarkerAt gives the borders, RecordOf decodes what lies between them, and BlockAt tells
 * from the block start offsets where a record begins and ends. A record that is cut off is kept
 * with fewer words as long as it has the least size.
 */
#include "record_data.h"

#include "device/geometry.h"

#include <algorithm>

namespace records {
namespace {

constexpr const char (&kMarker)[device::kRecordMarkerBytes] = device::kRecordMarker;
constexpr int kStampBytes = device::kRecordTimeBytes;
constexpr int kLeastRecordBytes = 9;  // the nine parts a record text needs at least

// The next marker at or after `from`; -1 when none. A marker needs a byte
// after it, as "5B 5D " in the text needs the blank before a next byte.
qsizetype MarkerAt(const QByteArray& data, qsizetype from)
{
    for (qsizetype i = from; i + 2 < data.size(); ++i)
        if (data[i] == kMarker[0] && data[i + 1] == kMarker[1])
            return i;
    return -1;
}

// Copies the stamp bytes without looking at size, so the caller must make sure they are there; the
// kLeastRecordBytes test in FindRecordsInData does that.
Record RecordOf(const char* bytes, qsizetype size, int pointCount)
{
    Record out;
    for (int i = 0; i < kStampBytes; ++i)
        out.stamp[i] = quint8(bytes[i]);
    out.time = StampTime(out.stamp);
    for (int j = 0; j < pointCount; ++j) {
        const qsizetype hi = kStampBytes + device::kValueWordBytes * j;
        if (hi + 1 >= size)
            break;  // no whole pair left
        // The high byte comes first. Going through quint8 prevents sign extension of a char, and
        // the final cast makes FF F6 into -10.
        out.words.append(qint16(quint16(quint8(bytes[hi]) << 8 | quint8(bytes[hi + 1]))));
    }
    return out;
}

int BlockAt(const QVector<qsizetype>& blockStarts, qsizetype position)
{
    if (blockStarts.isEmpty())
        return -1;
    // Finds the first start beyond position; the block before it holds the byte. Starts 0, 200,
    // 400 and position 200 give block 1. The starts must be in ascending order, and a position
    // before the first one gives block 0.
    const auto after = std::upper_bound(blockStarts.begin(), blockStarts.end(), position);
    return int(std::max<qsizetype>(0, after - blockStarts.begin() - 1));
}

}  // namespace

FoundRecords FindRecordsInData(const QByteArray& data, quint8 station, int pointCount,
                               const QVector<qsizetype>& blockStarts)
{
    FoundRecords found;
    found.set.station = station;
    found.set.pointCount = pointCount;
    if (data.isEmpty())
        return found;
    found.top = 0;
    qsizetype marker = MarkerAt(data, 0);
    while (marker >= 0) {
        const qsizetype begin = marker + 2;
        const qsizetype next = MarkerAt(data, begin);
        const qsizetype size = (next < 0 ? data.size() : next) - begin;
        // Counted before the size test, so a record too short to decode still uses up a number: if
        // the second of three is short, the ones kept are 1 and 3.
        ++found.top;
        if (size >= kLeastRecordBytes) {
            Record record = RecordOf(data.constData() + begin, size, pointCount);
            record.number = found.top;
            record.block = BlockAt(blockStarts, marker);
            // Leftover bytes do not count towards endBlock: 9 bytes with pointCount 4 hold the six
            // stamp bytes and one whole word, so taken is 8 and the last byte is begin + 7.
            const qsizetype taken = kStampBytes + device::kValueWordBytes * qsizetype(record.words.size());
            record.endBlock = BlockAt(blockStarts, begin + std::min(size, taken) - 1);
            found.set.records.append(std::move(record));
        }
        marker = next;
    }
    return found;
}

}  // namespace records
