// logger-sim: a simulated temperature logger on a pseudo-terminal.
#include "logger_model.h"
#include "pty_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("logger-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated multi-channel temperature logger on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Program folder to link ports/COM<n> in."), QStringLiteral("dir"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("COM number to link (default 4)."), QStringLiteral("n"), QStringLiteral("4"));
    const QCommandLineOption station(QStringLiteral("station"), QStringLiteral("Station address (default 2)."), QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption points(QStringLiteral("points"), QStringLiteral("Measuring points in use (default 8)."), QStringLiteral("n"), QStringLiteral("8"));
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
    parser.addOptions({folder, port, station, points, records, response, wire, baud, values, ready, verbose});
    parser.process(app);

    const QString kind = parser.value(values);
    if (kind != QStringLiteral("curve") && kind != QStringLiteral("still") && kind != QStringLiteral("every-read")) {
        fprintf(stderr, "logger-sim: --values takes curve, still or every-read, not %s\n", qPrintable(kind));
        return 2;
    }

    sim::LoggerModel model;
    model.liveValues = kind == QStringLiteral("still")        ? sim::LiveValueKind::Still
                       : kind == QStringLiteral("every-read") ? sim::LiveValueKind::EveryRead
                                                              : sim::LiveValueKind::Curve;
    model.station = quint8(parser.value(station).toInt());
    sim::InstallStandardFeatures(model);
    model.setReg(161, quint16(parser.value(points).toInt()));  // parameter 11: points in use
    model.setReg(138, quint16(parser.value(records).toInt()));  // records held (filled by the record memory)

    sim::PtyServer server(model);
    server.responseMs = parser.value(response).toInt();
    server.wireTime = parser.isSet(wire);
    server.baud = parser.value(baud).toInt();
    server.verbose = parser.isSet(verbose);
    if (!server.start()) {
        fprintf(stderr, "logger-sim: cannot open a pseudo-terminal: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    if (parser.isSet(folder) && !server.linkAs(parser.value(folder), parser.value(port).toInt())) {
        fprintf(stderr, "logger-sim: cannot link the port in %s\n", qPrintable(parser.value(folder)));
        return 1;
    }
    if (parser.isSet(ready)) {
        QFile f(parser.value(ready));
        if (f.open(QIODevice::WriteOnly))
            f.write(server.slavePath().toLocal8Bit() + '\n');
    }
    fprintf(stderr, "logger-sim: station %d serving on %s\n", model.station, qPrintable(server.slavePath()));
    return app.exec();
}
