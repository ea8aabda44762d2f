/*
 * Turns the hex text of one record into a display line: the text is split at blanks, marker and
 * length are checked, the time parts are copied as they stand and the byte pairs become values.
 */
#include "done_data.h"

#include "device/geometry.h"
#include "device/value_word.h"

#include <QStringList>

namespace records {

QString DoneData(const QString& RecData, int pointCount)
{
    if (RecData.isEmpty())
        return {};
    // The text begins with a blank, so parts[0] is empty and parts[n] is byte n; last is then the
    // number of bytes.
    const QStringList parts = RecData.split(QLatin1Char(' '));
    const int last = int(parts.size()) - 1;
    if (parts.size() < 3 || parts[1] != QLatin1String("5B") || parts[2] != QLatin1String("5D"))
        return {};
    if (last < device::RecordSize(pointCount))  // parts 1..S hold the record's bytes
        return {};
    QString line = parts[3] + u'年' + parts[4] + u'月' + parts[5] + u'日' + parts[6] + u'时' + parts[7]
                   + u'分' + parts[8] + QStringLiteral("秒：");
    // With pointCount 2, i takes 9 and 11 and the highest part read is 12, which is 8 + 2 x 2, the
    // length checked above.
    for (int i = 9; i <= 2 * pointCount + 7; i += 2) {
        bool hiOk = false, loOk = false;
        const uint hi = parts[i].toUInt(&hiOk, 16);
        const uint lo = parts[i + 1].toUInt(&loOk, 16);
        if (!hiOk || !loOk)
            break;
        line += device::FormatTenths(device::StoredSignedTenths(hi, lo)) + QStringLiteral("  ");
    }
    return line;
}

}  // namespace records
