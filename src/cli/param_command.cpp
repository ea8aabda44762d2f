// param get N / param set N VALUE: one working parameter through the
// configuration cores, as page 3 reads and writes it; a set is read back.
#include "commands.h"
#include "json_output.h"
#include "station_run.h"
#include "text_table.h"
#include "device/parameters.h"
#include "config/parameters_core.h"

namespace cli {
namespace {

// The keys a script sees under "write". They tell how the write itself went, not whether the
// logger holds the value; that is the "set" key.
QString VerdictKey(bus::WriteVerdict verdict)
{
    switch (verdict) {
    case bus::WriteVerdict::Confirmed: return QStringLiteral("confirmed");
    case bus::WriteVerdict::NoReply: return QStringLiteral("no-reply");
    case bus::WriteVerdict::Refused: return QStringLiteral("refused");
    case bus::WriteVerdict::Unconfirmed: return QStringLiteral("unconfirmed");
    case bus::WriteVerdict::NotSent: return QStringLiteral("not-sent");
    }
    return {};
}

// A write and its read-back: done when the logger holds the value; the
// logger's echo alone does not make it so, nor does its absence undo it.
StationEnd EndOfSet(const bus::Outcome<bus::SingleWrite>& write, const bus::Outcome<quint16>& read, int index,
                    quint16 value)
{
    const QString name = QStringLiteral("parameter %1").arg(index);
    // In these two cases RunParam skips the read-back, so read is empty and tells nothing; the
    // write's own end is the one to report.
    if (write.portLost || write.refused != bus::Refusal::None)
        return EndOf(write, name + QStringLiteral(" write"));
    if (read.value && *read.value == value)
        return {};
    StationEnd end = EndOf(read, name + QStringLiteral(" read-back"));
    // The read worked but found another value, so EndOf has no fault to give and the end is built
    // here: "parameter 5 holds 10, not the 12 written".
    if (read.value)
        end = {ExitCode::Partial, QStringLiteral("%1 holds %2, not the %3 written").arg(name).arg(*read.value).arg(value)};
    else if (write.ok())
        end.code = ExitCode::Partial;  // the write was confirmed, only its read-back failed
    // Puts the write's faults in front of the read-back's, so the operator sees both. The exit
    // code stays as set above.
    if (!write.ok())
        end.fault = QStringLiteral("%1 write: %2; %3").arg(name, FaultsText(write.faults), end.fault);
    return end;
}

}  // namespace

ExitCode RunParam(Session& session, const ParamOptions& options)
{
    // Only a set needs the login; a get goes straight to the line. It comes before openLine, so a
    // refused login leaves the port alone.
    if (options.value)
        if (const auto refused = session.logIn(accounts::Action::WriteLogger))
            return session.fail(*refused);
    if (const auto refused = session.openLine())
        return session.fail(*refused);
    const int index = options.index;
    const QString name = device::ParameterName(index);
    QList<QStringList> rows;
    QJsonArray objects;
    // The lambda handles one station and collects its results in rows and objects; they are
    // printed after the run, as one table or one JSON text.
    const StationTally tally = RunStations(session, [&](quint8 station) {
        QJsonObject o{{QStringLiteral("station"), station},
                      {QStringLiteral("parameter"), index},
                      {QStringLiteral("register"), device::ParameterRegister(index)},
                      {QStringLiteral("name"), device::ParameterKeyName(index)}};
        StationEnd end;
        std::optional<quint16> held;
        if (options.value) {
            const quint16 value = quint16(*options.value);
            // The value held before the write, for the audit entry and the
            // operator; a failed read does not hold the write back.
            const auto before = config::ReadParameter(session.link(), station, index);
            const auto write = config::WriteParameter(session.link(), station, index, value);
            // After a lost port or a refused write nothing is read back. The empty outcome has no
            // value, so "read_back" becomes null and "set" false.
            const auto read = write.portLost || write.refused != bus::Refusal::None
                                  ? bus::Outcome<quint16>{}
                                  : config::ReadParameter(session.link(), station, index);
            held = read.value;
            end = EndOfSet(write, read, index, value);
            // Set only when the logger holds it: the table and the JSON say the same.
            const bool set = held && *held == value;
            // A failed read is written as null, so the key is there in each object of a set.
            o.insert(QStringLiteral("before"), before.value ? QJsonValue(*before.value) : QJsonValue());
            o.insert(QStringLiteral("written"), value);
            // May disagree with "set": a write without a reply gives "no-reply" here, yet "set" is
            // true when the read-back finds the value.
            o.insert(QStringLiteral("write"), VerdictKey(bus::VerdictOf(write)));
            o.insert(QStringLiteral("read_back"), held ? QJsonValue(*held) : QJsonValue());
            o.insert(QStringLiteral("set"), set);
            // Seven cells in the order of the set header below; the two must change together. "-"
            // marks a value that could not be read.
            rows.append({QString::number(station), QString::number(index), name,
                         before.value ? QString::number(*before.value) : QStringLiteral("-"), QString::number(value),
                         held ? QString::number(*held) : QStringLiteral("-"),
                         set ? QStringLiteral("yes") : QStringLiteral("no")});
        } else {
            const auto read = config::ReadParameter(session.link(), station, index);
            held = read.value;
            end = EndOf(read, QStringLiteral("parameter %1").arg(index));
            o.insert(QStringLiteral("value"), held ? QJsonValue(*held) : QJsonValue());
            // A failed get adds no table row, only its JSON object with a null value and the
            // error.
            if (held)
                rows.append({QString::number(station), QString::number(index), name, QString::number(*held)});
        }
        if (!end.done())
            o.insert(QStringLiteral("error"), end.fault);
        objects.append(o);
        return end;
    });

    // JSON is printed even if no station answered, as its objects carry the errors; the table is
    // left out when it would have no rows.
    if (session.common.json) {
        session.printStations(objects);
    } else if (!rows.isEmpty()) {
        QStringList header{QCoreApplication::translate("cli", "STATION"), QCoreApplication::translate("cli", "N"), QCoreApplication::translate("cli", "NAME")};
        // Follows the same test as the rows: four columns for a get, seven for a set.
        header << (options.value ? QStringList{QCoreApplication::translate("cli", "BEFORE"), QCoreApplication::translate("cli", "WRITTEN"),
                                               QCoreApplication::translate("cli", "READ BACK"), QCoreApplication::translate("cli", "SET")}
                                 : QStringList{QCoreApplication::translate("cli", "VALUE")});
        session.console.out << TextTable(header, rows);
        session.console.out.flush();
    }
    return Conclude(session, tally);
}

}  // namespace cli
