#pragma once
#include <QByteArray>
#include <QVector>
#include <QtGlobal>

namespace archive {

// A record's values as stored: each point's 16-bit word, high byte first, as
// the logger sends it. Two bytes a point, nothing else.
QByteArray PackValues(const QVector<qint16>& words);
// Unpacks up to `capacity` values into `out`; answers how many there were.
// An odd last byte is not a value.
int UnpackValues(const QByteArray& bytes, qint16* out, int capacity);

}  // namespace archive
