// The monitor's figures: one service watching 64 loggers x 64 points on 8
// simulated lines at a 10 s poll for two virtual days (CPU per day of wall
// time, resident memory after every hour, so the daily chain check's hour
// shows too), the alarm latency
// from the poll that raises an alarm to the notification handed to an SMTP
// server (aiosmtpd, when installed), and /metrics with 4,096 series.
#include "bus_port.h"
#include "record_memory.h"

#include "archive/archive.h"
#include "metrics/monitor_metrics.h"
#include "monitor/monitor_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int kLines = 8;
constexpr int kLoggersPerLine = 8;
constexpr int kPoints = 64;
constexpr qint64 kHourMs = 3600 * 1000;
constexpr int kHours = 48;  // two virtual days: the daily chain check comes round twice

// The process clock adds up all threads, so a chain check on a thread of its own is counted just
// as one on the service's thread is.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// The second field of statm is the resident size in pages, hence the page size: 25,600 pages of
// 4,096 bytes are 100.0 MB. An unreadable file gives 0.
double RssMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The lines of the scale run: each its own port with eight loggers.
class BusHost final : public monitor::LineHost {
public:
    // port_ keeps a reference to models, so models must stay declared before port_ and watch_: it
    // is then built first and destroyed last. The map is still empty here; the line factories
    // below fill it before they hand the host over. Every line opens port number 1, which BusPort
    // ignores.
    BusHost(const monitor::LineConfig& line, const monitor::WatchTiming& timing, sim::ManualClock& clock)
        : port_(models, clock), watch_(line, timing, port_, clock, [](platform::SerialPort& p) { return p.open(1); })
    {
    }
    monitor::LineWatch* watch() override { return &watch_; }
    // Runs fn at once on the caller's thread, with nothing queued, which is why join() has nothing
    // to wait for.
    void invoke(std::function<void(monitor::LineWatch&)> fn) override { fn(watch_); }
    void join() override {}
    std::map<int, std::unique_ptr<sim::LoggerModel>> models;

private:
    bench::BusPort port_;
    monitor::LineWatch watch_;
};

// `inlineChain`: the chain checked on the service's own thread, as it was
// before it had a thread of its own, for the figures side by side.
void ScaleRun(bool inlineChain)
{
    QTemporaryDir dir;
    sim::ManualClock clock;
    monitor::MonitorConfig config;
    config.archive = dir.filePath(QStringLiteral("archive.sqlite"));
    config.pollIntervalSeconds = 10;
    config.downloadIntervalMinutes = 15;
    for (int l = 0; l < kLines; ++l) {
        monitor::LineConfig line;
        line.name = QStringLiteral("line%1").arg(l + 1);
        line.port = QStringLiteral("COM%1").arg(l + 1);
        // Station numbers run on across the lines, so none occurs twice in the one archive: the
        // first line has 1 to 8, the last 57 to 64.
        for (int s = 0; s < kLoggersPerLine; ++s)
            line.stations << l * kLoggersPerLine + s + 1;
        config.lines << line;
    }
    // Plain pointers to hosts that the factory below gives away as unique_ptr; they serve only to
    // reach the models later on and must not be used once the hosts are gone.
    std::vector<BusHost*> hosts;
    monitor::ServiceParts parts;
    // The service takes its wall time and its timers from the manual clock, so a poll interval
    // passes only when clock.advance() is called.
    parts.wallNow = [&clock] { return clock.localNow(); };
    parts.lines = [&](const monitor::LineConfig& line, const monitor::WatchTiming& timing) {
        auto host = std::make_unique<BusHost>(line, timing, clock);
        for (int station : line.stations) {
            auto model = std::make_unique<sim::LoggerModel>();
            sim::InstallStandardFeatures(*model);
            model->station = quint8(station);
            sim::RecordMemory::Fill(*model, kPoints, 0);
            host->models[station] = std::move(model);
        }
        hosts.push_back(host.get());
        return host;
    };
    parts.log = [](const QString&) {};
    parts.timer = [&clock] { return clock.createTimer(); };
    // The job runs to its end inside this call, and its finding is handed over before the call
    // returns.
    if (inlineChain)
        parts.chainRunner = [](monitor::ChainChecker::Job job, monitor::ChainChecker::Done done) { done(job()); };
    monitor::MonitorService service(config, parts);
    // The check's finding comes back through the event loop; virtual time does not run it.
    const auto letChainFinish = [&service] {
        QCoreApplication::processEvents();
        // The check runs in real time while the virtual clock stands still, so no polls pile up
        // meanwhile. The 2 ms sleep keeps this wait from spinning, which would add to the CPU time
        // being measured.
        while (service.checkingChain()) {
            usleep(2000);
            QCoreApplication::processEvents();
        }
    };
    // Each logger takes a record every 10 minutes, as a cold store's do.
    int taken = 0;
    // A std::function because the body has to name itself: each run books the next one 600 virtual
    // seconds later, which makes six records an hour for each logger. The count goes to Fill() as
    // its last argument, following the 0 used when the models were made.
    std::function<void()> takeRecords = [&] {
        ++taken;
        for (BusHost* host : hosts)
            for (auto& [station, model] : host->models)
                sim::RecordMemory::Fill(*model, kPoints, taken);
        clock.schedule(clock.nowMs() + 600 * 1000, takeRecords);
    };
    clock.schedule(600 * 1000, takeRecords);
    service.start();

    // The first hour passes before the CPU clock is read, so start-up and the first download are
    // left out of the CPU figure, and its memory is the base for the growth printed at the end.
    clock.advance(kHourMs);
    letChainFinish();
    const double rssFirstHour = RssMb();
    const double cpuStart = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    std::printf("scale, chain check %s: resident memory after each hour (MB)\n",
                inlineChain ? "on the service's thread" : "on a thread of its own");
    std::printf("  hour  1: %.1f\n", rssFirstHour);
    double rssDay1 = 0;
    // Pass number hour ends at virtual hour hour + 1: pass 1 prints hour 2, and pass 23 ends the
    // first day and sets rssDay1.
    for (int hour = 1; hour < kHours; ++hour) {
        clock.advance(kHourMs);
        letChainFinish();
        const double rss = RssMb();
        if (hour + 1 == 24)
            rssDay1 = rss;
        std::printf("  hour %2d: %.1f\n", hour + 1, rss);
    }
    const double cpu = CpuSeconds() - cpuStart;
    const double rssLastHour = RssMb();
    qint64 exchanges = 0;
    for (const auto& [outcome, n] : service.exchanges().byOutcome)
        exchanges += qint64(n);
    // The same 47 hours that the CPU time covers, 169,200 s; 1,692 s of CPU time would thus print
    // as 1 %.
    const double virtualSeconds = (kHours - 1) * 3600.0;
    std::printf("scale: %d loggers x %d points on %d lines, 10 s poll, %d virtual hours after the first\n",
                kLines * kLoggersPerLine, kPoints, kLines, kHours - 1);
    std::printf("  exchanges %lld, records taken per logger %d\n", (long long)exchanges, taken);
    std::printf("  CPU %.1f s for %.0f s of watching: %.3f %% of a core (target < 2 %%), wall %.1f s\n", cpu,
                virtualSeconds, 100.0 * cpu / virtualSeconds, wall.elapsed() / 1000.0);
    std::printf("  resident memory: %.1f MB after hour 1, %.1f MB after hour 24, %.1f MB after hour %d (%+.1f MB)\n",
                rssFirstHour, rssDay1, rssLastHour, kHours, rssLastHour - rssFirstHour);
}

// The receiver's messages so far.
int Messages(const QString& folder) { return int(QDir(folder).entryList({QStringLiteral("*.eml")}, QDir::Files).size()); }

// Polls run on virtual time, but the mail goes to a real server process over loopback, so the
// figure is the real time from the clock step that raises the alarm to the message file showing up
// in the folder.
void LatencyRun()
{
    QTemporaryDir dir;
    const QString mail = dir.filePath(QStringLiteral("mail"));
    QDir().mkpath(mail);
    const QString ready = dir.filePath(QStringLiteral("ready"));
    QProcess smtp;
    smtp.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(LOGGER_NOTIFY_TESTS "/smtp_receiver.py"),
                                                    QStringLiteral("--folder"), mail, QStringLiteral("--ready"), ready});
    QElapsedTimer started;
    started.start();
    // Ends when the ready file appears, after 10 s, or as soon as the process has ended, for
    // instance because a module is missing. No event loop runs here, so waitForFinished() is both
    // the pause and what lets QProcess notice the end.
    while (!QFile::exists(ready) && started.elapsed() < 10000 && smtp.state() != QProcess::NotRunning)
        smtp.waitForFinished(50);
    QFile readyFile(ready);
    if (!readyFile.open(QIODevice::ReadOnly)) {
        std::printf("latency: no SMTP server (python3-aiosmtpd is not installed)\n");
        return;
    }
    // The receiver writes the port it listens on into the ready file.
    const int port = readyFile.readAll().trimmed().toInt();

    sim::ManualClock clock;
    monitor::MonitorConfig config;
    config.archive = dir.filePath(QStringLiteral("archive.sqlite"));
    config.pollIntervalSeconds = 10;
    config.downloadIntervalMinutes = 60;
    config.lines << monitor::LineConfig{QStringLiteral("north"), QStringLiteral("COM1"), 9600, {2}, 500};
    monitor::ChannelConfig channel;
    channel.name = QStringLiteral("mail");
    channel.kind = monitor::ChannelConfig::Kind::Email;
    channel.url = QStringLiteral("smtp://127.0.0.1:%1").arg(port);
    channel.from = QStringLiteral("logger@example.org");
    channel.to = {QStringLiteral("quality@example.org")};
    config.channels << channel;
    config.alarms.channels = {QStringLiteral("mail")};
    config.alarms.repeatMinutes = 0;
    {
        // The limit is written through a handle that goes away with this block, before the service
        // is built on the same path. The 80 lies between the 50 and the 90 that the loop below
        // puts into the register, and station 2 must match the line's station and the model's.
        auto opened = archive::Archive::open(config.archive);
        archive::PointSetting setting;
        setting.point = 1;
        setting.upperTenths = 80;
        setting.alarmDelaySeconds = 60;
        archive::AuditEntry entry;
        entry.kind = archive::AuditKind::PointAlarm;
        opened.archive->setPointAlarm(2, setting, {1, 0, std::nullopt}, entry);
    }
    sim::LoggerModel* logger = nullptr;
    monitor::ServiceParts parts;
    parts.wallNow = [&clock] { return clock.localNow(); };
    parts.lines = [&](const monitor::LineConfig& line, const monitor::WatchTiming& timing) {
        auto host = std::make_unique<BusHost>(line, timing, clock);
        auto model = std::make_unique<sim::LoggerModel>();
        sim::InstallStandardFeatures(*model);
        model->station = 2;
        model->liveValues = sim::LiveValueKind::Held;
        sim::RecordMemory::Fill(*model, 4, 0);
        model->setReg(0, 50);
        // The host owns the model; this pointer lets the loop change the measured value while the
        // service is polling.
        logger = model.get();
        host->models[2] = std::move(model);
        return host;
    };
    parts.log = [](const QString&) {};
    parts.timer = [&clock] { return clock.createTimer(); };
    monitor::MonitorService service(config, parts);
    service.start();
    clock.advance(15000);

    // Turns the event loop until the folder holds count messages in all; messages are never
    // removed, so count is a running total. The virtual clock does not move in here.
    const auto waitFor = [&](int count) {
        while (Messages(mail) < count)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    };
    std::vector<double> ms;
    int expected = 0;
    // Each round brings two mails, one for the alarm and one for its clearing, so expected ends at
    // 200. Only the first is timed; waiting for the second keeps it from being taken for the next
    // round's alarm.
    for (int i = 0; i < 100; ++i) {
        logger->setReg(0, 90);
        clock.advance(50000);  // out of limits, the delay running
        // Started after the 50 s step, so the work of the earlier polls is not in the figure.
        QElapsedTimer t;
        t.start();
        clock.advance(10000);  // the first poll past the delay
        waitFor(++expected);
        ms.push_back(t.nsecsElapsed() / 1e6);
        logger->setReg(0, 50);
        clock.advance(10000);  // cleared: told too
        waitFor(++expected);
    }
    // The percentiles are picked by index and need sorted values. With 100 of them p50 is index 50
    // and p99 is index 99, the same value as the maximum.
    std::sort(ms.begin(), ms.end());
    std::printf("latency: from the poll past the delay to the mail taken by the SMTP server, %zu alarms: p50 %.1f ms, "
                "p99 %.1f ms, max %.1f ms (target: one poll interval + 5 s)\n",
                ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back());
    // Waits up to 5 s for the receiver to end, as its mail folder is deleted with dir on return.
    smtp.terminate();
    smtp.waitForFinished(5000);
}

void MetricsRun()
{
    metrics::MonitorMetrics m;
    // Port 0 lets the system choose a free port, which m.port() gives to the client below. The
    // returned text is the reason for a failure and is empty on success.
    if (const QString problem = m.listen(QStringLiteral("127.0.0.1:0")); !problem.isEmpty()) {
        std::printf("metrics: %s\n", qPrintable(problem));
        return;
    }
    // 64 stations by 64 points make the 4,096 series; the values run from 20.1 for point 1 to 26.4
    // for point 64.
    for (int station = 1; station <= 64; ++station)
        for (int point = 1; point <= 64; ++point)
            m.setPoint(station, point, 20.0 + point / 10.0);
    // A plain HTTP/1.0 client, so the figure is the endpoint's, not a client library's.
    std::vector<double> ms;
    qsizetype bytes = 0;
    // The first scrape is made but not counted, which leaves 200 times: p50 is index 100, p99
    // index 198 and the maximum index 199. Each time includes making the connection.
    for (int i = 0; i < 201; ++i) {
        QElapsedTimer t;
        t.start();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(m.port()));
        if (!socket.waitForConnected(5000))
            break;
        socket.write("GET /metrics HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray reply;
        // The reply is taken as complete when the server closes the connection; no length is read
        // from the headers.
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
            reply += socket.readAll();
        // Fetches what came in together with the close, after which the loop no longer runs. The
        // size printed includes the status line and headers.
        reply += socket.readAll();
        bytes = reply.size();
        if (i > 0)
            ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("metrics: 4096 point series (%lld bytes), %zu scrapes: p50 %.2f ms, p99 %.2f ms, max %.2f ms (target <= 10 ms)\n",
                (long long)bytes, ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // --inline-chain: only the scale run, the chain checked on the service's
    // thread as before (a process of its own, so the memory figures compare).
    if (app.arguments().contains(QStringLiteral("--inline-chain"))) {
        ScaleRun(true);
        return 0;
    }
    // The scale run comes first, so its memory figures hold nothing that the other two runs
    // allocate.
    ScaleRun(false);
    LatencyRun();
    MetricsRun();
    return 0;
}
