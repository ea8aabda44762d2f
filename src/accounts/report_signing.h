#pragma once
#include "account.h"
#include "meaning.h"

#include "archive/archive.h"

#include <QString>
#include <optional>

namespace accounts {

// The SHA-256 (hex) of a file's bytes; empty when it cannot be read.
QString FileSha256(const QString& path);

// The report export's entry that recorded these bytes (its detail names
// "sha256 <digest>"); none when no export in this archive wrote them.
archive::Answer<std::optional<archive::AuditEntry>> ExportEntryOf(const archive::Archive& archive,
                                                                  const QString& digest);

// A report on disk signed by `signer`, whose password was checked again by
// the caller: the file's digest must be one an export entry recorded, so a
// file changed since it was written cannot be signed. The signature names
// that entry, so archive verify ties it to the export.
struct ReportSigned {
    QString refused;           // why nothing was kept
    archive::Problem problem;  // the archive could not keep it
    std::optional<archive::SignatureRow> signature;
    bool ok() const { return refused.isEmpty() && problem.ok(); }
};
ReportSigned SignReportFile(archive::Archive& archive, const Account& signer, Meaning meaning, const QString& path,
                            qint64 nowMs, const QString& source);

}  // namespace accounts
