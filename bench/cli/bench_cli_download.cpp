// bench-cli-download: the built logger-tool's `download` of a full record
// memory against logger-sim in wire-time mode, both as separate processes
// over a pseudo-terminal, as a nightly timer runs it. Two runs in one go: at
// the window's pace (--block-pause-ms 600) and at the line's pace (the
// default). Each prints the time measured and the wire time of its frames
// (every byte of every exchange at the baud rate); the window's pace adds
// its 600 ms pauses to what it must take. The paced run is to stay within
// 1.03 x the wire time itself, the window's pace within 1.02 x the wire time
// plus its pauses. The whole run is timed: start-up, the merge into the
// archive and the CSV included. --paced-only leaves the slow run out.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

constexpr int kBlockPauseMs = 600;
constexpr int kBlockRequestBytes = 8;
constexpr int kBlockReplyBytes = 5 + 2 * 100;  // station, function, byte count, 100 registers, CRC
constexpr int kReadRequestBytes = 8;
constexpr int kReadReplyBytes = 7;  // one register
constexpr double kAllowedRatio = 1.02;  // the window's pace, to the wire time and the pauses
constexpr double kPacedRatio = 1.03;    // the line's pace, to the wire time itself

double LineMs(int bytes, int baud) { return bytes * 10000.0 / baud; }  // 8N1: ten bits a byte

}  // namespace

namespace {

struct Measured {
    double ms = 0;
    int blocks = 0;
    int records = 0;
};

// One download by the tool against a fresh logger-sim; nothing when it failed.
std::optional<Measured> Download(int baud, const QString& points, const QString& records, const QStringList& pace)
{
    QTemporaryDir folder;
    QFile comm(folder.filePath(QStringLiteral("comm.set")));
    if (!comm.open(QIODevice::WriteOnly) || comm.write(QStringLiteral("4,%1\r\n").arg(baud).toLatin1()) < 0)
        return std::nullopt;
    comm.close();

    // The logger answers at once: every millisecond beyond the line is the tool's.
    QProcess sim;
    sim.setProcessChannelMode(QProcess::SeparateChannels);
    sim.setReadChannel(QProcess::StandardError);
    sim.start(QStringLiteral(LOGGER_SIM_PATH),
              {"--folder", folder.path(), "--port", "4", "--station", "2", "--wire-time", "--baud",
               QString::number(baud), "--response-ms", "0", "--points", points, "--records", records});
    QString simLog;
    while (!simLog.contains(QStringLiteral("serving on")) && sim.waitForReadyRead(5000))
        simLog += QString::fromLocal8Bit(sim.readAllStandardError());
    if (!simLog.contains(QStringLiteral("serving on"))) {
        std::fprintf(stderr, "bench-cli-download: logger-sim did not start: %s\n", qPrintable(simLog));
        return std::nullopt;
    }

    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    tool.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    tool.start(QStringLiteral(LOGGER_TOOL_PATH),
               QStringList{"download", "--station", "2", "--json", "--program-folder", folder.path(), "--csv",
                           folder.filePath(QStringLiteral("records.csv"))}
                   + pace);
    tool.waitForFinished(-1);
    Measured m;
    m.ms = timer.nsecsElapsed() / 1e6;
    sim.terminate();
    sim.waitForFinished(5000);

    const QJsonObject result = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
    m.blocks = result.value(QStringLiteral("blocks_read")).toInt();
    m.records = result.value(QStringLiteral("records")).toInt();
    if (tool.exitCode() != 0 || m.blocks == 0) {
        std::fprintf(stderr, "bench-cli-download: the download ended with %d: %s\n", tool.exitCode(),
                     tool.readAllStandardError().constData());
        return std::nullopt;
    }
    return m;
}

// The point count, the record information, then each block.
double WireMs(int blocks, int baud)
{
    return 2 * LineMs(kReadRequestBytes + kReadReplyBytes, baud) + blocks * LineMs(kBlockRequestBytes + kBlockReplyBytes, baud);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("logger-tool download of a full memory against the wire-time simulator."));
    parser.addHelpOption();
    const QCommandLineOption baudOption(QStringLiteral("baud"), QStringLiteral("Baud rate (default 9600)."),
                                        QStringLiteral("n"), QStringLiteral("9600"));
    const QCommandLineOption pointsOption(QStringLiteral("points"), QStringLiteral("Measuring points (default 8)."),
                                          QStringLiteral("n"), QStringLiteral("8"));
    const QCommandLineOption recordsOption(QStringLiteral("records"),
                                           QStringLiteral("Records in memory (default 2726: 328 blocks of 8 points)."),
                                           QStringLiteral("n"), QStringLiteral("2726"));
    const QCommandLineOption pacedOnlyOption(QStringLiteral("paced-only"),
                                             QStringLiteral("Leave out the run at the window's pace."));
    parser.addOptions({baudOption, pointsOption, recordsOption, pacedOnlyOption});
    parser.process(app);
    const int baud = parser.value(baudOption).toInt();
    const QString points = parser.value(pointsOption);
    const QString records = parser.value(recordsOption);

    bool ok = true;
    std::printf("download of a full memory (%s records of %s points) at %d baud\n", qPrintable(records),
                qPrintable(points), baud);
    if (!parser.isSet(pacedOnlyOption)) {
        const auto windows = Download(baud, points, records, {"--block-pause-ms", QString::number(kBlockPauseMs)});
        if (!windows)
            return 1;
        const double wireMs = WireMs(windows->blocks, baud);
        const double pausesMs = double(windows->blocks) * kBlockPauseMs;
        const double ratio = windows->ms / (wireMs + pausesMs);
        std::printf("window's pace (--block-pause-ms 600): %d blocks, %d records\n", windows->blocks, windows->records);
        std::printf("  measured  %9.2f s\n", windows->ms / 1000);
        std::printf("  wire      %9.2f s   measured / wire %.4f\n", wireMs / 1000, windows->ms / wireMs);
        std::printf("  expected  %9.2f s (wire + pauses %.2f s)   measured / expected %.4f  %s (at most %.2f)\n",
                    (wireMs + pausesMs) / 1000, pausesMs / 1000, ratio, ratio <= kAllowedRatio ? "within" : "OVER",
                    kAllowedRatio);
        ok = ratio <= kAllowedRatio;
    }
    const auto paced = Download(baud, points, records, {});
    if (!paced)
        return 1;
    const double wireMs = WireMs(paced->blocks, baud);
    const double ratio = paced->ms / wireMs;
    std::printf("line's pace (default): %d blocks, %d records\n", paced->blocks, paced->records);
    std::printf("  measured  %9.2f s\n", paced->ms / 1000);
    std::printf("  wire      %9.2f s   measured / wire %.4f  %s (at most %.2f)\n", wireMs / 1000, ratio,
                ratio <= kPacedRatio ? "within" : "OVER", kPacedRatio);
    return ok && ratio <= kPacedRatio ? 0 : 2;
}
