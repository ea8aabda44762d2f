#pragma once
#include "entry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace traffic {

// The columns of a row, in the order the table and the CSV file show them.
enum class Column { Time, Station, Function, Request, Reply, Outcome, Duration };
inline constexpr int kColumnCount = 7;

QString ColumnTitle(Column column);
QStringList ColumnTitles();
// The titles in the language they are written in: the CSV file's keys.
QStringList ColumnKeys();

// One cell as the operator reads it:
//   time      "2024-05-05 09:03:07.125" (local time, to the millisecond)
//   station   "2"            function  "0x03"
//   request   "02 03 00 00 00 10 44 3C"; reply the same, empty when nothing came
//   outcome   "完整", "异常应答，代码 2" ...
//   duration  "37" (ms)
QString CellText(const Entry& entry, Column column);
QStringList RowTexts(const Entry& entry);
// The bytes as hex: two upper-case digits a byte, one blank between them.
QString HexText(const QByteArray& bytes);
QString OutcomeText(const Entry& entry);

// Rows as lines of tab-separated cells, for the clipboard.
QString RowsAsText(const QList<const Entry*>& entries);

}  // namespace traffic
