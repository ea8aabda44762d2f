// bench-lines: the serial line and the same line behind ser2net (raw TCP and
// RFC 2217 on loopback), side by side in one run, against simulated loggers in
// wire-time mode on a pseudo-terminal: one parameter read against its wire
// time, the one-key download against its wire time and the specified
// pauses, and a scan of stations 1..32 with four loggers against the wire
// times and the reply waits of the silent stations.
#include "bus/link.h"
#include "bus/register_reads.h"
#include "cli/scan.h"
#include "lines/network_line.h"
#include "logger_model.h"
#include "platform/qt_serial_port.h"
#include "platform/system_clock.h"
#include "pty_server.h"
#include "record_memory.h"
#include "records/download_core.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <deque>

namespace {

// Times the same three jobs, single reads, one download and one scan, over three routes to one set
// of simulated loggers, and prints them in columns beside the time the line itself must take. A
// thread of its own serves the loggers while main runs Measure on the direct line, then on each
// ser2net port in turn, since the routes share one terminal. Each Measure fills a Figures, whose
// byte and exchange counts main later turns into the bound for that same download. The targets are
// printed for the reader, and the exit code tells whether each route read, downloaded and found
// its loggers.
constexpr int kPoints = 8;
constexpr int kBlockPauseMs = 600;  // the block loop's pause between blocks
// The first station is the one that Measure reads and downloads from, so run() fills the record
// memory of that one; the others answer the scan.
const QVector<int> kLoggers{2, 9, 17, 25};

// The loggers on one pseudo-terminal, served from a thread of their own so
// that the wire time they take does not hold the tool's event loop.
class Loggers : public QThread {
public:
    Loggers(int baud, int responseMs, int records) : baud_(baud), responseMs_(responseMs), records_(records) {}
    // The thread sits in exec() until quit() ends it, and wait() must follow because destroying a
    // QThread that still runs aborts the program.
    ~Loggers() override
    {
        quit();
        wait();
    }
    // Starts the thread and blocks until run() has stored the terminal's path. Returns an empty
    // string when the terminal could not be made. It fits one call per object.
    QString serve()
    {
        start();
        ready_.acquire();
        return slave_;
    }

protected:
    // The models and the server are locals here, so they last exactly as long as this thread's
    // event loop.
    void run() override
    {
        std::deque<sim::LoggerModel> models(size_t(kLoggers.size()));
        for (int i = 0; i < kLoggers.size(); ++i) {
            models[size_t(i)].station = quint8(kLoggers[i]);
            sim::InstallStandardFeatures(models[size_t(i)]);
            // The same count goes to the record memory below and to DownloadRecords in Measure;
            // the three must agree for the records to be read as they were written.
            models[size_t(i)].setReg(161, kPoints);
        }
        sim::RecordMemory::Fill(models.front(), kPoints, records_);
        sim::PtyServer server(models.front());
        for (size_t i = 1; i < models.size(); ++i)
            server.addLogger(models[i]);
        // Timing, baud rate and response time are set before start(), so the first request is
        // already answered at the pace the bounds assume.
        server.wireTime = true;
        server.baud = baud_;
        server.responseMs = responseMs_;
        slave_ = server.start() ? server.slavePath() : QString();
        // Released on failure too, or serve() would wait for ever. The release comes after slave_
        // is written, which makes the path visible to the waiting thread.
        ready_.release();
        exec();
    }

private:
    int baud_, responseMs_, records_;
    QString slave_;
    QSemaphore ready_;
};

// The zeros and the false ok are what a route keeps when it could not be opened or stopped half
// way, so its column still prints.
struct Figures {
    double readMedianMs = 0, readWorstMs = 0;
    double downloadMs = 0;
    int blocks = 0, records = 0;
    qint64 downloadBytes = 0;  // request and reply bytes of every exchange
    int downloadExchanges = 0;
    double scanMs = 0;
    int found = 0;
    bool ok = false;
};

// Ten bit times a byte, in milliseconds: 15 bytes at 9600 baud take 15 * 10000 / 9600 = 15.6 ms.
double LineMs(qint64 bytes, int baud) { return double(bytes) * 10000.0 / baud; }

// Runs the reads, the download and the scan in that order on an opened link. The first failure
// returns what has been measured so far with ok still false. repeats must be at least 1, as the
// median indexes into the list of reads.
Figures Measure(bus::Link& link, platform::Clock& clock, int repeats, int scanWaitMs)
{
    Figures f;
    const auto lease = link.begin(true);
    QVector<double> reads;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        const auto value = bus::ReadRegister(link, quint8(kLoggers.front()), 153, 500);
        reads << double(t.nsecsElapsed()) / 1e6;
        if (!value.value)
            return f;
        // The pause lies outside the timed span, so it spaces the reads without adding to their
        // figures.
        clock.waitFor(20);
    }
    std::sort(reads.begin(), reads.end());
    // For an even count this is the upper of the two middle values: of 40 reads, the 21st in
    // order.
    f.readMedianMs = reads[reads.size() / 2];
    f.readWorstMs = reads.last();

    // Gives the connection a receiver of its own, so that it can be cut below without touching
    // other listeners of the link.
    QObject counter;
    QObject::connect(&link, &bus::Link::exchanged, &counter, [&f](const bus::Exchange& e) {
        f.downloadBytes += e.request.size() + e.reply.size();
        ++f.downloadExchanges;
    });
    QElapsedTimer t;
    t.start();
    const auto download = records::DownloadRecords(link, quint8(kLoggers.front()), kPoints);
    f.downloadMs = double(t.nsecsElapsed()) / 1e6;
    // Cut before the scan, whose exchanges would otherwise be added to the download's bytes and
    // raise its bound.
    QObject::disconnect(&link, nullptr, &counter, nullptr);
    if (!download.ok())
        return f;
    f.blocks = download.value->blocks.blocks.size();
    f.records = download.value->records.records.size();

    QVector<int> stations;
    for (int s = 1; s <= 32; ++s)
        stations << s;
    t.restart();
    const cli::ScanResult scan = cli::ScanStations(link, stations, scanWaitMs);
    f.scanMs = double(t.nsecsElapsed()) / 1e6;
    f.found = scan.found.size();
    // The scan has to find as many stations as there are loggers; the count is compared, not the
    // station numbers.
    f.ok = f.found == kLoggers.size();
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The serial line and the same line behind ser2net, side by side."));
    parser.addHelpOption();
    const QCommandLineOption baudOption("baud", "Baud rate (default 9600).", "n", "9600");
    const QCommandLineOption responseOption("response-ms", "The loggers' response time (default 20).", "ms", "20");
    const QCommandLineOption recordsOption("records", "Records in memory (default 300).", "n", "300");
    const QCommandLineOption repeatsOption("repeats", "Parameter reads to time (default 40).", "n", "40");
    const QCommandLineOption servicesOption("services", "The script that starts ser2net (default: the checkout's scripts/services).",
                                            "file", QStringLiteral(LOGGER_SERVICES_SCRIPT));
    parser.addOptions({baudOption, responseOption, recordsOption, repeatsOption, servicesOption});
    parser.process(app);
    const int baud = parser.value(baudOption).toInt();
    const int responseMs = parser.value(responseOption).toInt();
    const int records = parser.value(recordsOption).toInt();
    const int repeats = qMax(1, parser.value(repeatsOption).toInt());
    const QString servicesScript = parser.value(servicesOption);

    Loggers loggers(baud, responseMs, records);
    const QString slave = loggers.serve();
    if (slave.isEmpty()) {
        fprintf(stderr, "bench-lines: no pseudo-terminal\n");
        return 1;
    }
    platform::SystemClock clock;

    // The serial line first: ser2net opens the terminal only once a client connects.
    Figures serial;
    {
        // The port and its link live in this block alone, so the terminal is released before
        // ser2net is started on it.
        QTemporaryDir folder;
        platform::QtSerialPort port(folder.path());
        port.applySettings(platform::SettingsText(baud));
        if (port.openDevice(slave) != platform::OpenResult::Opened) {
            fprintf(stderr, "bench-lines: cannot open %s\n", qPrintable(slave));
            return 1;
        }
        bus::Link link(port, clock);
        link.OpenOnComm();
        serial = Measure(link, clock, repeats, cli::ScanWaitMs(baud));
    }

    // Then the same line behind ser2net, raw and through RFC 2217, one after the other.
    Figures network, telnet;
    QTemporaryDir services;
    QProcess script;
    script.start(servicesScript, {"ser2net", "start", services.path(), slave});
    script.waitForFinished(30000);
    const QStringList ports = QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed().split(u' ');
    // The script must succeed and print exactly two ports, raw first and RFC 2217 second, as the
    // loop below picks them by position.
    const bool ser2net = script.exitCode() == 0 && ports.size() == 2;
    constexpr int kGatewayAllowanceMs = 100;  // as the scan waits on a network line
    if (ser2net) {
        for (const auto& [kind, into] : {std::pair{lines::LineKind::RawTcp, &network}, std::pair{lines::LineKind::Rfc2217, &telnet}}) {
            lines::NetworkLine line(clock);
            line.applySettings(platform::SettingsText(baud));
            const quint16 port = quint16((kind == lines::LineKind::RawTcp ? ports[0] : ports[1]).toUInt());
            if (line.connectTo({kind, QStringLiteral("127.0.0.1"), port, {}}) != platform::OpenResult::Opened) {
                fprintf(stderr, "bench-lines: %s\n", qPrintable(line.openProblem()));
                // The skipped route keeps its zeros and ok = false, so the other route is still
                // measured but the exit code is 1.
                continue;
            }
            bus::Link link(line, clock);
            link.OpenOnComm();
            *into = Measure(link, clock, repeats, cli::ScanWaitMs(baud) + kGatewayAllowanceMs);
            line.close();
            clock.waitFor(200, {});  // ser2net lets the terminal go before the next connection takes it
        }
        QProcess::execute(servicesScript, {"ser2net", "stop", services.path()});
    } else {
        fprintf(stderr, "bench-lines: ser2net did not start: %s\n", script.readAllStandardError().constData());
    }

    // One read is 15 bytes both ways plus the response time: at 9600 baud and 20 ms, 15.6 + 20 =
    // 35.6 ms, which puts the target for the slowest read at 42.6 ms.
    const double readWire = LineMs(8 + 7, baud) + responseMs;
    printf("bench-lines: %d baud, loggers answer after %d ms, %d records of %d points, stations %d, %d, %d, %d\n", baud,
           responseMs, records, kPoints, kLoggers[0], kLoggers[1], kLoggers[2], kLoggers[3]);
    printf("%-40s %11s %11s %11s %9s\n", "", "serial", "ser2net raw", "rfc2217", "target");
    printf("%-40s %11.1f %11.1f %11.1f %9s\n", "parameter read, median (ms)", serial.readMedianMs, network.readMedianMs, telnet.readMedianMs, "");
    printf("%-40s %11.1f %11.1f %11.1f %9.1f\n", "parameter read, slowest (ms)", serial.readWorstMs, network.readWorstMs, telnet.readWorstMs,
           readWire + 7);
    printf("%-40s %11.1f %11.1f %11.1f\n", "  wire time (ms)", readWire, readWire, readWire);
    // Pauses fall between blocks, hence one fewer than the blocks. With 2000 bytes, 20 exchanges
    // and 3 blocks at 9600 baud and 20 ms: 2083 + 400 + 1200 = 3683 ms.
    const auto downloadBound = [&](const Figures& f) {
        return LineMs(f.downloadBytes, baud) + double(f.downloadExchanges) * responseMs + double(qMax(0, f.blocks - 1)) * kBlockPauseMs;
    };
    // The floor of 1 ms keeps a route that was never measured, with a bound of 0, from dividing by
    // zero; its ratio prints as 0.
    const auto ratio = [](double ms, double bound) { return ms / qMax(1.0, bound); };
    printf("%-40s %11.0f %11.0f %11.0f\n", "one-key download (ms)", serial.downloadMs, network.downloadMs, telnet.downloadMs);
    printf("%-40s %11.0f %11.0f %11.0f\n", "  wire time + specified pauses (ms)", downloadBound(serial), downloadBound(network),
           downloadBound(telnet));
    printf("%-40s %11.3f %11.3f %11.3f %9.3f\n", "  ratio", ratio(serial.downloadMs, downloadBound(serial)),
           ratio(network.downloadMs, downloadBound(network)), ratio(telnet.downloadMs, downloadBound(telnet)), 1.03);
    // Four stations cost a read each and the other 28 a full wait: with a read of 35.6 ms and a
    // wait of 100 ms, about 142 + 2800 = 2942 ms.
    const auto scanBound = [&](int waitMs) {
        return kLoggers.size() * readWire + (32 - kLoggers.size()) * double(waitMs);
    };
    // The network wait must be the one handed to Measure above, or the scan would be held against
    // a bound it did not run under.
    const int serialWait = cli::ScanWaitMs(baud), networkWait = serialWait + kGatewayAllowanceMs;
    printf("%-40s %11.0f %11.0f %11.0f\n", "scan 1-32, four loggers (ms)", serial.scanMs, network.scanMs, telnet.scanMs);
    printf("%-40s %11d %11d %11d\n", "  reply wait of a silent station (ms)", serialWait, networkWait, networkWait);
    printf("%-40s %11.0f %11.0f %11.0f\n", "  wire times + waits of the silent (ms)", scanBound(serialWait), scanBound(networkWait),
           scanBound(networkWait));
    printf("%-40s %11.3f %11.3f %11.3f %9.3f\n", "  ratio", ratio(serial.scanMs, scanBound(serialWait)),
           ratio(network.scanMs, scanBound(networkWait)), ratio(telnet.scanMs, scanBound(networkWait)), 1.05);
    printf("%-40s %11s %11s %11s\n", "all read and found", serial.ok ? "yes" : "NO", network.ok ? "yes" : "NO", telnet.ok ? "yes" : "NO");
    return serial.ok && network.ok && telnet.ok ? 0 : 1;
}
