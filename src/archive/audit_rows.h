#pragma once
// An audit entry as its row holds it, words and numbers as stored.
#include "audit.h"

#include <QSqlQuery>
#include <optional>

namespace archive {

// The longest target, value, detail or source an entry may have.
inline constexpr int kMaxAuditText = 4000;

struct AuditRow {
    qint64 id = 0;
    qint64 atMs = 0;
    qint64 wall = 0;
    QString user;
    QString host;
    QString site;
    std::optional<qint64> logger;
    std::optional<qint64> station;
    QString kind;
    QString target;
    std::optional<QString> oldValue;
    std::optional<qint64> oldReadMs;
    QString newValue;
    QString outcome;
    QString detail;
    QString source;
    std::optional<QString> account;  // NULL while the archive has no accounts
};

// The columns of audit_entries in the order RowFromQuery reads them.
extern const char kAuditColumns[];

AuditRow RowOf(const AuditEntry& entry);
// The row from the current record of `query`, its columns from `first` on.
AuditRow RowFromQuery(const QSqlQuery& query, int first = 0);
// The entry of a row; a word this build does not know reads as Register / Unconfirmed.
AuditEntry EntryOf(const AuditRow& row);

}  // namespace archive
