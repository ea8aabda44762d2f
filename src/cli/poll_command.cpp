// poll [--points N] [--count K] [--interval-ms T]: the live poll core, as
// the window's poll with its default start address (1) and function (3),
// each station in turn once an interval.
#include "commands.h"

#include "json_output.h"
#include "device/geometry.h"
#include "device/parameters.h"
#include "poll_sink.h"
#include "station_run.h"
#include "archive_recording.h"
#include "live/sensor_kinds.h"
#include "panel/point_count.h"
#include "platform/clock.h"
#include "publish/publisher.h"

#include <QCoreApplication>

namespace cli {
namespace {

struct PolledStation {
    quint8 station = 0;
    quint8 registers = 0;
    int good = 0;
    int bad = 0;
};

// The registers to poll: --points, or the logger's point count as start-up reads it.
StationEnd RegistersOf(Session& session, const PollOptions& options, PolledStation& s)
{
    if (options.points) {
        s.registers = quint8(*options.points);
        return {};
    }
    const bus::Outcome<quint16> count = panel::ReadPointCount(session.link(), s.station);
    StationEnd end = EndOf(count, QStringLiteral("point count"));
    if (!count.value)
        return end;
    if (*count.value < 1 || *count.value > device::kMaxPoints)
        return {ExitCode::Usage, QStringLiteral("register %1 holds %2, not a point count 1..%3; give --points")
                                     .arg(device::kPointCountRegister)
                                     .arg(*count.value)
                                     .arg(device::kMaxPoints)};
    s.registers = quint8(*count.value);
    return {};
}

// The unit a point shows on the live grid: its ModSet.set kind's for points
// 1..32, ℃ otherwise.
QString UnitOf(const QVector<int>& kinds, int point)
{
    if (point <= kinds.size())
        if (const auto kind = live::KindText(kinds[point - 1]); kind && !kind->unit.isEmpty())
            return kind->unit;
    return QStringLiteral("℃");
}

}  // namespace

ExitCode RunPoll(Session& session, const PollOptions& options)
{
    if (const auto refused = session.openLine())
        return session.fail(*refused);
    const bool json = session.common.json;
    const bool several = session.common.stations.size() > 1;
    QVector<PollSink> sinks;
    sinks.append([&](quint8 station, const live::PollValues& values) {
        if (json) {
            PrintJson(session.console.out, PollJson(station, values));
        } else {
            session.console.out << PollLine(station, values, several) << '\n';
            session.console.out.flush();
        }
    });

    // --mqtt: each good poll's values to the broker as well, through a queue
    // that never holds the poll.
    std::unique_ptr<publish::Publisher> publisher;
    qint64 handed = 0;
    if (options.mqtt) {
        publisher = std::make_unique<publish::Publisher>(*options.mqtt);
        if (const QString problem = publisher->start(); !problem.isEmpty())
            return session.fail({ExitCode::File, QStringLiteral("--mqtt: %1").arg(problem)});
        sinks.append([&, kinds = SensorKinds(session.common.programFolder)](quint8, const live::PollValues& values) {
            const auto messages =
                publish::PollMessages(values, publisher->settings(), [&](int point) { return UnitOf(kinds, point); });
            handed += messages.size();
            publisher->publish(messages);
        });
    }

    StationTally tally;
    QVector<PolledStation> polled;
    const auto lease = session.link().begin(true);
    for (const int station : session.common.stations) {
        PolledStation s{quint8(station)};
        const StationEnd end = RegistersOf(session, options, s);
        if (end.portLost) {
            tally.add(station, end.code, end.fault);
            tally.markPortLost();
            return Conclude(session, tally);
        }
        if (end.done())
            polled.append(s);
        else
            tally.add(station, end.code, end.fault);
    }

    bool portLost = false;
    const qint64 interval = options.intervalMs;
    qint64 next = session.clock.nowMs();
    const auto stopped = [&] { return session.stop.requested(); };
    int rounds = 0;  // rounds in which every station was polled
    while (!polled.isEmpty() && !portLost && !stopped() && (!options.count || rounds < *options.count)) {
        if (rounds > 0) {
            // Each round starts an interval after the one before, as Timer2
            // ticks; a round that took longer is followed at once.
            next += interval;
            const qint64 now = session.clock.nowMs();
            if (next > now)
                session.clock.waitFor(int(next - now), stopped);
            else
                next = now;
        }
        int asked = 0;
        for (PolledStation& s : polled) {
            if (stopped())
                break;
            const live::PollOutcome poll = live::Poll(session.link(), {s.station, 3, 0, s.registers});
            if (poll.portLost || poll.refused == bus::Refusal::PortClosed) {
                // An unattended poll on a network line goes on once the line is back.
                const auto gaveUp = session.retriesLine()
                                        ? session.connectAgain({ExitCode::Line, QStringLiteral("%1 went away").arg(session.common.port.label())})
                                        : std::optional<Refusal>(Refusal{});
                if (!gaveUp)
                    continue;
                if (session.retriesLine())
                    session.warn(gaveUp->message);
                portLost = true;
                break;
            }
            ++asked;
            if (poll.ok()) {
                ++s.good;
                for (const PollSink& sink : sinks)
                    sink(s.station, *poll.value);
            } else {
                ++s.bad;
                session.warn(QStringLiteral("station %1: %2: %3")
                                 .arg(s.station)
                                 .arg(TextTime(poll.value ? poll.value->time : session.clock.localNow()),
                                      FaultsText(poll.faults)));
            }
        }
        if (asked == polled.size())
            ++rounds;
    }
    const bool cutShort = options.count && rounds < *options.count;

    for (const PolledStation& s : polled) {
        if (s.bad == 0 && s.good > 0)
            tally.add(s.station, ExitCode::Done);
        else if (s.good == 0 && s.bad > 0)
            tally.add(s.station, ExitCode::Line, QStringLiteral("no poll of %1 answered").arg(s.bad));
        else if (s.bad > 0)
            tally.add(s.station, ExitCode::Partial, QStringLiteral("%1 of %2 polls failed").arg(s.bad).arg(s.bad + s.good));
        else if (portLost)
            tally.add(s.station, ExitCode::Line, QStringLiteral("not polled"));
        else
            tally.add(s.station, ExitCode::Done);  // stopped before its first poll
    }
    if (publisher) {
        // What the queue holds goes out before the command ends, within a few
        // seconds; a broker that failed an attempt is not waited for.
        publisher->waitUntil(
            [&](const publish::Counters& c) {
                return c.acknowledged + c.dropped >= handed || (!c.connected && !c.problem.isEmpty());
            },
            5000);
        const publish::Counters c = publisher->counters();
        // Published, confirmed and lost told apart: a broker that takes the
        // values and never confirms them has not been sent them.
        const QString summary =
            QCoreApplication::translate("cli", "MQTT %1:%2: %3 values published, %4 acknowledged, %5 dropped%6")
                .arg(options.mqtt->host, QString::number(options.mqtt->port), QString::number(c.published),
                     QString::number(c.acknowledged), QString::number(c.dropped + c.waiting),
                     c.connected || c.problem.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(c.problem));
        // Values that did not go out, or went out unconfirmed, are an error; a clean count is a note.
        const bool lost = c.dropped + c.waiting + c.unacknowledged > 0 || (!c.connected && !c.problem.isEmpty());
        if (lost || !session.common.quiet) {
            session.console.err << summary << '\n';
            session.console.err.flush();
        }
    }
    if (portLost)
        tally.markPortLost();
    // Until Ctrl-C is how a poll without --count ends: that is done. With
    // --count, a poll stopped short is done in part.
    if (session.stop.requested() && cutShort)
        tally.markStopped();
    return Conclude(session, tally);
}

}  // namespace cli
