#pragma once
#include "archive/audit.h"

#include <QString>
#include <QVector>

namespace trail_view {

// Writes the entries as writers::AuditCsv gives them. The file at `path` is
// replaced only once the whole text is written: a write that fails leaves
// what was there as it was. On failure `error` says why.
bool WriteTrailCsv(const QString& path, const QVector<archive::AuditEntry>& entries, QString* error);

}  // namespace trail_view
