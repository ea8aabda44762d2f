// logger-sim: a simulated temperature logger on a pseudo-terminal.
#include "logger_model.h"
#include "pty_server.h"

#include "bus/requests.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <deque>

namespace {

// Packs two values of 0 to 99 into one register, one decimal digit per nibble, with the first
// value in the high byte: BcdWord(20, 24) gives 0x2024 and BcdWord(3, 7) gives 0x0307. Callers
// must keep to that range, since 100 and above no longer fit two decimal digits.
quint16 BcdWord(int high, int low) { return quint16(((high / 10) << 12) | ((high % 10) << 8) | ((low / 10) << 4) | (low % 10)); }

// Sets the logger's clock as the tool does: registers 137..134, then coil 8.
void SetClock(sim::LoggerModel& model, const QDateTime& t)
{
    const QDate d = t.date();
    // Qt counts Monday 1 to Sunday 7. The remainder turns Sunday into 0 and leaves the other days
    // alone, so adding one gives Sunday 1, Monday 2 and Saturday 7.
    const int weekday = d.dayOfWeek() % 7 + 1;  // Sunday 1 .. Saturday 7
    // Index i goes to register 134 + i. Sunday 2024-05-05 09:03:07 gives 0x0307 (minute, second),
    // 0x0509 (day, hour), 0x0105 (weekday, month) and 0x2024 (century, year).
    const quint16 words[4] = {BcdWord(t.time().minute(), t.time().second()), BcdWord(d.day(), t.time().hour()),
                              BcdWord(weekday, d.month()), BcdWord(d.year() / 100, d.year() % 100)};
    // The requests carry model.station as their address, so the station must be set before the
    // clock is.
    for (int i = 0; i < 4; ++i)
        model.answer(bus::WriteRegister(model.station, quint16(134 + i), words[i]).request, 0);
    // The coil comes last, when the four words are already in their registers.
    model.answer(bus::WriteCoil(model.station, 8, true).request, 0);
}

}  // namespace

// Returns 2 for an unknown --values word and 1 when the pseudo-terminal or its link cannot be set
// up; otherwise the event loop's result.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("logger-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated multi-channel temperature logger on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Program folder to link ports/COM<n> in."), QStringLiteral("dir"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("COM number to link (default 4)."), QStringLiteral("n"), QStringLiteral("4"));
    const QCommandLineOption station(QStringLiteral("station"), QStringLiteral("Station address (default 2); a list 2,5 puts a logger at each on one line."), QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption points(QStringLiteral("points"), QStringLiteral("Measuring points in use (default 8); a list gives each logger its own."), QStringLiteral("n"), QStringLiteral("8"));
    const QCommandLineOption records(QStringLiteral("records"), QStringLiteral("Records in memory (default 40)."), QStringLiteral("n"), QStringLiteral("40"));
    const QCommandLineOption response(QStringLiteral("response-ms"), QStringLiteral("Response time in ms (default 20)."), QStringLiteral("ms"), QStringLiteral("20"));
    const QCommandLineOption wire(QStringLiteral("wire-time"), QStringLiteral("Take the time of the line at --baud: the request's, then the reply byte by byte."));
    const QCommandLineOption baud(QStringLiteral("baud"), QStringLiteral("Baud rate for --wire-time (default 9600)."), QStringLiteral("n"), QStringLiteral("9600"));
    const QCommandLineOption values(QStringLiteral("values"),
                                    QStringLiteral("How the measured values move: curve (a slow curve, default), "
                                                   "still (never), every-read (every point at every read)."),
                                    QStringLiteral("kind"), QStringLiteral("curve"));
    const QCommandLineOption ready(QStringLiteral("ready-file"), QStringLiteral("Write the slave path here once serving."), QStringLiteral("file"));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print every request and reply."));
    // This option has no default value, so isSet tells whether the clock is to be touched at all.
    const QCommandLineOption drift(QStringLiteral("clock-drift"),
                                   QStringLiteral("Start the clock this many seconds ahead of the computer's (negative: "
                                                  "behind) instead of at 2024-01-01 00:00."),
                                   QStringLiteral("s"));
    const QCommandLineOption badBlock(QStringLiteral("bad-block"),
                                      QStringLiteral("Answer every read of these blocks (function 4 from k x 200; a "
                                                     "list 1,3) with a bad CRC."),
                                      QStringLiteral("k"));
    const QCommandLineOption blockGap(QStringLiteral("block-gap-ms"),
                                      QStringLiteral("Leave a read of the record memory (function 4) unanswered when it "
                                                     "arrives sooner than this after the last reply: a logger that "
                                                     "needs a pause between blocks (default 0: none)."),
                                      QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOptions(
        {folder, port, station, points, records, response, wire, baud, values, ready, verbose, drift, badBlock, blockGap});
    // On --help or an unknown option this call ends the program itself, so the code below sees
    // known options only.
    parser.process(app);

    const QString kind = parser.value(values);
    // The word is checked here because the choice below turns whatever is neither still nor
    // every-read into Curve.
    if (kind != QStringLiteral("curve") && kind != QStringLiteral("still") && kind != QStringLiteral("every-read")) {
        fprintf(stderr, "logger-sim: --values takes curve, still or every-read, not %s\n", qPrintable(kind));
        return 2;
    }
    const sim::LiveValueKind liveValues = kind == QStringLiteral("still")        ? sim::LiveValueKind::Still
                                          : kind == QStringLiteral("every-read") ? sim::LiveValueKind::EveryRead
                                                                                 : sim::LiveValueKind::Curve;

    // One model per station, all on the one pseudo-terminal.
    const QStringList stations = parser.value(station).split(u',');
    // A list shorter than the stations repeats its last entry: --station 2,5,7 with --points 8,4
    // gives 8, 4 and 4 points.
    const QStringList pointCounts = parser.value(points).split(u',');
    // The server keeps pointers to these models, so the deque gets its final size here and must
    // not change afterwards. Splitting even an empty option yields one entry, so front() below has
    // a model to return.
    std::deque<sim::LoggerModel> models(size_t(stations.size()));
    for (int i = 0; i < stations.size(); ++i) {
        sim::LoggerModel& model = models[size_t(i)];
        model.station = quint8(stations[i].toInt());
        model.liveValues = liveValues;
        sim::InstallStandardFeatures(model);
        // parameter 11: points in use
        model.setReg(161, quint16(pointCounts.value(i, pointCounts.last()).toInt()));
        // RecordMemory takes this count and register 161 together at its next sync, so the order
        // of the two writes does not matter to it.
        model.setReg(138, quint16(parser.value(records).toInt()));  // records held (filled by the record memory)
        if (parser.isSet(drift))
            SetClock(model, QDateTime::currentDateTime().addSecs(parser.value(drift).toLongLong()));
        model.memoryReadGapMs = parser.value(blockGap).toInt();
        if (parser.isSet(badBlock)) {
            QList<int> starts;
            // Block numbers become byte addresses: 1,3 gives the start addresses 200 and 600.
            for (const QString& k : parser.value(badBlock).split(u','))
                starts << k.toInt() * 200;
            // The list is captured by copy because it goes out of scope while the model still
            // holds this function. Bytes 1 to 3 are read without a length test, so a request must
            // have at least four bytes.
            model.faultFor = [starts](const QByteArray& request) -> std::optional<sim::Faults> {
                const int address = quint8(request[2]) << 8 | quint8(request[3]);
                // The start address must match exactly: with block 1, a read from 200 gets the bad
                // CRC, while one from 198 that runs across 200 does not.
                if (quint8(request[1]) == 4 && starts.contains(address))
                    return sim::Faults{.badCrc = true};
                return std::nullopt;
            };
        }
    }

    // Declared after the models, the server is destroyed before them, so its pointers stay valid
    // for its whole life.
    sim::PtyServer server(models.front());
    for (size_t i = 1; i < models.size(); ++i)
        server.addLogger(models[i]);
    server.responseMs = parser.value(response).toInt();
    server.wireTime = parser.isSet(wire);
    server.baud = parser.value(baud).toInt();
    server.verbose = parser.isSet(verbose);
    // The slave path exists only once start() has succeeded, so the link and the ready file have
    // to come after it.
    if (!server.start()) {
        fprintf(stderr, "logger-sim: cannot open a pseudo-terminal: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    if (parser.isSet(folder) && !server.linkAs(parser.value(folder), parser.value(port).toInt())) {
        fprintf(stderr, "logger-sim: cannot link the port in %s\n", qPrintable(parser.value(folder)));
        return 1;
    }
    // Written after the link is made, so whoever waits for this file finds the port in place. If
    // the file cannot be opened, serving goes on without it.
    if (parser.isSet(ready)) {
        QFile f(parser.value(ready));
        if (f.open(QIODevice::WriteOnly))
            f.write(server.slavePath().toLocal8Bit() + '\n');
    }
    fprintf(stderr, "logger-sim: station %s serving on %s\n", qPrintable(stations.join(u',')),
            qPrintable(server.slavePath()));
    // Requests are read and replies sent from this loop, through the server's socket notifier and
    // timers.
    return app.exec();
}
