#pragma once
#include "records/record_set.h"

namespace platform {
class Workbook;
}

namespace decoding {

// Row 1 the title, row 2 "日期" and a header for every point (two columns
// share each number: 1#温度, 1#温度, 2#温度, ...), then record n in row n + 2:
// its time stamp and a blank as text, each value as a number cell with the
// format "00.0". A record the decoding skipped leaves its row as it was.
// Returns the number of records that did not fit on the sheet.
int WriteRecordSheet(platform::Workbook& book, const records::RecordSet& set, int pointCount);

}  // namespace decoding
