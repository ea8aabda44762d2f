// bench-exchange: the real exchange (serial port, system clock, link) over a
// pseudo-terminal against the simulated logger in wire-time mode. For each
// kind of command it prints the time of one exchange against the time its
// bytes take on the line, and for a block download its time against the line
// time plus the logger's response times plus the pauses between blocks.
#include "sim_thread.h"

#include "bus/requests.h"
#include "bus/link.h"
#include "bus/reply_frame.h"
#include "logger_model.h"
#include "platform/qt_serial_port.h"
#include "platform/system_clock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Names both the link the simulator makes and the port opened in main, so the two ends meet only
// while they share it.
constexpr int kPort = 4;
constexpr int kStation = 2;
constexpr int kBlockPauseMs = 600;
// Allowed per exchange on top of line time and response time, whatever the baud rate.
constexpr double kCommandSlackMs = 15;
// A fraction applied in both directions: a download more than 5 % too fast is reported as OVER
// too.
constexpr double kDownloadTolerance = 0.05;

// One row of the command table. An empty unavailable text means the cycle is run and timed.
struct Command {
    const char* name;
    bus::Cycle cycle;
    QString unavailable;  // why it cannot be measured, if it cannot
};

// Ten bits a byte, in milliseconds: 15 bytes at 9600 baud take 15.6 ms.
double LineMs(int bytes, int baud) { return bytes * 10000.0 / baud; }

// User plus system time of the whole process. The simulated logger runs on a thread of this
// process, so its work is counted as well.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Works on its own copy of the cycle, so only the returned one carries the new wait.
bus::Cycle Waiting(bus::Cycle cycle, int waitMs)
{
    cycle.waitMs = waitMs;
    return cycle;
}

// A whole reply (not an exception) with nothing around it, as the reply rule finds it.
bool Complete(const bus::Cycle& cycle, const QByteArray& reply)
{
    const bus::ReplyFrame found = bus::FindReply(cycle.request, reply, bus::ExpectedReplyLength(cycle.request));
    // The length test also rejects a valid frame with stray bytes around it, since the reply is
    // then longer than the frame found.
    return found.status == bus::ExchangeOutcome::Complete && found.length == reply.size();
}

// Times exchanges over a link that is already open. The link is borrowed and must outlive this
// object. commands() measures each kind of request alone, download() a run of blocks with pauses;
// both ask blockCycle() which block read the simulator can answer.
class Bench {
public:
    Bench(bus::Link& link, int baud, int responseMs) : link_(link), baud_(baud), responseMs_(responseMs) {}

    // The block read: function 4 from the record memory when the simulated
    // logger has one, otherwise a read of 100 holding registers of the same size.
    bus::Cycle blockCycle(int block, bool* stand_in)
    {
        // 100 registers are 200 bytes, and the address moves on by that amount per block.
        const int address = block * 200;
        bus::Cycle fn4 = bus::ReadInputRegisters(kStation, quint16(address), 100);
        // The probe is a real exchange on the link, so callers make it before starting their
        // timers. Without a record memory the first test fails and nothing is sent.
        if (sim::MakeRecordMemory() && Complete(fn4, link_.run(fn4).reply)) {
            *stand_in = false;
            return fn4;
        }
        *stand_in = true;
        // Returned without being tried: a failure shows up later in the count of incomplete
        // replies.
        return bus::ReadHoldingRegisters(kStation, quint16(address), 100);
    }

    void commands(int repeat)
    {
        // Its reply and time are dropped, so any cost peculiar to it stays out of the first row.
        link_.run(bus::ReadHoldingRegisters(kStation, 0, 1));  // the first exchange after the open
        bool standIn = false;
        // Must come before the table is built, because the block row takes both its cycle and its
        // label from the result.
        const bus::Cycle block = blockCycle(0, &standIn);
        std::vector<Command> commands = {
            {"poll of 16 registers", bus::LivePoll(kStation, 3, 0, 16), {}},
            {"poll of 64 registers", bus::LivePoll(kStation, 3, 0, 64), {}},
            {"parameter read", bus::ReadHoldingRegisters(kStation, 150, 1), {}},
            {"clock read", Waiting(bus::ReadHoldingRegisters(kStation, 0x91, 4), 400), {}},
            {"register write", bus::WriteRegister(kStation, 150, 180), {}},
            {"serial table of 16", bus::ReadSerialTable(kStation, 1, 16),
             sim::MakeSerialTables() ? QString() : QStringLiteral("not available: the simulated logger has no serial tables")},
            {standIn ? "block of 100 (fn 3 stand-in)" : "block of 100 (fn 4)", block, {}},
            {AddressReadStandInNeeded() ? "address read (stand-in reply)" : "address read",
             bus::ReadAddress(), {}},
        };
        printf("%-30s %6s %8s %8s %8s %6s %8s  %s\n", "command", "wait", "mean", "max", "line", "ratio",
               "budget", "verdict");
        for (const Command& c : commands) {
            // Such a row still appears, with its wait and the reason in place of figures.
            if (!c.unavailable.isEmpty()) {
                printf("%-30s %6d  %s\n", c.name, c.cycle.waitMs, qPrintable(c.unavailable));
                continue;
            }
            // A reply of unknown length is timed by the bytes that came and
            // ends after the silence that completes it.
            const int expected = bus::ExpectedReplyLength(c.cycle.request);
            double total = 0, worst = 0;
            // For a reply of unknown length expected is 0, and replyBytes becomes the size of the
            // latest reply.
            int incomplete = 0, replyBytes = expected;
            for (int i = 0; i < repeat; ++i) {
                QElapsedTimer t;
                t.start();
                const QByteArray reply = link_.run(c.cycle).reply;
                const double ms = t.nsecsElapsed() / 1e6;
                total += ms;
                worst = std::max(worst, ms);
                // An incomplete reply still counts in the mean and the maximum; it is reported
                // beside the verdict and does not alter it.
                incomplete += Complete(c.cycle, reply) ? 0 : 1;
                if (expected == 0)
                    replyBytes = int(reply.size());
            }
            const double line = LineMs(int(c.cycle.request.size()) + replyBytes, baud_);
            // A one-register read of 8 bytes out and 7 back at 9600 baud, with a 20 ms response,
            // may take 15.6 + 20 + 15 = 50.6 ms.
            const double budget = line + responseMs_ + kCommandSlackMs + (expected == 0 ? bus::SilenceMs(baud_) : 0);
            // Needs repeat to be at least 1, which main ensures.
            const double mean = total / repeat;
            // The verdict rests on the slowest exchange, so one late reply gives OVER even when
            // the mean is within budget.
            printf("%-30s %6d %8.1f %8.1f %8.1f %6.2f %8.1f  %s", c.name, c.cycle.waitMs, mean, worst, line,
                   mean / line, budget, worst <= budget ? "ok" : "OVER");
            if (incomplete)
                printf(" (%d of %d replies incomplete)", incomplete, repeat);
            printf("\n");
        }
    }

    void download(int blocks)
    {
        bool standIn = false;
        // Called only for the flag; the probe it may send falls before the clocks start.
        blockCycle(0, &standIn);
        double expected = 0;
        int incomplete = 0;
        const double cpuStart = CpuSeconds();
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < blocks; ++k) {
            // The cast wraps above 65535: block 327 starts at 65400, but block 328 would start
            // again at 64.
            const quint16 address = quint16(k * 200);
            // Built here and not through blockCycle(), which would add a probe to every block.
            const bus::Cycle cycle = standIn ? bus::ReadHoldingRegisters(kStation, address, 100)
                                             : bus::ReadInputRegisters(kStation, address, 100);
            // Per block at 9600 baud with a 20 ms response: 213 bytes take 221.9 ms, plus 20 and
            // 600, so 841.9 ms, or about 276 s for 328 blocks.
            expected += LineMs(int(cycle.request.size()) + bus::ExpectedReplyLength(cycle.request), baud_)
                        + responseMs_ + kBlockPauseMs;
            incomplete += Complete(cycle, link_.run(cycle).reply) ? 0 : 1;
            // Also runs after the last block, matching the pause that expected adds for each one.
            link_.pause(kBlockPauseMs);
        }
        const double seconds = t.nsecsElapsed() / 1e9;
        const double cpu = CpuSeconds() - cpuStart;
        // Relative deviation: 0.02 means 2 % longer than expected, a negative value means faster.
        const double over = seconds * 1000 / expected - 1;
        printf("download of %d blocks%s: %.2f s against %.2f s (line + response + pauses): %+.2f %%  %s;"
               " CPU %.1f %% of one core",
               blocks, standIn ? " (fn 3 stand-in)" : "", seconds, expected / 1000, over * 100,
               std::abs(over) <= kDownloadTolerance ? "ok" : "OVER", 100 * cpu / seconds);
        if (incomplete)
            printf(" (%d blocks incomplete)", incomplete);
        printf("\n");
    }

private:
    bus::Link& link_;
    int baud_;
    int responseMs_;
};

}  // namespace

// Runs the whole set once per baud rate, each with a fresh simulator, port and link. The exit code
// is 1 only when the simulator or port cannot be set up; an OVER verdict is just printed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Exchange timing against the simulated logger in wire-time mode."));
    parser.addHelpOption();
    const QCommandLineOption blocksOption(QStringLiteral("blocks"), QStringLiteral("Blocks of the download (default 328)."),
                                          QStringLiteral("n"), QStringLiteral("328"));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"), QStringLiteral("Exchanges of each command (default 20)."),
                                          QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption responseOption(QStringLiteral("response-ms"),
                                            QStringLiteral("The logger's response time (default 20)."),
                                            QStringLiteral("ms"), QStringLiteral("20"));
    const QCommandLineOption baudOption(QStringLiteral("baud"), QStringLiteral("Baud rates (default 9600,38400)."),
                                        QStringLiteral("list"), QStringLiteral("9600,38400"));
    parser.addOptions({blocksOption, repeatOption, responseOption, baudOption});
    parser.process(app);
    const int blocks = parser.value(blocksOption).toInt();
    // Raised to 1 because the mean divides by it; text that is not a number parses as 0 and ends
    // up here too.
    const int repeat = std::max(1, parser.value(repeatOption).toInt());
    const int responseMs = parser.value(responseOption).toInt();

    QTemporaryDir folder;
    for (const QString& baudText : parser.value(baudOption).split(u',')) {
        const int baud = baudText.toInt();
        // Declared before the port and link, so it is destroyed after them and the simulator
        // outlasts its client in each round.
        SimThread logger(folder.path(), kPort, baud, responseMs);
        // Blocks until the thread has linked its terminal or failed, so the open below does not
        // race the link.
        if (!logger.serve()) {
            fprintf(stderr, "bench-exchange: %s\n", qPrintable(logger.error()));
            return 1;
        }
        platform::QtSerialPort port(folder.path());
        platform::SystemClock clock;
        bus::Link link(port, clock);
        port.applySettings(platform::SettingsText(baud));
        if (port.open(kPort) != platform::OpenResult::Opened) {
            fprintf(stderr, "bench-exchange: cannot open the pseudo-terminal\n");
            return 1;
        }
        link.OpenOnComm();
        printf("\n%d baud, logger response %d ms, %d exchanges each; times in ms\n", baud, responseMs, repeat);
        Bench bench(link, baud, responseMs);
        bench.commands(repeat);
        // Zero leaves the download out, which also avoids dividing by an expected time of 0.
        if (blocks > 0)
            bench.download(blocks);
        // Brings out each baud rate's results before the next round, even when stdout is
        // redirected and fully buffered.
        fflush(stdout);
        port.close();
    }
    return 0;
}
