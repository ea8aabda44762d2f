#include "qt_serial_port.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString ResolvePortDevice(const QString& programFolder, int portNumber)
{
    const QFileInfo link(QDir(programFolder).filePath(QStringLiteral("ports/COM%1").arg(portNumber)));
    if (link.isSymLink())
        return link.symLinkTarget();
    if (portNumber >= 1 && portNumber <= 4)
        return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
    if (portNumber >= 5 && portNumber <= 25)
        return QStringLiteral("/dev/ttyUSB%1").arg(portNumber - 5);
    return {};
}

QtSerialPort::QtSerialPort(QString programFolder, QObject* parent)
    : SerialPort(parent), programFolder_(std::move(programFolder))
{
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::bytesArrived);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
}

OpenResult QtSerialPort::open(int portNumber) { return openDevice(ResolvePortDevice(programFolder_, portNumber)); }

OpenResult QtSerialPort::openDevice(const QString& device)
{
    if (device.isEmpty() || !QFileInfo::exists(device))
        return OpenResult::NotFound;
    // QSerialPort keeps another program off the device with a lock file named
    // after the device (and TIOCEXCL): name it by its real path, so that a
    // link in ports/, a /dev/serial/by-id name and the plain name all lock
    // the same file.
    port_.setPortName(QFileInfo(device).canonicalFilePath());
    port_.setBaudRate(baud_);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (port_.open(QIODevice::ReadWrite)) {
        port_.setDataTerminalReady(true);
        port_.setRequestToSend(true);
        return OpenResult::Opened;
    }
    switch (port_.error()) {
    case QSerialPort::PermissionError: {
        // Qt reports a port held by another program as a permission error too;
        // tell the two apart by the file's own access rights.
        const QFileInfo info(device);
        return info.isReadable() && info.isWritable() ? OpenResult::InUse : OpenResult::NoPermission;
    }
    case QSerialPort::DeviceNotFoundError:
        return OpenResult::NotFound;
    case QSerialPort::OpenError:
        return OpenResult::InUse;
    default:
        return OpenResult::Failed;
    }
}

void QtSerialPort::close()
{
    if (port_.isOpen())
        port_.close();
}

bool QtSerialPort::isOpen() const { return port_.isOpen(); }

bool QtSerialPort::applySettings(const QString& settings)
{
    const int baud = BaudFromSettings(settings);
    if (baud == 0)
        return false;
    baud_ = baud;
    return !port_.isOpen() || port_.setBaudRate(baud_);
}

void QtSerialPort::write(const QByteArray& bytes)
{
    if (port_.isOpen())
        port_.write(bytes);
}

qint64 QtSerialPort::bytesAvailable() { return port_.isOpen() ? port_.bytesAvailable() : 0; }

QByteArray QtSerialPort::readAll() { return port_.isOpen() ? port_.readAll() : QByteArray(); }

void QtSerialPort::clear()
{
    if (!port_.isOpen())
        return;
    port_.readAll();  // bytes Qt has already buffered
    port_.clear(QSerialPort::AllDirections);
}

void QtSerialPort::setReceiveThreshold(int) {}  // QSerialPort signals every arrival

QString QtSerialPort::deviceFor(int portNumber) const { return ResolvePortDevice(programFolder_, portNumber); }

bool QtSerialPort::deviceExists(int portNumber) const
{
    const QString device = deviceFor(portNumber);
    return !device.isEmpty() && QFileInfo::exists(device);
}

void QtSerialPort::onError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::ResourceError && port_.isOpen()) {
        port_.close();
        emit lost();
    }
}

}  // namespace platform
