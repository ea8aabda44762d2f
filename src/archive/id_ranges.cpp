/*
 * Writes ascending ids as runs and single numbers, cutting an overlong text at a comma.
 */
#include "id_ranges.h"

#include <QStringList>

namespace archive {

QString IdRanges(const QVector<qint64>& ids, qsizetype limit)
{
    QStringList runs;
    for (qsizetype i = 0; i < ids.size();) {
        qsizetype last = i;
        // For ids 4, 5, 6, 9 the first run ends at index 2 and gives "4..6"; the next starts at
        // index 3.
        while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1)
            ++last;
        runs << (last == i ? QString::number(ids[i]) : QStringLiteral("%1..%2").arg(ids[i]).arg(ids[last]));
        i = last + 1;
    }
    QString text = runs.join(QStringLiteral(", "));
    if (text.size() <= limit)
        return text;
    const QString tail = QStringLiteral(", … (%1 in all)").arg(ids.size());
    text.truncate(qMax<qsizetype>(0, limit - tail.size()));
    text.truncate(qMax<qsizetype>(0, text.lastIndexOf(u',')));  // whole ids only
    return text + tail;
}

}  // namespace archive
