#include "spreadsheet_layout.h"

#include "platform/workbook.h"
#include "records/record_text.h"
#include "device/value_word.h"

#include <limits>

namespace decoding {

int WriteRecordSheet(platform::Workbook& book, const records::RecordSet& set, int pointCount)
{
    book.setText(1, 1, QStringLiteral("温度数据在线记录系统表"));
    book.setText(2, 1, QStringLiteral("日期"));
    book.setText(2, 2, QStringLiteral("数据(单位：℃)"));
    for (int j = 0; j < pointCount; ++j)
        book.setText(2, j + 2, QStringLiteral("%1#温度").arg(j / 2 + 1));

    int notWritten = 0;
    for (const records::Record& record : set.records) {
        const qint64 row = record.number + 2;
        if (row > std::numeric_limits<int>::max() || !book.setText(int(row), 1, records::StampText(record) + u' ')) {
            ++notWritten;
            continue;
        }
        // A double from the tenths, so 25.3 is stored as 25.3 and not as the
        // single-precision 25.2999992. The workbook holds every word by the
        // sign rule, FF FF as -0.1, as the decoding lists it.
        for (int j = 0; j < record.words.size(); ++j)
            book.setNumber(int(row), j + 2, device::StoredSignedTenths(quint16(record.words[j])) / 10.0);
    }
    return notWritten;
}

}  // namespace decoding
