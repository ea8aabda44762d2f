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

// Two clocks, never mixed under one name. An instant of the computer's clock
// for machines, in UTC to the millisecond: "2024-05-05T07:03:07.250Z"; its
// keys end in computer_time.
QString ComputerTimeJson(const QDateTime& time);
// A reading of the logger's clock, which knows no zone: the local time as it
// reads, without one, "2024-05-05T09:03:07"; its keys end in logger_time.
QString LoggerTimeJson(const QDateTime& reading);
// A time for people, as the poll prints it: "2024-05-05 09:03:07.250".
QString TextTime(const QDateTime& time);

}  // namespace cli
