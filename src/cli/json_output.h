#pragma once
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace cli {

// One JSON document on a line of its own, flushed at once: a whole result,
// or one line of a stream such as the poll's.
void PrintJson(QTextStream& out, const QJsonObject& object);
void PrintJson(QTextStream& out, const QJsonArray& array);

// A time for machines: ISO 8601 to the millisecond with the UTC offset,
// "2024-05-05T09:03:07.250+02:00".
QString JsonTime(const QDateTime& time);
// A time for people, as the poll prints it: "2024-05-05 09:03:07.250".
QString TextTime(const QDateTime& time);

}  // namespace cli
