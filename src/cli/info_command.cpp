// info: point count, clock, record count, pointer and blocks, and the
// fifteen working parameters, each read through its core.
#include "commands.h"
#include "json_output.h"
#include "station_run.h"
#include "text_table.h"
#include "config/clock_core.h"
#include "device/parameters.h"
#include "config/parameters_core.h"
#include "panel/point_count.h"
#include "platform/clock.h"
#include "records/record_info_core.h"

namespace cli {
namespace {

QString TimeText(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The faults of one read, for the station's end and the JSON: "clock: no reply".
void Note(StationEnd& end, QJsonArray& faults, const StationEnd& part)
{
    // The array gets every fault, while `end` gathers them into one: the first is taken over
    // whole, later ones only add their text, as in "clock: no reply; record count: no reply", and
    // the first code stays. A lost port replaces `end` altogether, since portLost must reach the
    // caller; the earlier texts then remain only in the array.
    if (part.done())
        return;
    faults.append(part.fault);
    if (end.done() || part.portLost)
        end = part;
    else
        end.fault += QStringLiteral("; ") + part.fault;
}

}  // namespace

// Reads each station in turn, building the table text and the JSON object side by side, and prints
// one of the two after RunStations has returned. The point count comes first because the record
// info needs it and because it shows whether the logger answers at all. Once it is there, a later
// fault does not end the station: what was read is still shown and the code becomes Partial,
// unless the port was lost.
ExitCode RunInfo(Session& session)
{
    if (const auto refused = session.openLine())
        return session.fail(*refused);
    bus::Link& link = session.link();
    QString text;
    QJsonArray objects;
    const StationTally tally = RunStations(session, [&](quint8 station) {
        QJsonObject o{{QStringLiteral("station"), station}};
        QJsonArray faults;
        const auto points = panel::ReadPointCount(link, station);
        StationEnd end = EndOf(points, QStringLiteral("point count"));
        // The object then holds only the station and the error, and no table is added, so without
        // --json the failure is carried by the returned end alone, with the code EndOf gave it.
        if (!points.value) {
            o.insert(QStringLiteral("error"), end.fault);
            objects.append(o);
            return end;  // a silent logger is not asked fifteen times more
        }
        QList<QStringList> rows{{QCoreApplication::translate("cli", "points"), QString::number(*points.value)}};
        o.insert(QStringLiteral("points"), *points.value);
        // A value can come together with a fault. `end` holds that fault already, so it is
        // appended directly; going through Note would put its text into `end` twice.
        if (!end.done())
            faults.append(end.fault);

        const auto clock = config::ReadClock(link, station);
        // Taken right after the clock read, so that the later exchanges do not count towards the
        // drift.
        const QDateTime computer = session.clock.localNow();
        Note(end, faults, EndOf(clock, QStringLiteral("clock")));
        // Three outcomes: a valid time gives the row and the drift, a reply that is no date gives
        // "no date" and a null logger_time, and no value at all gives neither row nor key, only
        // the fault.
        if (clock.value && clock.value->time.isValid()) {
            // Positive when the logger is ahead. The computer's milliseconds are cut off first:
            // with 09:03:07.250 here and 09:03:10 on the logger the drift is 3, where the 2.75 s
            // between them would be cut to 2.
            const qint64 drift = computer.addMSecs(-computer.time().msec()).secsTo(clock.value->time);
            rows.append({QCoreApplication::translate("cli", "clock"), QCoreApplication::translate("cli", "%1 (computer %2, drift %3 s)")
                                                      .arg(TimeText(clock.value->time), TimeText(computer))
                                                      .arg(drift)});
            o.insert(QStringLiteral("logger_time"), LoggerTimeJson(clock.value->time));
            o.insert(QStringLiteral("computer_time"), ComputerTimeJson(computer));
            o.insert(QStringLiteral("drift_s"), drift);
        } else if (clock.value) {
            rows.append({QCoreApplication::translate("cli", "clock"), QCoreApplication::translate("cli", "no date")});
            o.insert(QStringLiteral("logger_time"), QJsonValue());
        }

        // With the port lost, the remaining reads are skipped and their keys are missing from the
        // object, not null.
        if (!end.portLost) {
            const auto info = records::ReadRecordInfo(link, station, *points.value);
            Note(end, faults, EndOf(info, QStringLiteral("record count")));
            if (info.value) {
                rows.append({QCoreApplication::translate("cli", "records"), QString::number(info.value->count)});
                rows.append({QCoreApplication::translate("cli", "pointer"), QString::number(info.value->pointer)});
                rows.append({QCoreApplication::translate("cli", "blocks"), QString::number(info.value->blocks)});
                o.insert(QStringLiteral("records_held"), info.value->count);
                o.insert(QStringLiteral("pointer"), info.value->pointer);
                o.insert(QStringLiteral("blocks"), info.value->blocks);
            }
        }

        QList<QStringList> parameterRows;
        QJsonArray parameters;
        if (!end.portLost) {
            const auto all = config::ReadAllParameters(link, station);
            Note(end, faults, EndOf(all, QStringLiteral("parameters")));
            for (int i = 0; i < device::kParameterCount; ++i) {
                // Parameters can be missing one by one or all together. Every one still gets its
                // row, with "-" in the table and null in the JSON, so the 0 in `v` is never shown
                // as a reading.
                const bool came = all.value && (*all.value)[i].has_value();
                const int v = came ? int((*all.value)[i].value()) : 0;
                parameterRows.append({QString::number(i), QString::number(device::ParameterRegister(i)),
                                      device::ParameterName(i), came ? QString::number(v) : QStringLiteral("-")});
                parameters.append(QJsonObject{{QStringLiteral("parameter"), i},
                                              {QStringLiteral("register"), device::ParameterRegister(i)},
                                              {QStringLiteral("name"), device::ParameterKeyName(i)},
                                              {QStringLiteral("value"), came ? QJsonValue(v) : QJsonValue()}});
            }
            o.insert(QStringLiteral("parameters"), parameters);
        }
        // Something came from the logger: what did not is done in part.
        if (!end.done() && !end.portLost)
            end.code = ExitCode::Partial;
        if (!faults.isEmpty())
            o.insert(QStringLiteral("faults"), faults);
        objects.append(o);

        text += QCoreApplication::translate("cli", "station %1\n").arg(station) + TextTable({QCoreApplication::translate("cli", "ITEM"), QCoreApplication::translate("cli", "VALUE")}, rows);
        if (!parameterRows.isEmpty())
            text += TextTable({QCoreApplication::translate("cli", "N"), QCoreApplication::translate("cli", "REGISTER"), QCoreApplication::translate("cli", "PARAMETER"),
                               QCoreApplication::translate("cli", "VALUE")},
                              parameterRows);
        return end;
    });
    if (session.common.json)
        session.printStations(objects);
    else
        session.console.out << text;
    session.console.out.flush();
    return Conclude(session, tally);
}

}  // namespace cli
