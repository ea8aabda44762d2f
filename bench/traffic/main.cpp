// bench-traffic: what keeping the traffic history costs the link per
// exchange while the traffic window is closed, with the history full
// (10,000 kept, so every exchange also drops the oldest), and, for
// comparison, with the window's table model following it.
//
// The exchanges are real ones of the simulated logger (polls of 16 and 64
// registers, block reads, and replies with faults), copied so that every one
// has bytes of its own as the link's have, and handed to the history through
// the link's exchanged signal as a cycle does. The figure includes dropping
// the bench's own copy after each exchange, so it errs on the high side.
#include "bus/frame.h"
#include "bus/link.h"
#include "fake_port.h"
#include "logger_model.h"
#include "manual_clock.h"
#include "traffic/history.h"
#include "traffic/history_model.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTargetNs = 50000;

// Real exchanges of the simulated logger: a mix of reads and faulted replies.
std::vector<bus::Exchange> SampleExchanges()
{
    sim::LoggerModel model;
    sim::InstallStandardFeatures(model);
    sim::ManualClock clock;
    sim::FakePort port(model, clock);
    bus::Link link(port, clock);
    port.open(4);
    link.OpenOnComm();
    std::vector<bus::Exchange> sample;
    QObject::connect(&link, &bus::Link::exchanged, [&](const bus::Exchange& e) { sample.push_back(e); });
    const sim::Faults faults[] = {{}, {}, {}, {.noReply = true}, {.badCrc = true}, {.exceptionCode = 2},
                                  {.strayBytes = 1}, {.truncateBy = 3}};
    int k = 0;
    for (int count : {16, 64, 100, 1})
        for (const sim::Faults& f : faults) {
            model.nextFaults = {f};
            bus::Cycle cycle;
            cycle.request = bus::BuildRequest(2, quint8(count == 100 ? 4 : 3), 0, quint8(k++), 0, quint8(count));
            link.run(cycle);
        }
    return sample;
}

// count exchanges, each with bytes of its own.
std::vector<bus::Exchange> Copies(const std::vector<bus::Exchange>& sample, int count)
{
    std::vector<bus::Exchange> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        bus::Exchange e = sample[size_t(i) % sample.size()];
        e.request = QByteArray(e.request.constData(), e.request.size());
        e.reply = QByteArray(e.reply.constData(), e.reply.size());
        out.push_back(std::move(e));
    }
    return out;
}

// Nanoseconds per exchange handed to a full history over the link's signal.
double NsPerExchange(const std::vector<bus::Exchange>& sample, int measured, bool modelFollowing)
{
    sim::LoggerModel model;
    sim::ManualClock clock;
    sim::FakePort port(model, clock);
    bus::Link link(port, clock);
    traffic::History history;
    history.attach(link);
    traffic::HistoryModel table(history);
    table.setActive(modelFollowing);

    std::vector<bus::Exchange> exchanges = Copies(sample, traffic::History::kCapacity);
    for (bus::Exchange& e : exchanges) {
        emit link.exchanged(e);
        e = {};
    }
    exchanges = Copies(sample, measured);
    QElapsedTimer timer;
    timer.start();
    for (bus::Exchange& e : exchanges) {
        emit link.exchanged(e);
        e = {};
    }
    const qint64 ns = timer.nsecsElapsed();
    if (history.size() != traffic::History::kCapacity || history.counters().total() != traffic::History::kCapacity + measured)
        fprintf(stderr, "bench-traffic: the history did not keep what it was given\n");
    return double(ns) / measured;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Cost of keeping the traffic history per exchange."));
    parser.addHelpOption();
    const QCommandLineOption exchangesOption(QStringLiteral("exchanges"),
                                             QStringLiteral("Exchanges timed in each round (default 200000)."),
                                             QStringLiteral("n"), QStringLiteral("200000"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds (default 5)."),
                                          QStringLiteral("n"), QStringLiteral("5"));
    parser.addOptions({exchangesOption, roundsOption});
    parser.process(app);
    const int measured = std::max(1, parser.value(exchangesOption).toInt());
    const int rounds = std::max(1, parser.value(roundsOption).toInt());

    const std::vector<bus::Exchange> sample = SampleExchanges();
    qint64 payload = 0;
    for (const bus::Exchange& e : sample)
        payload += e.request.size() + e.reply.size();
    printf("%zu sample exchanges of the simulated logger, %.1f frame bytes each on average; "
           "history of %d, entry %zu bytes\n",
           sample.size(), double(payload) / double(sample.size()), traffic::History::kCapacity,
           sizeof(traffic::Entry));

    for (bool following : {false, true}) {
        std::vector<double> ns;
        for (int r = 0; r < rounds; ++r)
            ns.push_back(NsPerExchange(sample, measured, following));
        std::sort(ns.begin(), ns.end());
        const double median = ns[ns.size() / 2];
        if (!following)
            printf("window closed: %.0f ns per exchange with 10,000 kept (median of %d rounds of %d, worst %.0f); "
                   "target under %.0f ns: %s\n",
                   median, rounds, measured, ns.back(), kTargetNs, ns.back() < kTargetNs ? "ok" : "OVER");
        else
            printf("table model following (window open, no view drawn): %.0f ns per exchange (worst %.0f)\n", median,
                   ns.back());
    }
    return 0;
}
