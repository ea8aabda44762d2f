/*
 * Sets the simulated logger up with its standard features, opens the port before the link, and
 * gives tests the frames sent and files by name.
 */
#include "rig.h"

#include "bus/hex.h"

#include <QFile>

namespace testing {

Rig::Rig() { sim::InstallStandardFeatures(model); }

void Rig::openPort(int portNumber)
{
    port.open(portNumber);
    link.OpenOnComm();
}

QStringList Rig::sent()
{
    QStringList out;
    // seen_ counts the frames already handed out, so a repeated call returns only newer ones.
    for (int i = seen_; i < port.written.size(); ++i)
        out << bus::FrameEcho(port.written[i]);
    seen_ = int(port.written.size());
    return out;
}

void Rig::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(ctx.path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray Rig::readFile(const QString& name) const
{
    QFile file(ctx.path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace testing
