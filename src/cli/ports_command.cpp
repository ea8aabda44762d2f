/*
 * Prints the port listing as a JSON array or a text table, from the entries ListPorts builds for
 * the program folder. A port that maps to nothing is still a row and not an error, so the command
 * ends with Done either way.
 */
#include "commands.h"
#include "json_output.h"
#include "port_choice.h"
#include "text_table.h"

namespace cli {

ExitCode RunPorts(Session& session)
{
    const QVector<PortEntry> entries = ListPorts(session.common.programFolder);
    if (session.common.json) {
        QJsonArray array;
        for (const PortEntry& e : entries)
            array.append(QJsonObject{{QStringLiteral("port"), e.name},
                                     {QStringLiteral("device"), e.device.isEmpty() ? QJsonValue() : QJsonValue(e.device)},
                                     {QStringLiteral("exists"), e.present},
                                     {QStringLiteral("linked"), e.linked}});
        PrintJson(session.console.out, array);
        return ExitCode::Done;
    }
    QList<QStringList> rows;
    // An unmapped port shows "-" here and null in JSON. "ports/COM<n>" is given as the source for
    // an address file too, not just for a link.
    for (const PortEntry& e : entries)
        rows.append({e.name, e.device.isEmpty() ? QStringLiteral("-") : e.device,
                     e.present ? QStringLiteral("yes") : QStringLiteral("no"),
                     e.linked ? QStringLiteral("ports/") + e.name : QStringLiteral("default")});
    session.console.out << TextTable({QStringLiteral("PORT"), QStringLiteral("DEVICE"), QStringLiteral("PRESENT"),
                                      QStringLiteral("MAPPED BY")},
                                     rows);
    session.console.out.flush();
    return ExitCode::Done;
}

}  // namespace cli
