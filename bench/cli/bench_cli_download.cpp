// bench-cli-download: the built logger-tool's `download` of a full record
// memory against logger-sim in wire-time mode, both as separate processes
// over a pseudo-terminal, as a nightly timer runs it. Prints the time
// measured, the time the download must take (the line time of every byte of
// every exchange at the baud rate, plus the pauses the block loop makes:
// 600 ms after each block, as in the window) and their ratio, which is to stay within
// 1.02. The whole run is timed: start-up, the merge into the archive and the
// CSV included.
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

namespace {

constexpr int kBlockPauseMs = 600;
constexpr int kBlockRequestBytes = 8;
constexpr int kBlockReplyBytes = 5 + 2 * 100;  // station, function, byte count, 100 registers, CRC
constexpr int kReadRequestBytes = 8;
constexpr int kReadReplyBytes = 7;  // one register
constexpr double kAllowedRatio = 1.02;

double LineMs(int bytes, int baud) { return bytes * 10000.0 / baud; }  // 8N1: ten bits a byte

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
    parser.addOptions({baudOption, pointsOption, recordsOption});
    parser.process(app);
    const int baud = parser.value(baudOption).toInt();

    QTemporaryDir folder;
    QFile comm(folder.filePath(QStringLiteral("comm.set")));
    if (!comm.open(QIODevice::WriteOnly) || comm.write(QStringLiteral("4,%1\r\n").arg(baud).toLatin1()) < 0)
        return 1;
    comm.close();

    // The logger answers at once: every millisecond beyond the line is the tool's.
    QProcess sim;
    sim.setProcessChannelMode(QProcess::SeparateChannels);
    sim.setReadChannel(QProcess::StandardError);
    sim.start(QStringLiteral(LOGGER_SIM_PATH),
              {"--folder", folder.path(), "--port", "4", "--station", "2", "--wire-time", "--baud",
               QString::number(baud), "--response-ms", "0", "--points", parser.value(pointsOption), "--records",
               parser.value(recordsOption)});
    QString simLog;
    while (!simLog.contains(QStringLiteral("serving on")) && sim.waitForReadyRead(5000))
        simLog += QString::fromLocal8Bit(sim.readAllStandardError());
    if (!simLog.contains(QStringLiteral("serving on"))) {
        std::fprintf(stderr, "bench-cli-download: logger-sim did not start: %s\n", qPrintable(simLog));
        return 1;
    }

    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    tool.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    tool.start(QStringLiteral(LOGGER_TOOL_PATH),
               {"download", "--station", "2", "--json", "--program-folder", folder.path(), "--csv",
                folder.filePath(QStringLiteral("records.csv"))});
    tool.waitForFinished(-1);
    const double measuredMs = timer.nsecsElapsed() / 1e6;
    sim.terminate();
    sim.waitForFinished(5000);

    const QJsonObject result = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
    const int blocks = result.value(QStringLiteral("blocks_read")).toInt();
    if (tool.exitCode() != 0 || blocks == 0) {
        std::fprintf(stderr, "bench-cli-download: the download ended with %d: %s\n", tool.exitCode(),
                     tool.readAllStandardError().constData());
        return 1;
    }
    // The point count, the record information, then each block and its pause.
    const double lineMs = 2 * LineMs(kReadRequestBytes + kReadReplyBytes, baud)
                          + blocks * LineMs(kBlockRequestBytes + kBlockReplyBytes, baud);
    const double pausesMs = double(blocks) * kBlockPauseMs;
    const double expectedMs = lineMs + pausesMs;
    const double ratio = measuredMs / expectedMs;
    std::printf("download of %d blocks (%d records of %s points) at %d baud\n", blocks,
                result.value(QStringLiteral("records")).toInt(), qPrintable(parser.value(pointsOption)), baud);
    std::printf("  measured  %9.2f s (the whole run: start-up, merge and CSV included)\n", measuredMs / 1000);
    std::printf("  expected  %9.2f s (line %.2f s + pauses %.2f s)\n", expectedMs / 1000, lineMs / 1000,
                pausesMs / 1000);
    std::printf("  ratio     %9.4f  %s (at most %.2f)\n", ratio, ratio <= kAllowedRatio ? "within" : "OVER",
                kAllowedRatio);
    return ratio <= kAllowedRatio ? 0 : 2;
}
