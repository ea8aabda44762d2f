// bench-live: the tool's real window (offscreen) polls the simulated logger,
// which runs as a separate process on a pseudo-terminal in wire-time mode.
// For every poll of the cyclic poll it prints the CPU time the window's
// process spent and the machine-independent work behind it: paint events,
// the pixels they cover and the layout requests that reach SSTab1. A last
// run polls at the window's own interval and gives the whole process's share
// of one core over it. With --figures each run ends in one line of figures a
// script can set beside another build's.
#include "paint_census.h"
#include "scripted_dialogs.h"
#include "sim_process.h"

#include "platform/disk_files.h"
#include "platform/qt_serial_port.h"
#include "platform/system_clock.h"
#include "ui/form_logic.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
// Without the valgrind header both requests expand to nothing, so Measure can make them
// unconditionally.
#define CALLGRIND_DUMP_STATS_AT(name)
#endif
#include <ctime>
#include <vector>

namespace {

// Measures what the live page costs by running the real form and window against a logger in
// another process and sampling at the end of each bus exchange. Measure sets up everything afresh
// for one entry of kRuns, clicks the window's own buttons to start and stop polling, and keeps the
// difference between successive samples of CPU time and paint counts. After the run it drops the
// warm-up polls, reduces the rest to medians and percentiles and prints them against the entry's
// targets. main picks the runs and goes on to the next even when one fails.
constexpr int kPort = 4;
// These polls are still listed, marked as warm-up, but stay out of the means, medians and
// percentiles.
constexpr int kWarmUpPolls = 2;  // the first paints of the page and the first replies

constexpr int kWindowIntervalMs = 1000;  // txtTimerSet(0) as the window opens

// One row of the table below. The CPU and paint targets are held against the median of a run's
// polls, so a few slow polls do not turn the verdict.
struct Run {
    const char* name;
    int points;
    const char* values;  // logger-sim --values
    double cpuTargetMs;
    qint64 paintTarget;   // paint events per poll at most; 0: none
    bool staticTargets;   // the pixel and layout targets hold for static values
    bool windowInterval;  // polls at the window's interval, for the share of a core
};

// The position in this table, counted from 1, is the number --run takes and the one printed in the
// figures line, so reordering the rows changes both.
const Run kRuns[] = {
    {"64 points, static values", 64, "still", 2.0, 30, true, false},
    {"64 points, all values changing", 64, "every-read", 1.2, 20, false, false},
    {"2 points", 2, "still", 1.0, 0, false, false},
    {"64 points, all values changing, at the window's interval", 64, "every-read", 1.2, 20, false, true},
};

constexpr qint64 kPixelTarget = 100000;
constexpr double kShareTargetPercent = 0.7;  // of one core, the whole process, values changing

// CPU time of all threads of this process. The simulator runs in a process of its own and so does
// not count here.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// What one poll added: differences between two samples, not running totals.
struct Poll {
    double cpuMs;
    PaintCensus::Counts counts;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Takes a copy, so the caller's list keeps its order. An even count gives the mean of the middle
// two: 1, 2, 3 and 10 give 2.5. An empty list gives 0.
double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The nearest-rank percentile: the value that p % of the polls do not exceed.
double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // With 98 polls and p = 99 the rank is ceil(97.02) = 98, the largest value; below 100 polls
    // the p99 is thus always the slowest poll. The clamp keeps the rank within the list, also for
    // p = 0.
    const size_t rank = size_t(std::ceil(p / 100.0 * double(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

// Monotonic, so a change of the system's clock during a run does not distort the share of a core.
double WallMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Options {
    QString sim;
    int baud = 9600;
    int intervalMs = 200;
    int seconds = 20;
    int shareSeconds = 30;
    bool perPoll = true;
    bool byWidget = false;
    bool figures = false;
};

// One run: a fresh program folder, logger and window; the cyclic poll for `seconds`.
bool Measure(const Run& run, const Options& o)
{
    const QString& simProgram = o.sim;
    const int baud = o.baud;
    // The run at the window's interval ignores --interval and --seconds and takes its length from
    // --share-seconds; its list of single polls is left out.
    const int intervalMs = run.windowInterval ? kWindowIntervalMs : o.intervalMs;
    const int seconds = run.windowInterval ? o.shareSeconds : o.seconds;
    const bool perPoll = o.perPoll && !run.windowInterval;
    const bool byWidget = o.byWidget;
    QTemporaryDir folder;
    // The tool's folder and the simulator's arguments are given the same port number and baud
    // rate, and both use this folder, which is how the two meet.
    WriteFile(folder.filePath(QStringLiteral("comm.set")), QStringLiteral("%1,%2\r\n").arg(kPort).arg(baud).toLatin1());
    WriteFile(folder.filePath(QStringLiteral("ModSet.set")),
              "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
    SimProcess sim(simProgram, {QStringLiteral("--folder"), folder.path(), QStringLiteral("--port"), QString::number(kPort),
                                QStringLiteral("--points"), QString::number(run.points), QStringLiteral("--values"),
                                QString::fromLatin1(run.values), QStringLiteral("--wire-time"), QStringLiteral("--baud"),
                                QString::number(baud)},
                   folder.path());
    if (!sim.start()) {
        fprintf(stderr, "bench-live: %s\n", qPrintable(sim.error()));
        return false;
    }

    platform::QtSerialPort port(folder.path());
    platform::SystemClock clock;
    testing::ScriptedDialogs dialogs;
    platform::DiskFiles files;
    // The form holds on to the port, clock, dialogs and files made above and the window to the
    // form; as locals they are destroyed in reverse, the users before what they use.
    ui::FormLogic form({port, clock, dialogs, files, folder.path()});
    ui::MainWindow window(form);
    window.show();
    form.load();
    window.tabs()->setCurrentIndex(0);  // the grid in front, as the operator watches it
    clock.waitFor(500, {});

    // Set up after the wait, so the paints of the opening window are not in its counts.
    PaintCensus census(window.tabs());
    census.keepByWidget(byWidget);
    std::vector<Poll> polls;
    double lastCpu = 0;
    PaintCensus::Counts lastCounts;
    bool started = false;
    // A poll runs from the end of one exchange to the end of the next: the
    // decoding and repaint of one reply and the sending and waiting of the next.
    QObject::connect(&form.link, &bus::Link::exchanged, &window, [&] {
        const double cpu = CpuMs();
        const PaintCensus::Counts counts = census.counts();
        // The first exchange has no predecessor and sets the baseline alone, so n exchanges give n
        // - 1 polls.
        if (started)
            polls.push_back({cpu - lastCpu,
                             {counts.paints - lastCounts.paints, counts.pixels - lastCounts.pixels,
                              counts.layoutRequests - lastCounts.layoutRequests,
                              counts.lineWakeUps - lastCounts.lineWakeUps}});
        started = true;
        lastCpu = cpu;
        lastCounts = counts;
    });
    // Set through the form's own field after load() and before the click, so polling starts at the
    // interval of this run.
    form.polling.txtTimerSet_0.setText(QString::number(intervalMs));
    auto* cyclic = window.findChild<QAbstractButton*>(QStringLiteral("cmdOneM"));
    auto* stop = window.findChild<QAbstractButton*>(QStringLiteral("cmdStopOnce"));
    // The buttons are looked up by object name; renaming them in the window ends the run here.
    if (!cyclic || !stop) {
        fprintf(stderr, "bench-live: no 循环/停止 buttons\n");
        return false;
    }
    // Under callgrind the instructions of the polls alone are counted.
    CALLGRIND_ZERO_STATS;
    // Both clocks are read before the first click and again after the stop, so the share covers
    // the whole run, warm-up included, unlike the figures per poll.
    const double cpuAtStart = CpuMs(), wallAtStart = WallMs();
    cyclic->click();
    clock.waitFor(seconds * 1000, {});
    stop->click();
    const double cpuInAll = CpuMs() - cpuAtStart, wallInAll = WallMs() - wallAtStart;
    // The dump carries the run's name, which keeps the counts of several runs in one process
    // apart.
    CALLGRIND_DUMP_STATS_AT(run.name);

    printf("\n%s: %d baud, poll every %d ms for %d s; %s polls answered\n", run.name, baud, intervalMs, seconds,
           qPrintable(form.polling.lblCicle.text()));
    if (perPoll)
        printf("%5s %8s %7s %9s %8s %6s\n", "poll", "cpu ms", "paints", "pixels", "SSTab1", "wakes");
    std::vector<double> cpu, paints, pixels, wakes;
    qint64 layouts = 0;
    for (size_t i = 0; i < polls.size(); ++i) {
        const Poll& p = polls[i];
        if (perPoll)
            printf("%5zu %8.2f %7lld %9lld %8lld %6lld%s\n", i + 1, p.cpuMs, p.counts.paints, p.counts.pixels,
                   p.counts.layoutRequests, p.counts.lineWakeUps, int(i) < kWarmUpPolls ? "  (warm-up)" : "");
        if (int(i) < kWarmUpPolls)
            continue;
        cpu.push_back(p.cpuMs);
        paints.push_back(double(p.counts.paints));
        pixels.push_back(double(p.counts.pixels));
        wakes.push_back(double(p.counts.lineWakeUps));
        layouts += p.counts.layoutRequests;
    }
    // With two polls or fewer all are warm-up, and mean below would divide by zero.
    if (cpu.empty()) {
        printf("no polls measured\n");
        return false;
    }
    const auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v)
            sum += x;
        return sum / double(v.size());
    };
    const auto verdict = [](bool ok) { return ok ? "ok" : "OVER"; };
    const double median = Median(cpu), p99 = Percentile(cpu, 99);
    // CPU time over elapsed time in percent: 210 ms in 30 s is 0.7 %. Several busy threads could
    // bring it above 100.
    const double share = 100.0 * cpuInAll / wallInAll;
    printf("per poll over %zu polls: CPU mean %.2f ms, median %.2f ms, p99 %.2f ms (target median <= %.1f ms: %s)\n",
           cpu.size(), mean(cpu), median, p99, run.cpuTargetMs, verdict(median <= run.cpuTargetMs));
    printf("per poll: paint events mean %.1f, median %.0f; pixels mean %.0f, median %.0f; line wake-ups median %.0f;"
           " layout requests at SSTab1 %lld in all",
           mean(paints), Median(paints), mean(pixels), Median(pixels), Median(wakes), layouts);
    // A target of 0 means none was set, so no verdict is printed.
    if (run.paintTarget)
        printf(" (paint events <= %lld: %s)", run.paintTarget, verdict(Median(paints) <= double(run.paintTarget)));
    // With values that stand still, one layout request over the whole run is enough for OVER,
    // whereas the pixels are judged by their median.
    if (run.staticTargets)
        printf(" (<= %lld px: %s, layout requests 0: %s)", kPixelTarget, verdict(Median(pixels) <= kPixelTarget),
               verdict(layouts == 0));
    printf("\n");
    printf("whole process: %.1f ms of CPU in %.1f s, %.2f %% of one core", cpuInAll, wallInAll / 1000, share);
    if (run.windowInterval)
        printf(" (target <= %.1f %%: %s)", kShareTargetPercent, verdict(share <= kShareTargetPercent));
    printf("\n");
    // The run's number comes from its place in kRuns: the third row is at offset 2 and prints
    // run=3.
    if (o.figures)
        printf("figures: run=%d median_ms=%.3f p99_ms=%.3f paints=%.1f pixels=%.0f share_pct=%.3f\n",
               int(&run - kRuns) + 1, median, p99, Median(paints), Median(pixels), share);
    if (byWidget) {
        // The census keeps its totals by widget for the whole run and cannot take the warm-up out,
        // so the divisor is every poll. It is not zero, as an empty measurement has returned
        // above.
        const double n = double(polls.size());
        printf("by widget, per poll (warm-up included):\n");
        for (auto it = census.byWidget().begin(); it != census.byWidget().end(); ++it)
            printf("  %-28s %7.2f paints %10.0f px\n", qPrintable(it.key()), double(it->paints) / n,
                   double(it->pixels) / n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform as it is constructed. A value
    // already in the environment is kept, so the window can be shown on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("CPU time and paint work per poll of the live page."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Length of each run (default 20)."),
                                           QStringLiteral("s"), QStringLiteral("20"));
    const QCommandLineOption intervalOption(QStringLiteral("interval"), QStringLiteral("Poll interval (default 200)."),
                                            QStringLiteral("ms"), QStringLiteral("200"));
    const QCommandLineOption baudOption(QStringLiteral("baud"), QStringLiteral("Baud rate (default 9600)."),
                                        QStringLiteral("n"), QStringLiteral("9600"));
    const QCommandLineOption runOption(QStringLiteral("run"),
                                       QStringLiteral("Only run n (1 static, 2 changing, 3 two points, 4 changing at the"
                                                      " window's interval)."),
                                       QStringLiteral("n"));
    const QCommandLineOption shareOption(QStringLiteral("share-seconds"),
                                         QStringLiteral("Length of the run at the window's interval (default 30)."),
                                         QStringLiteral("s"), QStringLiteral("30"));
    const QCommandLineOption quietOption(QStringLiteral("summary"), QStringLiteral("Print the summaries only."));
    const QCommandLineOption byWidgetOption(QStringLiteral("by-widget"),
                                            QStringLiteral("Also print the paint work by widget."));
    const QCommandLineOption figuresOption(QStringLiteral("figures"),
                                           QStringLiteral("End each run in one line of figures for a script."));
    const QCommandLineOption simOption(QStringLiteral("sim"), QStringLiteral("The logger-sim program."),
                                       QStringLiteral("path"), QStringLiteral(LOGGER_SIM_PATH));
    parser.addOptions({secondsOption, intervalOption, baudOption, runOption, shareOption, quietOption, byWidgetOption,
                       figuresOption, simOption});
    parser.process(app);

    Options o;
    o.sim = parser.value(simOption);
    o.baud = parser.value(baudOption).toInt();
    o.intervalMs = parser.value(intervalOption).toInt();
    o.seconds = parser.value(secondsOption).toInt();
    o.shareSeconds = parser.value(shareOption).toInt();
    o.perPoll = !parser.isSet(quietOption);
    o.byWidget = parser.isSet(byWidgetOption);
    o.figures = parser.isSet(figuresOption);
    bool ok = true;
    for (int i = 0; i < int(std::size(kRuns)); ++i) {
        // Without --run each row is measured in turn.
        if (parser.isSet(runOption) && parser.value(runOption).toInt() != i + 1)
            continue;
        // Measure stands first: with ok in front, one failed run would short-circuit the && and
        // skip the rest.
        ok = Measure(kRuns[i], o) && ok;
    }
    return ok ? 0 : 1;
}
