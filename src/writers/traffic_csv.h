#pragma once
#include "traffic/filter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace traffic {
class History;
}

namespace writers {

// The exchanges kept that the filter accepts, oldest first, as a CSV file:
// UTF-8 with a byte-order mark, a line of column titles, CRLF line ends and
// the cells as the table shows them.
QByteArray HistoryCsv(const traffic::History& history, const traffic::OutcomeFilter& filter);

}  // namespace writers
