/*
 * Runs the monitoring of the configured lines: each line's watch reports polls, records and clock
 * readings by signal, and the handlers turn them into alarms, archive rows, notices, MQTT messages
 * and metrics. start() sets up the outputs and the archive, then gives each watch its record
 * cursors before letting it run; a housekeeping round afterwards mends the archive connection,
 * renews limits and sends due notices. The archive may be away at any moment, so alarms gather in
 * the book until a flush succeeds and records are read again from the logger. Stopping and
 * reloading share one path: watches are asked to stop, running_ counts them down, and at zero
 * either finished() goes out or the new configuration starts.
 */
#include "monitor_service.h"

#include "archive/archive.h"
#include "device/outcome_words.h"
#include "archive/logger_clock.h"
#include "metrics/monitor_metrics.h"
#include "notify/dispatcher.h"
#include "publish/messages.h"
#include "publish/publisher.h"
#include "notify/mail_sender.h"
#include "notify/mqtt_sender.h"
#include "notify/notice_plan.h"
#include "notify/webhook_sender.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace monitor {
namespace {

// Counted in housekeeping rounds that have an archive, not in time: with a poll interval of 60 s,
// six rounds take six minutes.
constexpr int kLimitsEveryRounds = 6;          // limits looked up again about every minute at 10 s
// 8640 rounds; at 10 s each that is 86400 s, one day, and at 60 s each six days.
constexpr int kChainEveryRounds = 6 * 60 * 24; // the chain checked again about once a day at 10 s

// The zero in the middle stands for no point, as samples number their points from 1. Station 0 is
// likewise used for alarms of the monitor itself (archive, hash chain), since configured stations
// begin at 1.
alarms::AlarmKey SystemKey(int station, alarms::AlarmKind kind) { return {station, 0, kind}; }

QString StampText(qint64 seconds)
{
    return archive::ClockTime(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// Opens and starts nothing; that is left to start(). The book takes its clock from parts_, and
// members are initialised in the order of their declaration, so parts_ has to stay declared ahead
// of book_.
MonitorService::MonitorService(MonitorConfig config, ServiceParts parts, QObject* parent)
    : QObject(parent), config_(std::move(config)), parts_(std::move(parts)), book_(parts_.wallNow)
{
    RegisterWatchTypes();
    // Qt calls slots in the order they were connected: a change is passed on first, then turned
    // into notices, then counted in the metrics.
    connect(&book_, &alarms::AlarmBook::changed, this, &MonitorService::alarmChanged);
    connect(&book_, &alarms::AlarmBook::changed, this, &MonitorService::notifyChange);
    connect(&book_, &alarms::AlarmBook::changed, this, [this] {
        if (metrics_)
            metrics_->setActiveAlarms(book_.activeAlarms());
    });
    chain_ = std::make_unique<ChainChecker>(parts_.chainRunner);
    connect(chain_.get(), &ChainChecker::checked, this, &MonitorService::onChainChecked);
    // Without a timer factory there is no periodic round; housekeep() then runs just once in each
    // start().
    if (parts_.timer) {
        housekeeping_ = parts_.timer();
        connect(housekeeping_.get(), &platform::Timer::tick, this, &MonitorService::housekeep);
    }
}

MonitorService::~MonitorService()
{
    dispatcher_.reset();  // its MQTT channel looks at the publisher, which goes after it
    // All watches are cut off before the first is stopped, so no handler is called from a watch
    // while this object is being taken apart. For the same reason a destruction with lines still
    // running emits no finished().
    for (const auto& host : hosts_)
        disconnect(host->watch(), nullptr, this, nullptr);
    for (const auto& host : hosts_) {
        host->invoke([](LineWatch& w) { w.stop(); });
        host->join();
    }
}

// Used for the first opening and for reconnecting, so both connections carry the same site, clock
// and account. An empty site leaves the default of Options in place.
archive::Options MonitorService::archiveOptions() const
{
    archive::Options options;
    if (!parts_.site.isEmpty())
        options.site = parts_.site;
    options.now = parts_.wallNow;
    options.account = parts_.account;
    return options;
}

void MonitorService::reconnectArchive()
{
    // The alarms in memory are newer than the archive's rows while writes
    // wait: they are not read back, only the connection is made anew.
    archive::Opening opening = archive::Archive::open(config_.archive, archiveOptions());
    if (!opening.archive)
        return;  // still away: tried again at the next round
    // The book and the dispatcher hold plain pointers to the archive. They get the new one first,
    // because the move into archive_ below destroys the old connection they were using.
    book_.setArchive(opening.archive.get());
    if (dispatcher_)
        dispatcher_->setArchive(opening.archive.get());
    archive_ = std::move(opening.archive);
    // Only the connection counts as mended here. archiveDown_ and the ArchiveUnwritable alarm stay
    // until a pass of onRecords() succeeds and calls archiveWorks().
    archiveLost_ = false;
    parts_.log(QCoreApplication::translate("monitor", "the archive %1 is connected again").arg(config_.archive));
}

// Does nothing when an archive is already open, so start(), onRecords() and housekeep() may each
// call it freely. False means there is still no archive; the next round tries again.
bool MonitorService::openArchive()
{
    if (archive_)
        return true;
    archive::Opening opening = archive::Archive::open(config_.archive, archiveOptions());
    if (!opening.archive) {
        archiveProblem(QStringLiteral("open"), opening.problem.message());
        return false;
    }
    if (!opening.setAside.isEmpty())
        parts_.log(QStringLiteral("the archive %1 could not be read and was kept as %2; a new one was started")
                       .arg(config_.archive, opening.setAside));
    archive_ = std::move(opening.archive);
    book_.setArchive(archive_.get());
    if (dispatcher_)
        dispatcher_->setArchive(archive_.get());
    // Unlike reconnectArchive(), a first opening reads the kept alarms back into the book. If that
    // read fails it is reported, but the archive still counts as open.
    if (archive::Problem p = book_.resumeFromArchive(); !p.ok())
        archiveProblem(QStringLiteral("read"), p.message());
    return true;
}

// Brings a station's limits and units from the archive into memory. It runs when a line starts and
// again every few rounds, so settings changed in the archive take effect without a restart.
void MonitorService::loadStation(int station)
{
    if (!archive_)
        return;
    const archive::Answer<archive::Logger> logger = archive_->logger(station);
    // An id of 0 means the archive has no logger for this station yet, so there are no limits to
    // hold samples against.
    if (!logger.ok() || logger.value.id == 0) {
        book_.setLimits(station, {});
        return;
    }
    const auto settings = archive_->pointSettings(logger.value.id);
    const auto alarmSettings = archive_->pointAlarmSettings(logger.value.id);
    // Limits need both answers. If either read fails, the book keeps the limits it had rather than
    // getting half a set; the units below need only the first.
    if (settings.ok() && alarmSettings.ok())
        book_.setLimits(station, alarms::LimitsOf(settings.value, alarmSettings.value));
    if (settings.ok()) {
        std::map<int, QString>& units = units_[station];
        units.clear();
        for (const archive::PointSetting& s : settings.value)
            units[s.point] = s.unit;
    }
}

void MonitorService::makeChannels()
{
    dispatcher_ = std::make_unique<notify::Dispatcher>(parts_.wallNow);
    for (const ChannelConfig& channel : config_.channels) {
        switch (channel.kind) {
        case ChannelConfig::Kind::Email: {
            notify::MailSettings mail;
            mail.url = channel.url;
            mail.starttls = channel.starttls;
            mail.from = channel.from;
            mail.to = channel.to;
            mail.user = channel.user;
            mail.passwordFile = channel.passwordFile;
            mail.caFile = channel.caFile;
            dispatcher_->addChannel(channel.name, std::make_unique<notify::MailSender>(mail));
            break;
        }
        case ChannelConfig::Kind::Webhook:
            dispatcher_->addChannel(channel.name, std::make_unique<notify::WebhookSender>(QUrl(channel.url)));
            break;
        case ChannelConfig::Kind::Mqtt:
            // The live values' publisher, whichever is in use when a notice goes.
            dispatcher_->addChannel(channel.name, std::make_unique<notify::MqttSender>(
                                                      [this] { return publisher_.get(); }, channel.topic));
            break;
        }
    }
    connect(dispatcher_.get(), &notify::Dispatcher::failed, this,
            [this](const archive::NoticeRow& n, const QString& error) {
                parts_.log(QStringLiteral("notice %1 to %2 not sent, tried again later: %3").arg(n.key, n.channel, error));
            });
    // Needed when a reload builds new channels while the archive stays open: openArchive() then
    // returns early and would not hand it over. On a first start archive_ is still null here and
    // openArchive() sets it later.
    dispatcher_->setArchive(archive_.get());
}

// Built anew at each use, so a reloaded configuration counts from the next notice on.
static notify::NotifyPolicy PolicyOf(const MonitorConfig& config, const QString& site)
{
    notify::NotifyPolicy policy;
    policy.channels = config.alarms.channels;
    policy.repeatMinutes = config.alarms.repeatMinutes;
    policy.escalateAfterMinutes = config.alarms.escalateAfterMinutes;
    policy.escalateTo = config.alarms.escalateTo;
    policy.site = site;
    return policy;
}

// Turns one alarm change into notices. They are queued in the archive first and sent by pump()
// afterwards, so a notice is on record before any sending is tried.
void MonitorService::notifyChange(const archive::AlarmRow& row, alarms::AlarmState from)
{
    if (!archive_ || !dispatcher_ || config_.alarms.channels.isEmpty())
        return;
    const auto earlier = archive_->noticesOf(row.id);
    const auto notices = notify::NoticesForChange(row, from, PolicyOf(config_, archive_->site()), parts_.wallNow(),
                                                  earlier.value);
    if (notices.isEmpty())
        return;
    if (const auto queued = archive_->queueNotices(notices); !queued.ok())
        return archiveProblem(QStringLiteral("notices"), queued.problem);
    dispatcher_->pump();
}

// The periodic counterpart of notifyChange(): it goes through the open alarms for notices that
// were missed and for reminders now due.
void MonitorService::notifyRound()
{
    if (!archive_ || !dispatcher_)
        return;
    if (!config_.alarms.channels.isEmpty()) {
        const auto open = archive_->alarms(archive::AlarmFilter::Open);
        if (!open.ok())
            return;
        const notify::NotifyPolicy policy = PolicyOf(config_, archive_->site());
        const QDateTime now = parts_.wallNow();
        QVector<archive::NoticeRow> notices;
        for (const archive::AlarmRow& row : open.value) {
            if (row.state != u"active" && row.state != u"cleared")
                continue;
            const auto earlier = archive_->noticesOf(row.id);
            // Without the list of earlier notices it can't be told what was already queued, so the
            // whole round is given up before anything is added.
            if (!earlier.ok())
                return;
            // A change kept in the archive whose notices a kill kept from the outbox.
            notices += notify::NoticesForChange(row, alarms::AlarmState::Pending, policy, now, earlier.value);
            notices += notify::DueReminders(row, policy, now, earlier.value);
        }
        if (const auto queued = archive_->queueNotices(notices); !queued.ok())
            return archiveProblem(QStringLiteral("notices"), queued.problem);
    }
    // Runs even when nothing was queued or no alarm channels are set, as notices from earlier
    // rounds may still be waiting to be sent.
    dispatcher_->pump();
}

// Serves the first start and the restart at the end of a reload, so each part is kept if its
// settings are unchanged and remade if not. The channels come before the archive, which
// openArchive() then hands to the dispatcher.
void MonitorService::start()
{
    stopping_ = false;
    if (!dispatcher_)
        makeChannels();
    if (!config_.live)
        publisher_.reset();
    else if (!publisher_ || !(publisher_->settings() == *config_.live)) {
        publisher_ = std::make_unique<publish::Publisher>(*config_.live);
        if (const QString problem = publisher_->start(); !problem.isEmpty()) {
            parts_.log(QStringLiteral("live values to MQTT: %1").arg(problem));
            // A publisher that did not start is dropped, so the handlers' null checks skip it and
            // the next start() tries again.
            publisher_.reset();
        }
    }
    // The endpoint survives a reload as long as its address stays the same. If listening fails,
    // the reason stays in metricsProblem_ and metrics_ is null, which the handlers take as
    // switched off.
    if (config_.metrics != metricsAddress_) {
        metrics_.reset();
        metricsProblem_.clear();
        metricsAddress_ = config_.metrics;
        if (!config_.metrics.isEmpty()) {
            metrics_ = std::make_unique<metrics::MonitorMetrics>();
            metricsProblem_ = metrics_->listen(config_.metrics);
            if (!metricsProblem_.isEmpty()) {
                parts_.log(metricsProblem_);
                metrics_.reset();
            }
        }
    }
    // The result is not needed: the lines start without an archive too, and the handlers and
    // housekeeping rounds try to open it again.
    openArchive();
    if (archive_)
        checkChain();
    startLines();
    if (housekeeping_) {
        housekeeping_->setInterval(config_.pollIntervalSeconds * 1000);
        housekeeping_->setEnabled(true);
    }
    // The first round runs at once instead of one poll interval later.
    housekeep();
}

void MonitorService::startLines()
{
    // Both times are in milliseconds: 10 s gives 10000 and 15 minutes give 900000. The minutes are
    // widened before multiplying, as an int would overflow from 35792 minutes on.
    const WatchTiming timing{config_.pollIntervalSeconds * 1000, qint64(config_.downloadIntervalMinutes) * 60 * 1000};
    for (const LineConfig& line : config_.lines) {
        std::unique_ptr<LineHost> host = parts_.lines(line, timing);
        if (!host)
            continue;
        connectLine(*host);
        for (int station : line.stations) {
            // Creates the entry if it is missing, because housekeep() walks health_ to know which
            // stations to reload.
            health_[station];
            loadStation(station);
            // Stays at its default when there is no archive, no logger or no readable cursor; the
            // watch then begins with no record known as kept.
            archive::RecordCursor cursor;
            if (archive_) {
                const auto logger = archive_->logger(station);
                if (logger.ok() && logger.value.id != 0)
                    if (const auto found = archive_->recordCursor(logger.value.id); found.ok())
                        cursor = found.value;
            }
            health_[station].lastNumberKept = cursor.lastNumber;
            host->invoke([station, cursor](LineWatch& w) { w.setCursor(station, cursor); });
        }
        // Listed before it starts: its first findings look their host up.
        LineHost& started = *host;
        hosts_.push_back(std::move(host));
        // Counted before the watch starts, so a line that stops straight away still finds itself
        // in the count that onLineStopped() lowers.
        ++running_;
        started.invoke([](LineWatch& w) { w.start(); });
    }
}

void MonitorService::connectLine(LineHost& host)
{
    LineWatch* watch = host.watch();
    const QString name = watch->line().name;
    connect(watch, &LineWatch::polled, this, &MonitorService::onPolled);
    connect(watch, &LineWatch::pollMissed, this, &MonitorService::onPollMissed);
    // By name: a queued signal of a line may come after its host is gone (a reload).
    connect(watch, &LineWatch::recordsRead, this,
            [this, name](int station, const CatchUp& up) { onRecords(name, station, up); });
    connect(watch, &LineWatch::clockRead, this, &MonitorService::onClock);
    connect(watch, &LineWatch::fellBack, this, [this](int station) {
        parts_.log(QCoreApplication::translate("monitor", "station %1: a record block went unanswered at full pace; "
                                                          "its blocks keep the specified pause from now on")
                       .arg(station));
    });
    connect(watch, &LineWatch::exchanged, this, [this](int, bus::ExchangeOutcome outcome) {
        ++exchanges_.byOutcome[device::OutcomeKey(outcome)];
        if (metrics_)
            metrics_->countExchange(device::OutcomeKey(outcome));
    });
    connect(watch, &LineWatch::portState, this, [this, name](bool open, const QString& reason) {
        parts_.log(open ? QStringLiteral("line %1: port open").arg(name) : QStringLiteral("line %1: %2").arg(name, reason));
    });
    connect(watch, &LineWatch::paused, this, [this, name](bool on) {
        parts_.log(on ? QStringLiteral("line %1: paused, the port is free").arg(name)
                      : QStringLiteral("line %1: resumed").arg(name));
    });
    connect(watch, &LineWatch::stopped, this, &MonitorService::onLineStopped);
    connect(watch, &LineWatch::roundDone, this,
            [this, name] { lastRoundMs_[name] = parts_.wallNow().toMSecsSinceEpoch(); });
    // Seeded with the present time so that linesAlive() gives a new line its full allowance before
    // the first round is done.
    lastRoundMs_[name] = parts_.wallNow().toMSecsSinceEpoch();
}

// One good poll ends a row of misses and clears CommLost, however long the station was silent. The
// values then go to the book, the publisher and the metrics, and the alarms are written once at
// the end.
void MonitorService::onPolled(int station, const LiveSample& sample)
{
    StationHealth& h = health_[station];
    h.missedInRow = 0;
    h.up = true;
    h.lastGoodPoll = sample.at;
    live_[station] = sample.tenths;
    book_.clear(SystemKey(station, alarms::AlarmKind::CommLost), QStringLiteral("the station answers again"));
    const qint64 atMs = sample.at.toMSecsSinceEpoch();
    // Index 0 is point 1. An empty place has no value to hold against limits, so the book is not
    // told of it, while the publisher and metrics below do get it as empty.
    for (qsizetype k = 0; k < sample.tenths.size(); ++k)
        if (sample.tenths[k])
            book_.sample(station, int(k + 1), atMs, *sample.tenths[k]);
    if (publisher_) {
        // As poll --mqtt sends them: one message a point, null for a place without a sensor.
        const publish::PublishSettings& live = publisher_->settings();
        const QString site = publish::TopicSite(live);
        QVector<publish::Message> messages;
        const std::map<int, QString>& units = units_[station];
        for (qsizetype k = 0; k < sample.tenths.size(); ++k) {
            const auto unit = units.find(int(k + 1));
            messages.append({publish::ValueTopic(live.prefix, site, station, int(k + 1)),
                             publish::ValuePayload(sample.at, sample.tenths[k],
                                                   unit == units.end() ? QString() : unit->second),
                             live.qos, false});
        }
        publisher_->publish(messages);
    }
    if (metrics_) {
        metrics_->setStation(station, true, atMs / 1000);
        // Values are kept in tenths: 215 is shown as 21.5.
        for (qsizetype k = 0; k < sample.tenths.size(); ++k)
            metrics_->setPoint(station, int(k + 1),
                               sample.tenths[k] ? std::optional<double>(*sample.tenths[k] / 10.0) : std::nullopt);
    }
    keepAlarms();
}

void MonitorService::onPollMissed(int station, bus::ExchangeOutcome outcome)
{
    StationHealth& h = health_[station];
    ++h.missedInRow;
    // With commLostPolls at 3, two misses are only counted and the third marks the station down.
    // Later misses raise the same key again with the higher count in the text.
    if (h.missedInRow >= config_.alarms.commLostPolls) {
        h.up = false;
        if (metrics_)
            metrics_->setStation(station, false,
                                 h.lastGoodPoll.isValid() ? std::optional<qint64>(h.lastGoodPoll.toSecsSinceEpoch())
                                                          : std::nullopt);
        book_.raise(SystemKey(station, alarms::AlarmKind::CommLost),
                    QStringLiteral("%1 polls in a row without a good reply (last: %2)")
                        .arg(h.missedInRow)
                        .arg(device::OutcomeText(outcome)));
    }
    keepAlarms();
}

LineHost* MonitorService::hostNamed(const QString& name) const
{
    for (const auto& host : hosts_)
        if (host->watch()->line().name == name)
            return host.get();
    return nullptr;
}

// Keeps a batch of records and then moves the cursor. Where the archive can't take the batch, the
// watch's cursor is set back so that the same records are read from the logger again.
void MonitorService::onRecords(const QString& line, int station, const CatchUp& up)
{
    LineHost* found = hostNamed(line);
    if (!found)
        return;  // a line of the configuration before a reload: the logger still holds them
    LineHost& host = *found;
    // Handled before the archive is needed, so a gap is noted even while the archive is away. Both
    // kinds of loss may come together and are then joined by a semicolon.
    if (up.lost) {
        QString detail;
        if (up.lost->before > 0)
            detail = QStringLiteral("records after %1 and before %2 are no longer in the logger's memory")
                         .arg(StampText(up.lost->after), StampText(up.lost->before));
        if (up.lost->unreachable > 0)
            detail += (detail.isEmpty() ? QString() : QStringLiteral("; "))
                      + QStringLiteral("%1 records lie beyond what a read can address").arg(up.lost->unreachable);
        book_.raise(SystemKey(station, alarms::AlarmKind::DataGap), detail);
    }
    if (!archive_ && !openArchive()) {
        // Without an archive the last number known to be kept is the only mark left to go back to.
        host.invoke([station, cursor = archive::RecordCursor{health_[station].lastNumberKept, 0, 0}](LineWatch& w) {
            w.setCursor(station, cursor);
        });
        return;
    }
    // The stored cursor is read before the merge, as the point to return to if the merge fails. A
    // station new to the archive has id 0 and keeps the default cursor.
    const qint64 logger = archive_->logger(station).value.id;
    archive::RecordCursor committed;
    if (logger != 0)
        committed = archive_->recordCursor(logger).value;
    if (!up.set.records.isEmpty()) {
        const archive::MergeResult merged = archive_->merge(up.set, QStringLiteral("logger-tool monitor"));
        if (!merged.ok()) {
            archiveProblem(QStringLiteral("merge"), merged.problem);
            // Read again from where the archive stands: the logger still holds them.
            host.invoke([station, committed](LineWatch& w) { w.setCursor(station, committed); });
            return;
        }
        if (merged.added > 0)
            parts_.log(QStringLiteral("station %1: %2 records kept, %3 already there")
                           .arg(station)
                           .arg(merged.added)
                           .arg(merged.present));
    }
    // Looked up again because a station's first merge may be what brings its logger into the
    // archive; the id from above would then still be 0.
    const qint64 id = archive_->logger(station).value.id;
    // The cursor is written only after the records are in. If the program ends in between, they
    // are read a second time and merged again, which costs time but leaves no gap. An unchanged
    // cursor is not written.
    if (id != 0 && !(up.cursor == committed)) {
        if (archive::Problem p = archive_->setRecordCursor(id, up.cursor); !p.ok()) {
            archiveProblem(QStringLiteral("cursor"), p);
            return;
        }
    }
    health_[station].lastNumberKept = up.cursor.lastNumber;
    archiveWorks();
    keepAlarms();
}

void MonitorService::onClock(int station, qint64 drift)
{
    const alarms::AlarmKey key = SystemKey(station, alarms::AlarmKind::ClockDrift);
    // The limit itself is still allowed: with 120 s, a drift of 120 clears the alarm and 121
    // raises it. A negative drift means the logger is behind, so -130 reads "130 s behind".
    if (qAbs(drift) > config_.alarms.clockDriftSeconds)
        book_.raise(key, QStringLiteral("the logger's clock is %1 s %2 the computer's (allowed: %3 s)")
                             .arg(qAbs(drift))
                             .arg(drift > 0 ? QStringLiteral("ahead of") : QStringLiteral("behind"))
                             .arg(config_.alarms.clockDriftSeconds));
    else
        book_.clear(key, QStringLiteral("the logger's clock is %1 s off").arg(drift));
    keepAlarms();
}

// Called at the end of the handlers, so that all changes of one event go out in one flush. Changes
// that fail to be written wait in the book for a later call.
void MonitorService::keepAlarms()
{
    if (book_.waiting() == 0)
        return;
    const archive::Problem p = book_.flush();
    if (p.ok())
        return;
    archiveProblem(QStringLiteral("alarms"), p);
}

void MonitorService::checkChain()
{
    // The check's own connection, on another thread: only the site, none of
    // this thread's clocks.
    archive::Options options;
    if (!parts_.site.isEmpty())
        options.site = parts_.site;
    chain_->check(config_.archive, options);
}

void MonitorService::onChainChecked(const ChainChecker::Result& result)
{
    // A check that could not be made says nothing about the chain, so it is logged and raises no
    // alarm.
    if (!result.ok()) {
        parts_.log(QCoreApplication::translate("monitor", "the hash chain could not be checked: %1").arg(result.problem.message()));
        return;
    }
    // Relies on a broken chain having at least one finding. An intact result leaves an alarm
    // raised earlier as it is.
    if (!result.value.intact())
        book_.raise(SystemKey(0, alarms::AlarmKind::ChainBroken), result.value.findings.first().text);
    keepAlarms();
}

// Notes whether the connection itself is gone, then goes on to the overload with plain text. A
// failed opening uses that one directly, since without archive_ each round opens anew anyway.
void MonitorService::archiveProblem(const QString& what, const archive::Problem& problem)
{
    // A server connection that broke does not come back by itself: made anew at the next round.
    if (problem.kind == archive::Problem::Kind::Unreachable)
        archiveLost_ = true;
    archiveProblem(what, problem.message());
}

void MonitorService::archiveProblem(const QString& what, const QString& message)
{
    // Told once an outage; the alarm says the rest.
    if (!archiveDown_)
        parts_.log(QStringLiteral("archive (%1): %2").arg(what, message));
    archiveDown_ = true;
    book_.raise(SystemKey(0, alarms::AlarmKind::ArchiveUnwritable), message);
}

// The one place that ends an outage: it lets the next problem be logged again and clears the
// alarm.
void MonitorService::archiveWorks()
{
    archiveDown_ = false;
    book_.clear(SystemKey(0, alarms::AlarmKind::ArchiveUnwritable), QStringLiteral("the archive takes writes again"));
}

void MonitorService::housekeep()
{
    // A lost connection still has its archive_ object and is replaced; a missing one is opened
    // from the start. With neither at hand the round ends and the counters below stand still.
    if (archive_ && archiveLost_)
        reconnectArchive();
    if (!archive_)
        openArchive();
    if (!archive_)
        return;
    if (++roundsSinceLimits_ >= kLimitsEveryRounds) {
        roundsSinceLimits_ = 0;
        for (const auto& [station, h] : health_)
            loadStation(station);
    }
    if (++roundsSinceChain_ >= kChainEveryRounds) {
        roundsSinceChain_ = 0;
        checkChain();
    }
    // Written first, because notifyRound() reads the open alarms from the archive and would
    // otherwise miss changes still waiting in the book.
    keepAlarms();
    if (archive::Problem p = book_.takeAcknowledgements(); !p.ok()) {
        // Not passed to archiveProblem(): a failed read of acknowledgements should not raise the
        // alarm for an archive that can't be written.
        if (p.kind == archive::Problem::Kind::Unreachable)
            archiveLost_ = true;
        parts_.log(QStringLiteral("acknowledgements not read: %1").arg(p.message()));
    }
    notifyRound();
}

void MonitorService::stop()
{
    stopping_ = true;
    afterStop_ = nullptr;  // a reload under way ends here
    if (housekeeping_)
        housekeeping_->setEnabled(false);
    // With no line running, no stopped signal would come to finish the job, so it is done here.
    // Otherwise finished() comes later from afterLinesStopped().
    if (running_ == 0) {
        book_.flush();
        emit finished();
        return;
    }
    for (const auto& host : hosts_)
        host->invoke([](LineWatch& w) { w.stop(); });
}

void MonitorService::onLineStopped()
{
    if (--running_ > 0)
        return;
    // Not while the last line's watch is still saying it stopped: its host
    // (and the watch with it) goes once that signal has returned.
    QMetaObject::invokeMethod(this, &MonitorService::afterLinesStopped, Qt::QueuedConnection);
}

void MonitorService::afterLinesStopped()
{
    // This call was queued, so lines may have been started meanwhile; their hosts must not be
    // joined and cleared.
    if (running_ > 0)
        return;
    for (const auto& host : hosts_)
        host->join();
    hosts_.clear();
    if (afterStop_ && !stopping_) {
        // Moved out and emptied before the call, so the step runs once and a new reconfigure()
        // made during it is not wiped afterwards.
        const auto next = std::move(afterStop_);
        afterStop_ = nullptr;
        next();
        return;
    }
    book_.flush();
    emit finished();
}

// Puts the new configuration in place only once the old lines have stopped. The step holds its own
// copy, since it may run long after this returns; a second call before then replaces it, so the
// latest configuration wins.
void MonitorService::reconfigure(const MonitorConfig& config)
{
    afterStop_ = [this, config] {
        // Both comparisons need the old configuration and must come before it is overwritten.
        const bool newArchive = config.archive != config_.archive;
        const bool newChannels = !(config.channels == config_.channels);
        config_ = config;
        if (newChannels)
            dispatcher_.reset();
        if (newArchive) {
            // Waiting changes belong to the old archive and are written there first. The book then
            // lets go of its pointer before the archive is destroyed.
            book_.flush();
            book_.setArchive(nullptr);
            archive_.reset();
        }
        stopping_ = false;
        start();
    };
    if (running_ == 0) {
        const auto next = std::move(afterStop_);
        afterStop_ = nullptr;
        next();
        return;
    }
    for (const auto& host : hosts_)
        host->invoke([](LineWatch& w) { w.stop(); });
}

// True means the line exists and was given the request, not that it has paused already; the
// watch's paused signal tells when it has.
bool MonitorService::pauseLine(const QString& name, bool pause)
{
    for (const auto& host : hosts_)
        if (host->watch()->line().name == name) {
            host->invoke([pause](LineWatch& w) { pause ? w.pause() : w.resume(); });
            return true;
        }
    return false;
}

// One late line is enough for false; with no lines the answer is true. The limit is inclusive:
// with 60000 allowed, a round 60000 ms ago passes and one 60001 ms ago does not.
bool MonitorService::linesAlive(qint64 allowMs) const
{
    const qint64 now = parts_.wallNow().toMSecsSinceEpoch();
    for (const auto& host : hosts_) {
        const QString& name = host->watch()->line().name;
        // A paused line does no rounds, so its old time must not count against it.
        if (host->watch()->isPaused())
            continue;
        const auto it = lastRoundMs_.find(name);
        if (it == lastRoundMs_.end() || now - it->second > allowMs)
            return false;
    }
    return true;
}

QStringList MonitorService::pausedLines() const
{
    QStringList names;
    for (const auto& host : hosts_)
        if (host->watch()->isPaused())
            names << host->watch()->line().name;
    return names;
}

}  // namespace monitor
