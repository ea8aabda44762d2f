/*
 * Runs a scan of the chosen stations and reports it in two places: the finds go to standard output
 * as a table or JSON, the faults and the verdict to stderr. The scan's result is printed before
 * the exit code is chosen, so a scan that was cut short still shows the stations it found. The
 * session supplies the line, the stop request and the progress display that the scan loop calls
 * back into.
 */
#include "commands.h"
#include "json_output.h"
#include "device/outcome_words.h"
#include "scan.h"
#include "station_list.h"
#include "text_table.h"

namespace cli {
namespace {

// With no finds nothing is printed, not even the column heads, so a script reading the output gets
// no stray line.
void PrintText(Session& session, const ScanResult& result)
{
    QList<QStringList> rows;
    for (const ScanFind& f : result.found)
        rows.append({QString::number(f.station), QString::number(f.points), QString::number(f.replyMs)});
    if (!rows.isEmpty())
        session.console.out << TextTable({QStringLiteral("STATION"), QStringLiteral("POINTS"), QStringLiteral("REPLY MS")},
                                         rows);
    session.console.out.flush();
}

void PrintJsonResult(Session& session, const ScanResult& result, const ScanOptions& options)
{
    QJsonArray found;
    for (const ScanFind& f : result.found)
        found.append(QJsonObject{{QStringLiteral("station"), f.station},
                                 {QStringLiteral("points"), f.points},
                                 {QStringLiteral("reply_ms"), qint64(f.replyMs)}});
    QJsonArray faults;
    for (const ScanFault& f : result.faults) {
        QJsonObject fault{{QStringLiteral("station"), f.station},
                          {QStringLiteral("outcome"), device::OutcomeKey(f.outcome)},
                          {QStringLiteral("text"), device::OutcomeText(f.outcome, f.exceptionCode)}};
        // Other outcomes carry no exception code, and the field's default of -1 would look like
        // one, so the key is left out for them.
        if (f.outcome == bus::ExchangeOutcome::Exception)
            fault.insert(QStringLiteral("exception_code"), f.exceptionCode);
        faults.append(fault);
    }
    // `asked` can be below `of` when the scan ended early; `complete` tells the two cases apart
    // without comparing the numbers.
    PrintJson(session.console.out, QJsonObject{{QStringLiteral("stations"), found},
                                               {QStringLiteral("faults"), faults},
                                               {QStringLiteral("asked"), result.asked},
                                               {QStringLiteral("of"), int(options.stations.size())},
                                               {QStringLiteral("wait_ms"), options.waitMs},
                                               {QStringLiteral("complete"), !result.stopped && !result.portLost}});
}

}  // namespace

ExitCode RunScan(Session& session, const ScanOptions& options)
{
    if (const auto refused = session.openLine())
        return session.fail(*refused);
    const int total = int(options.stations.size());
    session.progress.start(QStringLiteral("scan"), total, QStringLiteral("stations"));
    const ScanResult result = ScanStations(
        session.link(), options.stations, options.waitMs, [&] { return session.stop.requested(); },
        [&](int done) { session.progress.update(done); });
    // Ends the bar's line on a terminal before the results are printed, so they do not start on
    // it.
    session.progress.finish();

    if (session.common.json)
        PrintJsonResult(session, result, options);
    else
        PrintText(session, result);

    QTextStream& err = session.console.err;
    for (const ScanFault& f : result.faults)
        err << QStringLiteral("logger-tool: station %1: %2\n").arg(f.station).arg(device::OutcomeText(f.outcome, f.exceptionCode));
    const QString searched = StationListText(options.stations);
    err.flush();
    // An early end is judged before the results, since an empty or faulty list says little about
    // stations never asked. If the port is lost after 5 of 40 stations, the exit is Line even when
    // 3 of them answered.
    if (result.portLost)
        return session.fail({ExitCode::Line, QStringLiteral("%1 went away after %2 of %3 stations")
                                                 .arg(session.common.port.label())
                                                 .arg(result.asked)
                                                 .arg(total)});
    if (result.stopped)
        return session.fail({ExitCode::Partial,
                             QStringLiteral("stopped after %1 of %2 stations; %3 answered")
                                 .arg(result.asked)
                                 .arg(total)
                                 .arg(result.found.size())});
    // Reached only when the scan ran to its end, so both lists being empty means that silence was
    // the only outcome.
    if (result.found.isEmpty() && result.faults.isEmpty())
        return session.fail({ExitCode::Line, QStringLiteral("no logger answered on %1 at %2 baud (stations %3)")
                                                 .arg(session.common.port.label())
                                                 .arg(session.common.baud)
                                                 .arg(searched)});
    // Any fault makes the run Partial, even beside good finds: 38 loggers and 2 garbled replies
    // out of 40 still do not give Done.
    if (!result.faults.isEmpty())
        return session.fail({ExitCode::Partial, QStringLiteral("%1 of %2 stations gave a reply that fails the reply rule")
                                                    .arg(result.faults.size())
                                                    .arg(total)});
    return ExitCode::Done;
}

}  // namespace cli
