// clock [--sync] [--max-drift SECONDS]: the logger's clock against the
// computer's through the clock cores; --sync sets it.
#include "commands.h"
#include "json_output.h"
#include "station_run.h"
#include "text_table.h"
#include "config/clock_core.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace cli {
namespace {

// The logger's clock as the computer shows it; "no date" with its bytes
// when its fields are none.
QString LoggerTimeText(const config::DeviceTime& t)
{
    if (t.time.isValid())
        return t.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QStringList words;
    for (quint16 r : t.registers)
        words << QStringLiteral("%1").arg(r, 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("no date (%1)").arg(words.join(u' '));
}

QJsonValue LoggerTimeValue(const config::DeviceTime& t)
{
    return t.time.isValid() ? QJsonValue(LoggerTimeJson(t.time)) : QJsonValue();
}

QString DriftText(std::optional<qint64> drift) { return drift ? QString::number(*drift) : QStringLiteral("-"); }
QJsonValue DriftJson(std::optional<qint64> drift) { return drift ? QJsonValue(*drift) : QJsonValue(); }

// Logger minus computer in whole seconds, as the sync judges it.
std::optional<qint64> Drift(const config::DeviceTime& logger, const QDateTime& computer)
{
    if (!logger.time.isValid())
        return std::nullopt;
    return computer.addMSecs(-computer.time().msec()).secsTo(logger.time);
}

// A sync is set when its read-back shows the clock within the drift that
// asked for it, and never closer than the second the write is rounded to and
// the second the logger may tick between its read and the computer's.
constexpr qint64 kSetToleranceSeconds = 2;

qint64 AllowedDrift(std::optional<int> maxDrift)
{
    return std::max<qint64>(maxDrift.value_or(0), kSetToleranceSeconds);
}

QString StepName(int step)
{
    return step == 0 ? QStringLiteral("read") : step == 6 ? QStringLiteral("read-back") : QStringLiteral("write %1").arg(step);
}

// Why a sync that was written is not set, or nothing when it is.
QString NotSetBecause(const bus::Outcome<config::ClockSync>& sync, qint64 allowed)
{
    const config::ClockSync& s = *sync.value;
    QStringList why;
    if (!sync.faults.isEmpty())
        why << FaultsText(sync.faults, StepName);
    if (sync.portLost)
        why << QStringLiteral("the port went away");
    if (!s.driftAfter) {
        if (s.after && !s.after->time.isValid())
            why << QStringLiteral("the read-back holds no date");
        else if (!sync.portLost && sync.faults.isEmpty())
            why << QStringLiteral("no read-back");
    } else if (qAbs(*s.driftAfter) > allowed) {
        why << QStringLiteral("the read-back shows it %1 s off, more than the %2 s allowed").arg(*s.driftAfter).arg(allowed);
    }
    if (s.driftAfter && qAbs(*s.driftAfter) <= allowed)
        return {};  // the logger holds the time: an echo lost on the way does not undo it
    return why.join(QStringLiteral("; "));
}

}  // namespace

ExitCode RunClock(Session& session, const ClockOptions& options)
{
    if (options.sync)
        if (const auto refused = session.logIn(accounts::Action::WriteLogger))
            return session.fail(*refused);
    if (const auto refused = session.openLine())
        return session.fail(*refused);
    QList<QStringList> rows;
    QJsonArray objects;
    // The sync compares whole seconds: a drift over 1.5 s is one of 2 s or more.
    const std::optional<int> maxDrift =
        options.maxDriftSeconds ? std::optional<int>(int(std::min(std::floor(*options.maxDriftSeconds), 2.0e9)))
                                : std::nullopt;
    const qint64 allowed = AllowedDrift(maxDrift);
    const StationTally tally = RunStations(session, [&](quint8 station) {
        QJsonObject o{{QStringLiteral("station"), station}};
        StationEnd end;
        if (!options.sync) {
            const auto read = config::ReadClock(session.link(), station);
            const QDateTime computer = session.clock.localNow();
            end = EndOf(read, QStringLiteral("clock"));
            if (read.value) {
                const auto drift = Drift(*read.value, computer);
                rows.append({QString::number(station), LoggerTimeText(*read.value),
                             computer.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), DriftText(drift)});
                o.insert(QStringLiteral("logger_time"), LoggerTimeValue(*read.value));
                o.insert(QStringLiteral("computer_time"), ComputerTimeJson(computer));
                o.insert(QStringLiteral("drift_s"), DriftJson(drift));
            }
        } else {
            const auto sync = config::SyncClock(session.link(), station, maxDrift);
            end = EndOf(sync, QStringLiteral("clock"));
            if (sync.refused == bus::Refusal::BadParameter)
                end.fault = QStringLiteral("clock: the computer's date is past 2099; nothing was written");
            if (sync.value) {
                const config::ClockSync& s = *sync.value;
                const bool attempted = s.written.has_value();
                const QString notSet = attempted ? NotSetBecause(sync, allowed) : QString();
                const bool set = attempted && notSet.isEmpty();
                if (attempted && !set)
                    end = {ExitCode::Partial, QStringLiteral("clock not set: %1").arg(notSet), end.portLost};
                else if (set)
                    end = {};
                // A set whose read before failed went out all the same.
                const bool beforeRead = std::none_of(sync.faults.cbegin(), sync.faults.cend(),
                                                     [](const bus::StepFault& f) { return f.step == 0; });
                if (!beforeRead && !s.after && !sync.portLost)  // nothing came back, before or after
                    end = {ExitCode::Line, QStringLiteral("clock: %1; the time was sent all the same")
                                               .arg(FaultsText(sync.faults.mid(0, 1)))};
                rows.append({QString::number(station), beforeRead ? LoggerTimeText(s.before) : QStringLiteral("unknown"),
                             s.computerBefore.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                             DriftText(s.driftSeconds), set ? QStringLiteral("yes") : QStringLiteral("no"),
                             attempted ? DriftText(s.driftAfter) : QStringLiteral("-")});
                o.insert(QStringLiteral("logger_time"), beforeRead ? LoggerTimeValue(s.before) : QJsonValue());
                o.insert(QStringLiteral("computer_time"), ComputerTimeJson(s.computerBefore));
                o.insert(QStringLiteral("drift_s"), DriftJson(s.driftSeconds));
                o.insert(QStringLiteral("attempted"), attempted);
                o.insert(QStringLiteral("set"), set);
                if (attempted) {
                    o.insert(QStringLiteral("after_logger_time"), s.after ? LoggerTimeValue(*s.after) : QJsonValue());
                    o.insert(QStringLiteral("after_computer_time"),
                             s.computerAfter.isValid() ? QJsonValue(ComputerTimeJson(s.computerAfter)) : QJsonValue());
                    o.insert(QStringLiteral("drift_after_s"), DriftJson(s.driftAfter));
                }
            }
        }
        if (!end.done())
            o.insert(QStringLiteral("error"), end.fault);
        objects.append(o);
        return end;
    });

    if (session.common.json) {
        session.printStations(objects);
    } else if (!rows.isEmpty()) {
        QStringList header{QStringLiteral("STATION"), QStringLiteral("LOGGER"), QStringLiteral("COMPUTER"),
                           QStringLiteral("DRIFT S")};
        if (options.sync)
            header << QStringLiteral("SET") << QStringLiteral("DRIFT AFTER S");
        session.console.out << TextTable(header, rows);
        session.console.out.flush();
    }
    return Conclude(session, tally);
}

}  // namespace cli
