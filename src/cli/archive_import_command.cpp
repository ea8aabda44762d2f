// archive import: the loggers of another archive brought into this one.
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"

#include "archive/import.h"

#include <QCoreApplication>
#include <QDir>

namespace cli {
namespace {

// Gives for example: station 3 of site "North". The quotes show where the site's name begins and
// ends; a logger without a site is named by its number alone.
QString LoggerName(const archive::Logger& logger)
{
    QString text = QStringLiteral("station %1").arg(logger.station);
    if (!logger.site.isEmpty())
        text += QStringLiteral(" of site \"%1\"").arg(logger.site);
    return text;
}

// The optional parts appear when there is something to tell: "100 records read, 20 new, 80 already
// there" may be the whole text.
QString Counts(const archive::ImportedLogger& l)
{
    QString text = QStringLiteral("%1 records read, %2 new, %3 already there").arg(l.read).arg(l.added).arg(l.present);
    if (l.named)
        text += QStringLiteral("; its name \"%1\" taken").arg(l.source.name);
    if (l.settings > 0)
        text += QStringLiteral("; %1 point settings taken").arg(l.settings);
    // Either count brings the part in, so a repeated import can read "0 serial events taken, 4
    // already there".
    if (l.serialEvents > 0 || l.serialsThere > 0)
        text += QStringLiteral("; %1 serial events taken, %2 already there").arg(l.serialEvents).arg(l.serialsThere);
    return text;
}

// A failed logger keeps the same keys with "imported" false; "error" is then added and is absent
// otherwise.
QJsonObject LoggerJson(const archive::ImportedLogger& l)
{
    QJsonObject o{{QStringLiteral("site"), l.source.site},
                  {QStringLiteral("station"), l.source.station},
                  {QStringLiteral("name"), l.source.name},
                  {QStringLiteral("imported"), l.ok()},
                  {QStringLiteral("read"), l.read},
                  {QStringLiteral("added"), l.added},
                  {QStringLiteral("present"), l.present},
                  {QStringLiteral("named"), l.named},
                  {QStringLiteral("settings"), l.settings},
                  {QStringLiteral("serial_events"), l.serialEvents},
                  {QStringLiteral("serial_events_there"), l.serialsThere}};
    if (!l.ok())
        o.insert(QStringLiteral("error"), l.problem.message());
    return o;
}

}  // namespace

ExitCode RunArchiveImport(Session& session, const ArchiveOptions& options)
{
    const archive::ArchiveChoice choice = ArchiveOf(session, options.archive);
    if (!choice.refused.isEmpty())
        return session.fail({ExitCode::File, choice.refused});
    // Compared before either archive is opened. The current directory goes along so that a
    // relative path can be resolved.
    if (archive::SameArchive(options.source, choice.address, QDir::currentPath()))
        return session.fail(UsageError(QStringLiteral("%1 is the archive the import goes into; an archive is not "
                                                      "imported into itself, nothing was changed")
                                           .arg(options.source)));
    // The source first: one that cannot be read leaves the target as it was.
    const archive::Opening source = archive::Archive::openSource(options.source, choice.options());
    if (!source.archive)
        return session.fail({ExitCode::File, QStringLiteral("nothing imported: %1").arg(source.problem.message())});
    // Records whose trail does not hold are not brought under this archive's.
    const archive::Answer<archive::ChainCheck> chain = source.archive->verifyChain();
    if (!chain.ok())
        return session.fail({ExitCode::File, QStringLiteral("nothing imported: %1").arg(chain.problem.message())});
    // A chain that was read but does not match ends as Tampered, while one that could not be read
    // ended above as a file error. first() needs at least one finding in the list, so a check that
    // is not intact must come with one.
    if (!chain.value.intact())
        return session.fail({ExitCode::Tampered,
                             QStringLiteral("nothing imported: the hash chain of %1 does not match, first at %2; "
                                            "logger-tool archive verify --archive %1 names it")
                                 .arg(source.archive->path(), chain.value.findings.first().text)});
    // Rows no download could make: refused before the target is opened.
    const archive::Answer<archive::SourceFaults> faults = archive::SourceCheck::run(*source.archive);
    if (!faults.ok())
        return session.fail({ExitCode::File, QStringLiteral("nothing imported: %1").arg(faults.problem.message())});
    if (!faults.value.clean())
        return session.fail({ExitCode::Tampered, QCoreApplication::translate("cli", "nothing imported: %1 holds what no download could make: %2")
                                                     .arg(source.archive->path(), faults.value.text())});
    // The first call that opens the target. The refusals above return before it, so they leave the
    // target as it was.
    archive::Opening target = archive::Archive::open(choice.address, choice.options());
    if (!target.archive)
        return session.fail({ExitCode::File, QStringLiteral("nothing imported: %1").arg(target.problem.message())});
    // The target is open at this point, so an archive set aside does not end the import and is
    // told as a warning. OpenForReading refuses in the same case, as a reader would find nothing
    // in the new one.
    if (!target.setAside.isEmpty())
        session.warn(target.problem.message());

    const archive::ImportResult result =
        archive::Import::run(*target.archive, *source.archive, chain.value, session.source);
    // This problem stands for the whole import. A logger that failed by itself carries its own
    // problem in the list and leaves the others standing.
    if (!result.problem.ok())
        return session.fail({ExitCode::File, QStringLiteral("nothing imported: %1").arg(result.problem.message())});

    QTextStream& out = session.console.out;
    QStringList failed;
    QJsonArray loggers;
    // Failed loggers go into the JSON too, but in the text form they are kept for the closing
    // message and get no line here.
    for (const archive::ImportedLogger& l : result.loggers) {
        loggers.append(LoggerJson(l));
        if (!l.ok()) {
            failed << QStringLiteral("%1: %2").arg(LoggerName(l.source), l.problem.message());
            // The failure itself is in `failed` already; this tells in addition that the audit
            // trail does not show it.
            if (!l.auditProblem.ok())
                session.warn(QStringLiteral("the failed import of %1 could not be audited: %2")
                                 .arg(LoggerName(l.source), l.auditProblem.message()));
        } else if (!session.common.json) {
            out << LoggerName(l.source) << ": " << Counts(l) << "\n";
        }
    }
    // JSON is printed even with an empty list. The text form needs a sentence of its own there, as
    // the loop has written nothing.
    if (session.common.json)
        PrintJson(out, QJsonObject{{QStringLiteral("source"), source.archive->path()},
                                   {QStringLiteral("archive"), target.archive->path()},
                                   {QStringLiteral("source_chain_head"), result.sourceChain.head},
                                   {QStringLiteral("loggers"), loggers}});
    else if (result.loggers.isEmpty())
        out << source.archive->path() << " holds no logger; nothing imported.\n";
    // Flushed before the failure is reported, so the lines of the imported loggers are out first.
    out.flush();
    if (failed.isEmpty())
        return ExitCode::Done;
    // With three loggers, three failures give File and one gives Partial. An empty list cannot get
    // here: nothing failed then, and Done was returned above.
    const ExitCode code = failed.size() == result.loggers.size() ? ExitCode::File : ExitCode::Partial;
    return session.fail({code, QStringLiteral("not imported (nothing of these was stored): %1").arg(failed.join(QStringLiteral("; ")))});
}

}  // namespace cli
