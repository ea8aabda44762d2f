/*
 * Polls the stations of one serial line in rounds and fetches their new records in the time left
 * over. A timer tick or a direct call runs round(), which takes the link's lease, opens the port
 * if need be, polls live values first and then downloads, reporting through signals. Poll and
 * download share a Station, whose point count must be known before records can be asked for. Pause
 * and stop leave the port alone while a round is running: its loops look at their flags between
 * steps, and its end closes the port.
 */
#include "line_watch.h"

#include "bus/link.h"
#include "bus/register_reads.h"
#include "config/clock_core.h"
#include "device/geometry.h"
#include "device/value_word.h"
#include "platform/clock.h"

namespace monitor {
namespace {

constexpr quint16 kPointCountRegister = 161;  // the number of measuring points in use
constexpr int kCatchUpShare = 5;              // records a turn of the back-fill reads

}  // namespace

// What the watch remembers of one station between rounds. nextDownloadMs at 0 makes a download due
// at the next round; backlog marks records still waiting, so the following rounds go on without
// waiting for the interval.
struct LineWatch::Station {
    int number = 0;
    int pointCount = 0;  // 0: not read yet
    archive::RecordCursor cursor;
    qint64 nextDownloadMs = 0;
    bool backlog = false;
    // Paced until a block read failed; then the specified pause, as the
    // one-key download falls back, for as long as the watch runs.
    records::BlockPace pace = records::BlockPace::Paced();
};

void RegisterWatchTypes()
{
    qRegisterMetaType<monitor::LiveSample>();
    qRegisterMetaType<monitor::CatchUp>();
    qRegisterMetaType<archive::RecordCursor>();
    qRegisterMetaType<bus::ExchangeOutcome>();
}

LineWatch::LineWatch(LineConfig line, WatchTiming timing, platform::SerialPort& port, platform::Clock& clock,
                     PortOpener open, QObject* parent, PortCloser close)
    : QObject(parent), line_(std::move(line)), timing_(timing), port_(port), clock_(clock), open_(std::move(open)),
      close_(std::move(close)), link_(std::make_unique<bus::Link>(port, clock)), timer_(clock.createTimer())
{
    // The map sorts by number, so stations are served in ascending order however the configuration
    // lists them.
    for (int number : line_.stations) {
        auto station = std::make_unique<Station>();
        station->number = number;
        stations_[number] = std::move(station);
    }
    connect(timer_.get(), &platform::Timer::tick, this, &LineWatch::round);
}

// Defaulted here, where Station and bus::Link are complete types, as their unique_ptr members
// need.
LineWatch::~LineWatch() = default;

void LineWatch::setCursor(int station, const archive::RecordCursor& cursor)
{
    if (const auto it = stations_.find(station); it != stations_.end())
        it->second->cursor = cursor;
}

void LineWatch::start()
{
    running_ = true;
    stopping_ = false;
    timer_->setInterval(timing_.pollMs);
    timer_->setEnabled(true);
    round();
}

void LineWatch::stop()
{
    stopping_ = true;
    timer_->setEnabled(false);
    finishIfStopping();
}

// Called from stop() and from the end of round(), so whichever comes last ends the watch. running_
// goes false before the signal, so stopped() goes out once for a run.
void LineWatch::finishIfStopping()
{
    if (!stopping_ || inRound_ || !running_)
        return;
    running_ = false;
    letGo();
    emit stopped();
}

void LineWatch::pause()
{
    if (paused_)
        return;
    paused_ = true;
    // A running round still uses the port; it lets go itself when it ends.
    if (!inRound_)
        letGo();
    emit paused(true);
}

void LineWatch::resume()
{
    if (!paused_)
        return;
    paused_ = false;
    emit paused(false);
    // Caught up at once: the gap of the pause is filled from the memory.
    for (auto& [number, station] : stations_)
        station->nextDownloadMs = 0;
    if (running_ && !stopping_)
        round();
}

void LineWatch::letGo()
{
    if (port_.isOpen()) {
        if (close_)
            close_(port_);
        else
            port_.close();
    }
    // Makes the next successful open count as a change, so it is reported again.
    portWasOpen_ = false;
}

bool LineWatch::ensureOpen()
{
    if (port_.isOpen())
        return true;
    const platform::OpenResult result = open_(port_);
    const bool open = result == platform::OpenResult::Opened;
    if (open)
        link_->OpenOnComm();
    // Besides the first result only changes are reported: a port missing for six rounds on end
    // gives one portState(false).
    if (open != portWasOpen_ || !portReported_) {
        QString reason;
        switch (result) {
        case platform::OpenResult::Opened: break;
        case platform::OpenResult::InUse: reason = QStringLiteral("%1 is busy: another program has it open").arg(line_.port); break;
        case platform::OpenResult::NoPermission: reason = QStringLiteral("%1: permission denied (the group dialout?)").arg(line_.port); break;
        case platform::OpenResult::NotFound: reason = QStringLiteral("%1: no such device").arg(line_.port); break;
        case platform::OpenResult::Failed: reason = QStringLiteral("%1 cannot be opened").arg(line_.port); break;
        }
        portReported_ = true;
        portWasOpen_ = open;
        emit portState(open, reason);
    }
    return open;
}

void LineWatch::round()
{
    if (inRound_ || !running_ || stopping_ || paused_)
        return;
    // Without the lease the whole round is skipped, roundDone() included, and the next tick tries
    // again.
    std::optional<bus::Link::Lease> lease = link_->begin(true);
    if (!lease)
        return;
    inRound_ = true;
    const qint64 roundStart = clock_.nowMs();
    if (ensureOpen()) {
        for (auto& [number, station] : stations_) {
            if (stopping_ || paused_)
                break;
            pollStation(*station);
        }
        // Downloads get what is left of half the interval, so that a long
        // back-fill never pushes the next polls back.
        const qint64 until = roundStart + timing_.pollMs / 2;
        // With a pollMs of 10000, a round that starts at 0 stops adding shares to a download at
        // 5000 ms; downloadStation() reads one share before it looks at the time.
        for (auto& [number, station] : stations_) {
            if (stopping_ || paused_ || station->pointCount == 0)
                break;
            const bool due = clock_.nowMs() >= station->nextDownloadMs;
            if (!due && !station->backlog)
                continue;
            // Set before the reading, so a failed download waits a full interval too instead of
            // being repeated every round.
            if (due)
                station->nextDownloadMs = clock_.nowMs() + timing_.downloadMs;
            downloadStation(*station, due, until);
        }
    }
    inRound_ = false;
    lease.reset();
    if (paused_)
        letGo();
    emit roundDone();
    finishIfStopping();
}

bool LineWatch::pollStation(Station& station)
{
    const quint8 address = quint8(station.number);
    // The point count is read once and kept for the life of the watch; while it is 0, each poll
    // asks again.
    if (station.pointCount == 0) {
        const bus::Outcome<quint16> count = bus::ReadRegister(*link_, address, kPointCountRegister, line_.waitMs);
        const bus::ExchangeOutcome outcome =
            count.faults.isEmpty() ? bus::ExchangeOutcome::Complete : count.faults.first().outcome;
        emit exchanged(station.number, outcome);
        // A count of 0 or above kMaxPoints is no usable answer: the reply came, but the poll is
        // missed as Mismatch and the count stays 0.
        if (!count.ok() || *count.value == 0 || *count.value > device::kMaxPoints) {
            emit pollMissed(station.number, count.ok() ? bus::ExchangeOutcome::Mismatch : outcome);
            return false;
        }
        station.pointCount = *count.value;
    }
    LiveSample sample;
    sample.at = clock_.localNow();
    const bus::Outcome<QVector<quint16>> values =
        bus::ReadRegisters(*link_, address, 0, quint16(station.pointCount), line_.waitMs);
    const bus::ExchangeOutcome outcome =
        values.faults.isEmpty() ? bus::ExchangeOutcome::Complete : values.faults.first().outcome;
    emit exchanged(station.number, outcome);
    if (!values.ok()) {
        emit pollMissed(station.number, values.portLost ? bus::ExchangeOutcome::NoReply : outcome);
        return false;
    }
    for (quint16 word : *values.value)
        sample.tenths.append(device::LiveTenths(word));
    emit polled(station.number, sample);
    return true;
}

void LineWatch::downloadStation(Station& station, bool clockToo, qint64 until)
{
    const quint8 address = quint8(station.number);
    if (clockToo) {
        const bus::Outcome<config::DeviceTime> read = config::ReadClock(*link_, address);
        emit exchanged(station.number, read.ok() ? bus::ExchangeOutcome::Complete
                                                 : (read.faults.isEmpty() ? bus::ExchangeOutcome::NoReply
                                                                          : read.faults.first().outcome));
        if (read.ok() && read.value->time.isValid()) {
            // Positive when the logger is ahead: computer 12:00:00 and logger 12:02:05 give 125.
            const QDateTime computer = clock_.localNow();
            emit clockRead(station.number, computer.secsTo(read.value->time));
        }
    }
    // The turns of one round go out as one download, so a back-fill is a
    // few merges rather than one per share.
    std::optional<CatchUp> total;
    bool failed = false;
    do {
        const bus::Outcome<CatchUp> up =
            CatchUpRecords(*link_, address, station.pointCount, station.cursor, kCatchUpShare, station.pace);
        // Asking paced() as well makes the change, and its signal, happen once per station.
        if (up.value && up.value->fellBack && station.pace.paced()) {
            station.pace = records::BlockPace{};
            emit fellBack(station.number);
        }
        emit exchanged(station.number, up.faults.isEmpty() ? bus::ExchangeOutcome::Complete
                                                           : up.faults.first().outcome);
        failed = !up.faults.isEmpty();
        // Nothing usable came: the cursor stays, so the next due download starts from the same
        // place.
        if (!up.value) {
            station.backlog = false;
            break;
        }
        // Records read before a fault still count and move the cursor; the fault only ends the
        // back-fill until the next due download.
        station.cursor = up.value->cursor;
        station.backlog = up.value->more && !failed;
        if (!total) {
            total = *up.value;
        } else {
            // Records add up, the position is that of the latest share, and a memory restart or a
            // loss in an earlier share stays noted.
            total->set.records += up.value->set.records;
            total->cursor = up.value->cursor;
            total->count = up.value->count;
            total->more = up.value->more;
            total->memoryRestarted = total->memoryRestarted || up.value->memoryRestarted;
            if (up.value->lost)
                total->lost = up.value->lost;
        }
    } while (!failed && station.backlog && !stopping_ && !paused_ && clock_.nowMs() < until);
    if (total)
        emit recordsRead(station.number, *total);
}

}  // namespace monitor
