#pragma once
#include <QString>
#include <QStringList>

namespace writers {

// One field of a CSV record (RFC 4180): as it is, or in double quotes with
// its quotes doubled when it holds a comma, a quote or a line break.
QString CsvField(const QString& text);
// The fields quoted as needed, joined by commas, ended by CR LF.
QString CsvRecord(const QStringList& fields);

}  // namespace writers
