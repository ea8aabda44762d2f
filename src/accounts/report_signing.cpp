/*
 * Signs a report file by tying its bytes to the archive's record of writing them. SignReportFile
 * checks the signer's right, hashes the file, looks for a sign-off entry naming that digest, and
 * then hands the archive a signature row that points at this entry. The first check that fails
 * ends the call, so no signature is sent to the archive before all of them have passed. Refusals
 * go to refused, archive failures to problem.
 */
#include "report_signing.h"

#include "roles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace accounts {
QString FileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the file to its end and gives false on a read error; the empty answer then
    // keeps a partial digest from being taken for the file's.
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

archive::Answer<std::optional<archive::AuditEntry>> ExportEntryOf(const archive::Archive& archive,
                                                                  const QString& digest)
{
    archive::AuditQuery query;
    query.kinds = {archive::AuditKind::SignOff};
    const auto entries = archive.auditEntries(query);
    if (!entries.ok())
        return {std::nullopt, entries.problem};
    const QString named = QStringLiteral("sha256 %1").arg(digest);
    // The latest export of these bytes: a file written twice alike names both.
    for (auto it = entries.value.crbegin(); it != entries.value.crend(); ++it)
        if (it->detail.endsWith(named))
            return {*it, {}};
    // No value and no problem means that the search worked and found nothing. The caller refuses
    // on that, but passes a failed query on as a problem.
    return {std::nullopt, {}};
}

ReportSigned SignReportFile(archive::Archive& archive, const Account& signer, Meaning meaning, const QString& path,
                            qint64 nowMs, const QString& source)
{
    ReportSigned out;
    if (!Allows(signer.role, Action::Sign)) {
        out.refused = QCoreApplication::translate("accounts::ReportSigning", "%1 may not sign").arg(signer.name);
        return out;
    }
    const QString digest = FileSha256(path);
    if (digest.isEmpty()) {
        out.refused = QCoreApplication::translate("accounts::ReportSigning", "cannot read %1").arg(path);
        return out;
    }
    const auto exported = ExportEntryOf(archive, digest);
    if (!exported.ok()) {
        out.problem = exported.problem;
        return out;
    }
    if (!exported.value) {
        out.refused = QCoreApplication::translate("accounts::ReportSigning", "no report export in %1 recorded these bytes (sha256 %2): the file was changed after it "
                         "was written, or not written there")
                          .arg(archive.path(), digest);
        return out;
    }
    archive::SignatureRow row;
    row.atMs = nowMs;
    row.account = signer.name;
    row.fullName = signer.fullName;
    row.meaning = MeaningWord(meaning);
    row.documentKind = QStringLiteral("report");
    row.document = path;
    row.documentEntry = exported.value->id;
    row.documentDigest = digest;
    const auto kept = archive.sign(row, source);
    out.problem = kept.problem;
    if (kept.ok())
        out.signature = kept.value;
    return out;
}

}  // namespace accounts
