#pragma once
#include <QString>

namespace records {

// The line of one record read by itself: the six time bytes as received,
// joined by 年 月 日 时 分 and closed by 秒：, then each value in "00.0" and two
// blanks. RecData is a block text (" 5B 5D 15 12 ..."). A text that does not
// begin with the marker or is shorter than one whole record
// (8 + 2 x pointCount bytes) gives the empty text; a byte that is not
// hexadecimal ends the values there.
QString DoneData(const QString& RecData, int pointCount);

}  // namespace records
