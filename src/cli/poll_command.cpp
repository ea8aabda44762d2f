// poll [--points N] [--count K] [--interval-ms T]: the live poll core, as
// the window's poll with its default start address (1) and function (3),
// each station in turn once an interval.
#include "commands.h"
#include "json_output.h"
#include "outcome_text.h"
#include "poll_sink.h"
#include "station_run.h"
#include "panel/startup.h"
#include "platform/clock.h"

namespace cli {
namespace {

constexpr int kGridPoints = 64;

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
    if (*count.value < 1 || *count.value > kGridPoints)
        return {ExitCode::Usage, QStringLiteral("register 161 holds %1, not a point count 1..64; give --points")
                                     .arg(*count.value)};
    s.registers = quint8(*count.value);
    return {};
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
    if (portLost)
        tally.markPortLost();
    // Until Ctrl-C is how a poll without --count ends: that is done. With
    // --count, a poll stopped short is done in part.
    if (session.stop.requested() && cutShort)
        tally.markStopped();
    return Conclude(session, tally);
}

}  // namespace cli
