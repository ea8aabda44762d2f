// bench-longrun: a day of cyclic polling at one poll a second (86,400 polls)
// against the simulated logger on virtual time. Prints the process's resident
// memory before the first poll, after the first hour and after the day, and
// the time the day took.
#include "rig.h"

#include "live/grid.h"
#include "live/polling.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

// VmRSS of /proc/self/status in kB; -1 when it cannot be read.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kHours = 24;
    testing::Rig rig;
    rig.model.setReg(161, 16);  // sixteen points in use
    rig.openPort();
    live::Grid grid;
    grid.layout(16);
    live::Polling polling(rig.ctx, grid);
    polling.txtTimerSet_0.setText(QStringLiteral("1000"));

    const long before = ResidentKb();
    long afterHour = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 sent = 0;
    polling.cmdOneM();
    for (int hour = 0; hour < kHours; ++hour) {
        rig.clock.advance(3600 * 1000);
        sent += rig.port.written.size();
        rig.port.written.clear();  // the fake port's log of frames, not the tool's memory
        if (hour == 0)
            afterHour = ResidentKb();
    }
    rig.clock.advance(500);
    sent += rig.port.written.size();
    const qint64 ms = elapsed.elapsed();
    const long after = ResidentKb();

    std::printf("polls sent %lld, replies decoded %s (lblCounter %s)\n", sent, qPrintable(polling.lblCicle.text()),
                qPrintable(polling.lblCounter.text()));
    std::printf("resident memory: %ld kB before, %ld kB after the first hour, %ld kB after %d hours\n", before,
                afterHour, after, kHours);
    std::printf("growth over the last %d hours: %ld kB\n", kHours - 1, after - afterHour);
    std::printf("time for %d hours of polling on virtual time: %.2f s\n", kHours, ms / 1000.0);
    return polling.lblCicle.text() == QString::number(kHours * 3600) ? 0 : 1;
}
