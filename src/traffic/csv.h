#pragma once
#include "filter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace traffic {

class History;

// One field of a CSV record (RFC 4180): as it is, or in double quotes with
// its quotes doubled when it holds a comma, a quote or a line break.
QString CsvField(const QString& text);
QString CsvRecord(const QStringList& fields);

// The exchanges kept that the filter accepts, oldest first, as a CSV file:
// UTF-8 with a byte-order mark, a line of column titles, CRLF line ends and
// the cells as the table shows them.
QByteArray HistoryCsv(const History& history, const OutcomeFilter& filter);

}  // namespace traffic
