#pragma once
// Runs archive_probe, the tests' child process, and reads its lines.
#include <QProcess>
#include <QStringList>

namespace testing {

class Probe {
public:
    explicit Probe(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(ARCHIVE_PROBE), arguments);
        process_.waitForStarted();
    }
    ~Probe()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // The next line it prints, or an empty text once it has ended.
    QString line()
    {
        while (!process_.canReadLine()) {
            if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(60000))
                return process_.canReadLine() ? line() : QString();
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    // The next line that begins with `word`, or empty.
    QString lineStarting(const QString& word)
    {
        for (QString next = line(); !next.isEmpty(); next = line())
            if (next.startsWith(word))
                return next;
        return {};
    }
    // Closes its input and waits for it to end; answers what it printed after.
    QStringList finish()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(60000);
        QStringList rest;
        while (process_.canReadLine())
            rest << QString::fromUtf8(process_.readLine()).trimmed();
        return rest;
    }
    void kill()
    {
        process_.kill();
        process_.waitForFinished();
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// The kind number and the message of a "open|merge KIND ..." line.
inline int KindOf(const QString& line) { return line.section(u' ', 1, 1).toInt(); }

}  // namespace testing
