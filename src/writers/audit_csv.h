#pragma once
#include "archive/audit.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace writers {

// The entries as CSV for a spreadsheet or an auditor: UTF-8 with a
// byte-order mark, RFC 4180 (a field holding a comma, a double quote, CR or
// LF is quoted, its quotes doubled; lines end in CR LF), one header line.
// A text that begins like a formula (=, +, -, @, tab, CR) gets a leading
// apostrophe, so that no spreadsheet runs it.
QByteArray AuditCsv(const QVector<archive::AuditEntry>& entries);

}  // namespace writers
