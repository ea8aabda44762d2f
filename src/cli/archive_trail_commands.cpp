// The archive's own commands: the hash chain check and the sensor serial
// history. No line is opened.
#include <QCoreApplication>
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"
#include "text_table.h"

#include <QDir>

namespace cli {
namespace {

// These words are the values of "what" in the JSON findings, so changing one changes the output
// scripts read. Leaving out a default case lets compilers warn when an enumerator is added without
// a word; the return after the switch covers a value outside the enumeration.
QString FindingWord(archive::ChainFinding::What what)
{
    switch (what) {
    case archive::ChainFinding::What::Content: return QStringLiteral("content");
    case archive::ChainFinding::What::Link: return QStringLiteral("link");
    case archive::ChainFinding::What::Missing: return QStringLiteral("missing");
    case archive::ChainFinding::What::Unlinked: return QStringLiteral("unlinked");
    case archive::ChainFinding::What::Records: return QStringLiteral("records");
    case archive::ChainFinding::What::Settings: return QStringLiteral("settings");
    }
    return {};
}

// What --link and --digest found: empty when the link is there and, with a
// digest given, its digest is that one; else why not.
QString LinkMismatch(const ArchiveOptions& options, const archive::ChainCheck& c)
{
    // Link 0 stands for no link asked about, so there is nothing that could mismatch.
    if (options.link == 0)
        return {};
    // An empty digest is how the check says that the asked link does not exist. It is tested
    // before the comparison, since otherwise a missing link would be reported as one with a
    // differing digest.
    if (c.askedDigest.isEmpty())
        return QStringLiteral("the chain holds no link %1").arg(options.link);
    // The comparison is exact, letter case included. Without a given digest, the link being there
    // is enough.
    if (!options.digest.isEmpty() && c.askedDigest != options.digest)
        return QStringLiteral("link %1's digest is %2, not the given %3").arg(QString::number(options.link), c.askedDigest, options.digest);
    return {};
}

}  // namespace

// Collects the chain check, the signatures and their findings first, prints all of them, and only
// then decides the exit code. The order matters: a mismatch still leaves the complete report on
// stdout, while an archive that cannot be read through fails before any output.
ExitCode RunArchiveVerify(Session& session, const ArchiveOptions& options)
{
    const archive::ArchiveChoice where = ArchiveOf(session, options.archive);
    const ReadArchive opened = OpenForReading(where, true);  // the evidence stays as it lies
    if (opened.refused)
        return session.fail(*opened.refused);
    // The asked link goes into the check because its digest comes back in the same answer, as
    // askedDigest, which LinkMismatch and both output forms use.
    const archive::Answer<archive::ChainCheck> check = opened.archive->verifyChain(options.link);
    if (!check.ok())
        return session.fail({ExitCode::File, check.problem.message()});
    const archive::ChainCheck& c = check.value;
    // Worked out once, so that the JSON, the text and the exit code cannot disagree about the
    // asked link.
    const QString linkMismatch = LinkMismatch(options, c);
    // Every electronic signature against its entry, the head it names and its document's entry.
    const auto signatures = opened.archive->signatures();
    const auto signatureFindings = opened.archive->verifySignatures();
    // Failing to read the signatures is a File error, not a sign of tampering. When both answers
    // failed, the message is the one from signatures().
    if (!signatures.ok() || !signatureFindings.ok())
        return session.fail({ExitCode::File, (signatures.ok() ? signatureFindings.problem : signatures.problem).message()});
    QTextStream& out = session.console.out;
    if (session.common.json) {
        QJsonArray findings;
        for (const archive::ChainFinding& f : c.findings)
            findings.append(QJsonObject{{QStringLiteral("what"), FindingWord(f.what)},
                                        {QStringLiteral("link"), f.seq},
                                        {QStringLiteral("kind"), archive::ChainKindWord(f.kind)},
                                        {QStringLiteral("entry"), f.entry},
                                        {QStringLiteral("text"), f.text}});
        // "intact" speaks for the chain alone. A reader of the JSON has to look at
        // "signature_findings" too, since a signature can fail to match while the chain is intact,
        // and the command then still exits with Tampered.
        QJsonObject json{{QStringLiteral("archive"), opened.archive->path()},
                         {QStringLiteral("intact"), c.intact()},
                         {QStringLiteral("links"), c.links},
                         {QStringLiteral("head"), c.head},
                         {QStringLiteral("records_before_chain"), c.recordsBeforeChain},
                         {QStringLiteral("settings_not_audited"), c.settingsNotAudited},
                         {QStringLiteral("findings"), findings},
                         {QStringLiteral("signatures"), qint64(signatures.value.size())},
                         {QStringLiteral("signature_findings"), [&] {
                              QJsonArray texts;
                              for (const archive::SignatureFinding& f : signatureFindings.value)
                                  texts.append(f.text);
                              return texts;
                          }()}};
        // The "asked_link" object exists only when a link was asked for, and "matches" only when a
        // digest was given as well. Asking for link 7 with a digest, in a chain that holds no link
        // 7, gives "digest" null and "matches" false.
        if (options.link > 0) {
            QJsonObject link{{QStringLiteral("link"), options.link},
                             {QStringLiteral("digest"), c.askedDigest.isEmpty() ? QJsonValue() : QJsonValue(c.askedDigest)}};
            if (!options.digest.isEmpty())
                link.insert(QStringLiteral("matches"), linkMismatch.isEmpty());
            json.insert(QStringLiteral("asked_link"), link);
        }
        PrintJson(out, json);
    } else {
        out << QStringLiteral("archive %1: %2 links, head %3\n")
                   .arg(QDir::toNativeSeparators(opened.archive->path()), QString::number(c.links),
                        c.head.isEmpty() ? QStringLiteral("(none)") : c.head);
        // Records from before the chain and settings from before auditing are mentioned as limits
        // of what the check covers. They are not findings and have no influence on the exit code.
        if (c.recordsBeforeChain > 0)
            out << QStringLiteral("%1 records were stored before the chain began and are not covered by it\n")
                       .arg(c.recordsBeforeChain);
        if (c.settingsNotAudited > 0)
            out << QCoreApplication::translate("cli", "%1 point settings were set before their changes were audited "
                                                      "and are not covered by the chain\n")
                       .arg(c.settingsNotAudited);
        for (const archive::ChainFinding& f : c.findings)
            out << QStringLiteral("does not match: %1\n").arg(f.text);
        if (c.intact())
            out << QStringLiteral("the chain is intact\n");
        for (const archive::SignatureFinding& f : signatureFindings.value)
            out << QStringLiteral("does not match: %1\n").arg(f.text);
        // This line stands for success only: it is left out when the archive holds no signatures,
        // and also when even one of them has a finding, as those were listed just above.
        if (!signatures.value.isEmpty() && signatureFindings.value.isEmpty())
            out << QStringLiteral("%1 electronic signatures, each as its entry holds it\n").arg(signatures.value.size());
        // A link that does not exist prints nothing here; LinkMismatch has the text for it, and
        // that reaches the user through the failure at the end.
        if (options.link > 0 && !c.askedDigest.isEmpty())
            out << QStringLiteral("link %1: %2\n").arg(options.link).arg(c.askedDigest);
        if (!options.digest.isEmpty() && linkMismatch.isEmpty())
            out << QStringLiteral("link %1 has the given digest\n").arg(options.link);
        out.flush();
    }
    // The three verdicts are tested in a fixed order, chain, signatures, asked link, and the first
    // that fails supplies the message, so a broken chain hides a link mismatch from it. first()
    // needs a list that is not empty, so this relies on intact() being false only when there are
    // findings.
    if (!c.intact())
        return session.fail({ExitCode::Tampered, QStringLiteral("the archive's chain does not match, first at %1")
                                                     .arg(c.findings.first().text)});
    if (!signatureFindings.value.isEmpty())
        return session.fail({ExitCode::Tampered, QStringLiteral("an electronic signature does not match: %1")
                                                     .arg(signatureFindings.value.first().text)});
    if (!linkMismatch.isEmpty())
        return session.fail({ExitCode::Tampered, linkMismatch});
    return ExitCode::Done;
}

// Walks the chosen stations in their given order and gathers each serial sighting twice, as a
// table row and as a JSON object. Nothing is printed until all stations are read, so an error at
// the third station leaves no partial output of the first two.
ExitCode RunArchiveSensors(Session& session, const ArchiveOptions& options)
{
    const ReadArchive opened = OpenForReading(ArchiveOf(session, options.archive), true);  // read only
    if (opened.refused)
        return session.fail(*opened.refused);
    const archive::Archive& a = *opened.archive;
    QJsonArray json;
    QList<QStringList> rows;
    for (int station : session.common.stations) {
        const archive::Answer<archive::Logger> logger = a.logger(station);
        if (!logger.ok())
            return session.fail({ExitCode::File, logger.problem.message()});
        // A logger id of 0 in a good answer means the archive does not know the station. It is
        // passed over silently, so one unknown station does not spoil a query over several.
        if (logger.value.id == 0)
            continue;  // nothing kept of this station
        // The time range goes into the query, so the archive does the filtering and the loop below
        // takes every sighting it gets.
        const auto history = a.serialHistory({logger.value.id, 0, 0, options.range.from, options.range.to});
        if (!history.ok())
            return session.fail({ExitCode::File, history.problem.message()});
        for (const archive::SerialSighting& s : history.value) {
            // Only a written serial has a confirmation to show, so only there does the table
            // append ", confirmed" or ", not confirmed". The JSON keeps the bare word in "how" and
            // gives the echo as its own "confirmed" field for every kind of sighting.
            QString how = archive::SerialHowWord(s.how);
            if (s.how == archive::SerialHow::Written)
                how += s.echoed ? QStringLiteral(", confirmed") : QStringLiteral(", not confirmed");
            rows.append({TextTime(s.at), QString::number(station), QString::number(s.channel),
                         QString::number(s.position), archive::SerialText(s.serial), how});
            json.append(QJsonObject{{QStringLiteral("computer_time"), ComputerTimeJson(s.at)},
                                    {QStringLiteral("station"), station},
                                    {QStringLiteral("channel"), s.channel},
                                    {QStringLiteral("position"), s.position},
                                    {QStringLiteral("point"), archive::PointOfPosition(s.position)},
                                    {QStringLiteral("serial"), archive::SerialText(s.serial)},
                                    {QStringLiteral("how"), archive::SerialHowWord(s.how)},
                                    {QStringLiteral("confirmed"), s.echoed},
                                    {QStringLiteral("event"), s.event}});
        }
    }
    // With no sightings JSON still prints an empty array, so a script always has something to
    // parse, while the text form prints nothing, not even the header. Both exit with Done.
    if (session.common.json) {
        PrintJson(session.console.out, json);
    } else if (!rows.isEmpty()) {
        session.console.out << TextTable({QStringLiteral("TIME"), QStringLiteral("STATION"), QStringLiteral("CHANNEL"),
                                          QStringLiteral("POSITION"), QStringLiteral("SERIAL"), QStringLiteral("HOW")},
                                         rows);
        session.console.out.flush();
    }
    return ExitCode::Done;
}

}  // namespace cli
