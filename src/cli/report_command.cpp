// report --from T --to T --pdf FILE [--prepared-by NAME] [--reviewed-by NAME]:
// the analysis page's PDF report of each station's records in the range, with
// the archive's trail of the range and the sign-off names, audited once the
// file is written. No line.
#include "accounts/report_signing.h"
#include "archive_recording.h"
#include "archive/address.h"
#include "commands.h"
#include "json_output.h"
#include "option_values.h"
#include "standard_output.h"
#include "station_run.h"
#include "platform/clock.h"
#include "writers/calibration_input.h"
#include "writers/pdf_report.h"
#include "writers/report_input.h"
#include "writers/report_trail_input.h"
#include "accounts/meaning.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace cli {
namespace {

// The SHA-256 of a file's bytes in hex; empty when it cannot be read.
QString FileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // False here means a read failed partway, so the hash of only part of a file is never
    // returned. A digest that was made is 64 hex characters, even for an empty file, which is why
    // the callers may take an empty string as failure.
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

}  // namespace

// Settles what concerns the whole run first (outputs, archive, login, password), then lets
// RunStations call reportOf for each station and turns the tally into the exit code. A fault
// before the stations ends the run; a fault inside reportOf ends that station's report and is
// handed back as its StationEnd.
ExitCode RunReport(Session& session, const ArchiveOptions& options)
{
    // Taken once, so the output check, the expanded file names and the time given to each report
    // all start from the same moment, however long the stations take.
    const QDateTime started = session.clock.localNow();
    const archive::ArchiveChoice choice = ArchiveOf(session, options.archive);
    if (const auto refused = RefuseKeptOutputs(session, choice, {options.file}, started))
        return session.fail(*refused);
    const ReadArchive opened = OpenForReading(choice);
    // Tested ahead of the general refusal so that this case gets its own answer: a report adds an
    // audit entry, so an archive that can only be read is not enough even though the report itself
    // just reads records.
    if (opened.problem.kind == archive::Problem::Kind::ReadOnly) {
        const bool server = archive::IsServerAddress(opened.problem.path);
        return session.fail({ExitCode::File,
                             QCoreApplication::translate("cli", "report: each report written is recorded in the audit trail of %1, and %2; "
                                            "run it as %3 (archive export, stats, sensors and verify only read). "
                                            "Nothing was written")
                                 .arg(opened.problem.path,
                                      server ? QCoreApplication::translate("cli", "this role may only read it")
                                             : QCoreApplication::translate("cli", "it or its folder may only be read"),
                                      server ? QCoreApplication::translate("cli", "a role that may also write there")
                                             : QCoreApplication::translate("cli", "a user who may write it"))});
    }
    if (opened.refused)
        return session.fail(*opened.refused);
    // The report's entry needs a login once there are accounts; a signature
    // needs a reviewer's and the password entered again.
    const bool signing = !options.meaning.isEmpty();
    if (const auto refused = session.logIn(*opened.archive, signing ? accounts::Action::Sign : accounts::Action::Read))
        return session.fail(*refused);
    // A login can pass without an account when the archive has none. Signing stops here, and the
    // lines below that dereference session.account() when signing rely on it.
    if (signing && !session.account())
        return session.fail({ExitCode::Usage, QStringLiteral("--sign: the archive %1 has no accounts to sign with")
                                                  .arg(opened.archive->path())});
    // Asked once, before the first station, so one entry of the password covers the signatures of
    // all stations in this run.
    if (signing)
        if (const auto refused = session.confirmPassword(*opened.archive))
            return session.fail(*refused);
    const QVector<int> kinds = SensorKinds(session.common.programFolder);
    QJsonArray objects;
    QStringList written;
    // The order of steps matters: gather the input, write the file, read back its digest, audit,
    // sign, and only then list the path. Each step uses what the one before it left, and each
    // return on the way names the fault for this station.
    const auto reportOf = [&](quint8 station) {
        const auto logger = opened.archive->logger(station);
        if (!logger.ok())
            return StationEnd{ExitCode::File, logger.problem.message()};
        // The lookup itself worked but found nothing, which id 0 marks. That is a wrong station on
        // the command line, hence Usage and not File.
        if (logger.value.id == 0)
            return StationEnd{ExitCode::Usage, QStringLiteral("the archive %1 holds no logger at station %2")
                                                   .arg(opened.archive->path(), QString::number(station))};
        // The clock is read again for each station here, while the file name and the report's own
        // time keep `started`.
        const auto range =
            StationRange(*opened.archive, logger.value, options.range, options.lastSeconds, session.clock.localNow());
        if (!range.ok())
            return StationEnd{ExitCode::File, range.problem.message()};
        const auto recording = LoadRecording(*opened.archive, logger.value, range.value, kinds);
        if (!recording.ok())
            return StationEnd{ExitCode::File, recording.problem.message()};
        const QString path = ExpandFileName(options.file, station, started);
        // `name` is for people and for the audit entry; `path` stays the one used for file
        // operations, the signature row and the JSON object.
        const QString name = IsStandardOutput(path) ? kStandardOutputName : path;
        writers::ReportInput input = writers::PrepareReport(recording.value, WindowOf(range.value),
                                                          analysis::TemperatureScale::Celsius, started);
        if (const archive::Problem p = writers::AddTrail(input, *opened.archive, logger.value.id); !p.ok())
            return StationEnd{ExitCode::File, p.message()};
        if (const archive::Problem p = writers::AddCalibrations(input, *opened.archive); !p.ok())
            return StationEnd{ExitCode::File, p.message()};
        // Has to follow AddCalibrations, since it works on the same input once the calibrations
        // have been added.
        if (options.corrected)
            writers::UseCorrectedValues(input, {});
        input.signOff = writers::ReportSignOff(options.preparedBy, options.reviewedBy, started);
        // Without the option the threshold already in the input stays; a value of 0 that was given
        // still replaces it.
        if (options.minCoverage)
            input.coverageThreshold = *options.minCoverage;
        // One reading serves both the signature shown in the PDF and the row stored in the
        // archive, so the two carry the same time to the millisecond.
        const QDateTime signedAt = session.clock.localNow();
        // Refused before the write, so no bytes have gone out yet. The digest to be signed comes
        // from reading the file back, which standard output does not offer.
        if (signing && IsStandardOutput(path))
            return StationEnd{ExitCode::Usage, QStringLiteral("--sign: a signed report goes into a file, whose bytes "
                                                              "the signature covers, not to standard output")};
        // Must be filled in before the PDF is written: the digest is taken over the finished
        // bytes, and these include the printed signature. Adding it later would change the file
        // and the digest would no longer match.
        if (signing)
            input.signOff.electronic = {{session.account()->fullName, session.account()->name,
                                         QDateTime::fromMSecsSinceEpoch(signedAt.toMSecsSinceEpoch()),
                                         accounts::MeaningTextOfWord(options.meaning)}};
        // The PDF goes to the `file` passed to the callback, not directly to `path`. An empty
        // string from the callback means success; otherwise the text becomes the station's fault,
        // with `name` in it so that standard output is named readably.
        const QString error = WriteOutputFile(path, SinkOf(session.console), [&](const QString& file) {
            QString why;
            if (!writers::WritePdfReport(file, input, &why))
                return QStringLiteral("cannot write %1: %2").arg(name, why);
            return QString();
        });
        if (!error.isEmpty())
            return StationEnd{ExitCode::File, error};
        // Computed from the file as it now stands on disk, not from the input. Without signing, an
        // empty digest is accepted and passed on to the audit; with signing it ends the station,
        // because there would be nothing for the signature to cover.
        const QString digest = IsStandardOutput(path) ? QString() : FileDigest(path);
        if (signing && digest.isEmpty()) {
            QFile::remove(path);
            return StationEnd{ExitCode::File, QStringLiteral("cannot read %1 back to sign it; it was removed").arg(path)};
        }
        // Comes before the signature because the signature row refers to this entry by its id.
        const auto audited = writers::AuditSignOff(*opened.archive, input, name, digest);
        if (!audited.ok()) {
            if (signing) {  // a file that shows a signature the archive does not hold is not left behind
                QFile::remove(path);
                return StationEnd{ExitCode::File, QStringLiteral("the report could not be audited, so it is not "
                                                                 "signed and was removed: %1")
                                                      .arg(audited.problem.message())};
            }
            // An unsigned report stays on disk and is still listed for the user, although the
            // station ends with a File fault. Only signed files are removed when the audit fails.
            if (!IsStandardOutput(path))
                written << path;
            return StationEnd{ExitCode::File,
                              QStringLiteral("wrote %1, but its sign-off could not be audited: %2")
                                  .arg(name, audited.problem.message())};
        }
        if (signing) {
            // Ties the signature to the bytes through the digest and to the audit entry through
            // its id. RunReportVerify later searches by that digest, so it has to be the one read
            // back from the finished file.
            archive::SignatureRow row;
            row.atMs = signedAt.toMSecsSinceEpoch();
            row.account = session.account()->name;
            row.fullName = session.account()->fullName;
            row.meaning = options.meaning;
            row.documentKind = QStringLiteral("report");
            row.document = path;
            row.documentEntry = audited.value.id;
            row.documentDigest = digest;
            // The file already shows the signature on its pages, so it must not remain when the
            // archive has no row to match it.
            if (const auto signature = opened.archive->sign(row, session.source); !signature.ok()) {
                QFile::remove(path);
                return StationEnd{ExitCode::File, QStringLiteral("the signature could not be stored, so the report "
                                                                 "was removed: %1")
                                                      .arg(signature.problem.message())};
            }
        }
        // Reached only after the audit and, if asked for, the signature have succeeded. A report
        // sent to standard output is left out, because the list of paths is printed to that same
        // output and would end up behind the PDF's bytes.
        if (!IsStandardOutput(path))
            written << path;
        const analysis::Coverage& coverage = input.analysis.coverage;
        // Added before the check for an empty range, so a report without records still has its
        // full object with coverage and file. The caller below notices that the list grew and adds
        // no second object for the station.
        objects.append(QJsonObject{{QStringLiteral("station"), station},
                                   {QStringLiteral("records"), qint64(recording.value.records())},
                                   {QStringLiteral("coverage"), coverage.share},
                                   {QStringLiteral("file"), path}});
        // A report of nothing is written, so the job leaves a document, but it
        // is not a report of a clean period.
        if (coverage.noRecords())
            return StationEnd{ExitCode::Partial, QStringLiteral("%1: no records in this range").arg(name)};
        return StationEnd{};
    };
    // Makes sure a station that failed early still appears in the JSON. With two stations where
    // the first succeeds and the second has no logger, the list grows from 0 to 1, then stays at
    // 1, so an error object is appended for the second. An empty range grows the list itself and
    // gets none.
    const StationTally tally = RunStations(session, [&](quint8 station) {
        const qsizetype told = objects.size();
        const StationEnd end = reportOf(station);
        if (!end.done() && objects.size() == told)
            objects.append(QJsonObject{{QStringLiteral("station"), station}, {QStringLiteral("error"), end.fault}});
        return end;
    });
    if (session.common.json)
        session.printStations(objects);
    else
        for (const QString& path : written)
            session.console.out << path << '\n';
    session.console.out.flush();
    return Conclude(session, tally);
}

// Looks the file up by the digest of its bytes, not by its name, so a renamed or moved copy is
// still found. The signers are printed first; after that the first check that does not hold
// decides the message and the exit code.
ExitCode RunReportVerify(Session& session, const ArchiveOptions& options)
{
    const QString digest = FileDigest(options.source);
    if (digest.isEmpty())
        return session.fail({ExitCode::File, QStringLiteral("cannot read %1").arg(options.source)});
    const ReadArchive opened = OpenForReading(ArchiveOf(session, options.archive), true);
    if (opened.refused)
        return session.fail(*opened.refused);
    // The first two calls concern only this digest, while verifyChain covers the archive's chain
    // as a whole. A mismatch there therefore fails the file even when its own signatures give no
    // findings.
    const auto signatures = opened.archive->signatures(digest);
    const auto findings = opened.archive->verifySignatures(digest);
    const auto chain = opened.archive->verifyChain();
    // All three answers must have been read before any is judged; if several failed, the first in
    // this order is reported. This is a File fault, kept apart from Tampered, which is for answers
    // that were read and do not match.
    if (!signatures.ok() || !findings.ok() || !chain.ok())
        return session.fail({ExitCode::File, (!signatures.ok() ? signatures.problem
                                              : !findings.ok() ? findings.problem
                                                               : chain.problem)
                                                 .message()});
    QTextStream& out = session.console.out;
    QJsonArray signers;
    for (const archive::SignatureRow& s : signatures.value) {
        // Shown in the local time zone of the machine that runs the check, so the same signature
        // can read differently elsewhere.
        const QString at = QDateTime::fromMSecsSinceEpoch(s.atMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        signers.append(QJsonObject{{QStringLiteral("full_name"), s.fullName},
                                   {QStringLiteral("account"), s.account},
                                   {QStringLiteral("time"), at},
                                   {QStringLiteral("meaning"), s.meaning}});
        if (!session.common.json)
            out << QStringLiteral("signed by %1 (%2) at %3: %4\n")
                       .arg(s.fullName, s.account, at, accounts::MeaningTextOfWord(s.meaning));
    }
    // `intact` joins the same three conditions that the exits below test one by one. A file with
    // no signature gives false even when there are no findings and the chain matches, in step with
    // the Tampered exit.
    if (session.common.json)
        PrintJson(out, QJsonObject{{QStringLiteral("file"), options.source},
                                   {QStringLiteral("sha256"), digest},
                                   {QStringLiteral("signatures"), signers},
                                   {QStringLiteral("intact"), !signatures.value.isEmpty() && findings.value.isEmpty() &&
                                                                  chain.value.intact()}});
    // Flushed before the verdict, so the signers are on standard output even when the run then
    // fails.
    out.flush();
    if (signatures.value.isEmpty())
        return session.fail({ExitCode::Tampered, QStringLiteral("%1: no signature in %2 names these bytes (sha256 %3): "
                                                                "changed after it was signed, or never signed there")
                                                     .arg(options.source, opened.archive->path(), digest)});
    if (!findings.value.isEmpty())
        return session.fail({ExitCode::Tampered, findings.value.first().text});
    if (!chain.value.intact())
        return session.fail({ExitCode::Tampered, QStringLiteral("the archive's chain does not match, first at %1")
                                                     .arg(chain.value.findings.first().text)});
    return ExitCode::Done;
}

// Signs a report file that was exported earlier, where RunReport signs while it writes. The bytes
// must match an export entry in the archive, and the file itself is left in place whatever the
// outcome here.
ExitCode RunReportSign(Session& session, const ArchiveOptions& options)
{
    // Only tests that the file can be read, so a wrong path is told before the archive is opened
    // or a login is asked for.
    if (FileDigest(options.source).isEmpty())
        return session.fail({ExitCode::File, QStringLiteral("cannot read %1").arg(options.source)});
    const ReadArchive opened = OpenForReading(ArchiveOf(session, options.archive));
    if (opened.refused)
        return session.fail(*opened.refused);
    if (const auto refused = session.logIn(*opened.archive, accounts::Action::Sign))
        return session.fail(*refused);
    if (!session.account())
        return session.fail({ExitCode::Usage, QCoreApplication::translate("cli::ReportSign",
                                                                          "report sign: the archive %1 has no accounts "
                                                                          "to sign with")
                                                  .arg(opened.archive->path())});
    // Before the password: a file no export recorded is refused without asking for it.
    const auto exported = accounts::ExportEntryOf(*opened.archive, FileDigest(options.source));
    // A failed lookup is a File fault; a lookup that worked but found no entry is Tampered,
    // handled next.
    if (!exported.ok())
        return session.fail({ExitCode::File, exported.problem.message()});
    if (!exported.value)
        return session.fail({ExitCode::Tampered,
                             QCoreApplication::translate("cli::ReportSign",
                                                         "%1: no report export in %2 recorded these bytes: the file was "
                                                         "changed after it was written, or not written there")
                                 .arg(options.source, opened.archive->path())});
    if (const auto refused = session.confirmPassword(*opened.archive))
        return session.fail(*refused);
    // The dereference relies on options.meaning being a word that MeaningOfWord knows by the time
    // this runs.
    const accounts::ReportSigned done =
        accounts::SignReportFile(*opened.archive, *session.account(), *accounts::MeaningOfWord(options.meaning),
                                 options.source, session.clock.localNow().toMSecsSinceEpoch(), session.source);
    if (!done.refused.isEmpty())
        return session.fail({ExitCode::Tampered, done.refused});  // the file changed since it was looked at
    if (!done.problem.ok())
        return session.fail({ExitCode::File, done.problem.message()});
    // The signature is read only after both `refused` and `problem` have been ruled out. What is
    // printed comes from this row, including the digest, so the output tells what was signed and
    // not what was read at the start.
    const archive::SignatureRow& s = *done.signature;
    const QString at = QDateTime::fromMSecsSinceEpoch(s.atMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (session.common.json)
        PrintJson(session.console.out, QJsonObject{{QStringLiteral("file"), options.source},
                                                   {QStringLiteral("sha256"), s.documentDigest},
                                                   {QStringLiteral("signature"), s.id},
                                                   {QStringLiteral("full_name"), s.fullName},
                                                   {QStringLiteral("account"), s.account},
                                                   {QStringLiteral("time"), at},
                                                   {QStringLiteral("meaning"), s.meaning}});
    else
        session.console.out << QCoreApplication::translate("cli::ReportSign", "%1 signed by %2 (%3) at %4: %5\n")
                                   .arg(options.source, s.fullName, s.account, at,
                                        accounts::MeaningTextOfWord(s.meaning));
    session.console.out.flush();
    return ExitCode::Done;
}

}  // namespace cli
