#pragma once

namespace device {

// The logger measures at most 64 points: the live grid has 64 places and a
// stored record at most 64 values.
inline constexpr int kMaxPoints = 64;

// A stored record: the marker 5B 5D, six time bytes (year in the century,
// month, day, hour, minute, second, each binary-coded decimal) and one word a
// point, high byte first.
inline constexpr char kRecordMarker[] = {0x5B, 0x5D};
inline constexpr int kRecordMarkerBytes = int(sizeof kRecordMarker);
inline constexpr int kRecordTimeBytes = 6;
inline constexpr int kRecordValuesAt = kRecordMarkerBytes + kRecordTimeBytes;
inline constexpr int kValueWordBytes = 2;

// S, the bytes of one record of a logger with `pointCount` points in use.
constexpr int RecordSize(int pointCount) { return kRecordValuesAt + kValueWordBytes * pointCount; }

}  // namespace device
