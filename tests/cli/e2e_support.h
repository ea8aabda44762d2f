#pragma once
// The built logger-tool and logger-sim as separate processes in real time:
// a program folder, the simulated line on a pseudo-terminal linked as COM4,
// and a run of the tool with what it printed.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace e2e {

inline const QString kTool = QStringLiteral(LOGGER_TOOL_PATH);
inline const QString kSim = QStringLiteral(LOGGER_SIM_PATH);

// What the tool's children see: no display, and no platform plugin chosen.
inline QProcessEnvironment Headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// A program folder with comm.set (COM4, 9600) and ModSet.set (station 2).
class ProgramFolder {
public:
    ProgramFolder()
    {
        write(QStringLiteral("comm.set"), "4,9600\r\n");
        write(QStringLiteral("ModSet.set"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
    }
    QString path() const { return dir.path(); }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QTemporaryDir dir;
};

// logger-sim serving one line on a pseudo-terminal, linked as COM4 of the folder.
class SimLine {
public:
    SimLine(const QString& folder, const QStringList& args)
    {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setReadChannel(QProcess::StandardError);
        process.start(kSim, QStringList{"--folder", folder, "--port", "4", "--verbose"} + args);
        while (!log_.contains(QStringLiteral("serving on")) && process.waitForReadyRead(5000))
            log_ += QString::fromLocal8Bit(process.readAllStandardError());
        const auto m = QRegularExpression(QStringLiteral("serving on (\\S+)")).match(log_);
        slave = m.hasMatch() ? m.captured(1) : QString();
    }
    ~SimLine()
    {
        process.terminate();
        process.waitForFinished(5000);
    }
    // Everything the simulated loggers have heard and said so far.
    QString log()
    {
        while (process.waitForReadyRead(0)) {
        }
        log_ += QString::fromLocal8Bit(process.readAllStandardError());
        return log_;
    }
    // The requests heard, as hex text, in order.
    QStringList requests()
    {
        QStringList out;
        for (const QString& line : log().split(u'\n'))
            if (line.startsWith(QStringLiteral("logger-sim: <- ")))
                out << line.mid(15);
        return out;
    }
    // Waits until a request holding `hex` has been heard.
    bool hears(const QString& hex, int timeoutMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!log().contains(QStringLiteral("<- ") + hex)) {
            if (t.elapsed() > timeoutMs)
                return false;
            process.waitForReadyRead(200);
        }
        return true;
    }

    QProcess process;
    QString slave;

private:
    QString log_;
};

inline void StartTool(QProcess& process, const QStringList& args, const QProcessEnvironment& env = Headless())
{
    process.setProcessEnvironment(env);
    process.start(kTool, args);
}

inline ToolRun Finish(QProcess& process)
{
    ToolRun run;
    if (!process.waitForFinished(60000))
        process.kill();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline ToolRun Tool(const QStringList& args, const QString& program = kTool)
{
    QProcess process;
    process.setProcessEnvironment(Headless());
    process.start(program, args);
    return Finish(process);
}

// The scan request of one station, as logger-sim logs it.
inline QString ScanRequest(int station)
{
    static const QHash<int, QString> known{{1, "01 03 00 A1 00 01 D5 E8"}, {2, "02 03 00 A1 00 01 D5 DB"},
                                           {3, "03 03 00 A1 00 01 D4 0A"}, {5, "05 03 00 A1 00 01 D4 6C"}};
    return known.value(station);
}

}  // namespace e2e
