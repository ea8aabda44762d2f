#pragma once
#include <QString>
#include <QVector>
#include <QtGlobal>

namespace archive {

// Ascending ids as an audit text can hold them: runs written "4..9", the rest
// one by one ("1, 4..9, 12"), and when that is longer than `limit`
// characters, its start up to an id followed by "… (N in all)".
QString IdRanges(const QVector<qint64>& ids, qsizetype limit);

}  // namespace archive
