#include "qt_serial_port.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSocketNotifier>

#include <sys/ioctl.h>
#include <termios.h>

namespace platform {
namespace {

constexpr int kShortestRestMs = 2;  // shorter rests are not worth a timer

}  // namespace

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
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialPort::onReadyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
    rest_.setSingleShot(true);
    rest_.setTimerType(Qt::PreciseTimer);
    connect(&rest_, &QTimer::timeout, this, [this] {
        if (QSocketNotifier* reader = readNotifier())
            reader->setEnabled(true);
    });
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
        lineMinimum_ = -1;
        setLineMinimum(threshold_);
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
    rest_.stop();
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

qint64 QtSerialPort::bytesAvailable() { return port_.isOpen() ? port_.bytesAvailable() + bytesInLine() : 0; }

QByteArray QtSerialPort::readAll()
{
    if (!port_.isOpen())
        return {};
    takeFromLine();
    return port_.readAll();
}

void QtSerialPort::clear()
{
    if (!port_.isOpen())
        return;
    port_.readAll();  // bytes Qt has already buffered
    port_.clear(QSerialPort::AllDirections);
}

// The line itself holds the bytes back until `bytes` have come (VMIN with
// VTIME 0), so an exchange is woken once a reply could be complete rather
// than once a byte. The line's minimum is one byte at most 255.
void QtSerialPort::setReceiveThreshold(int bytes)
{
    threshold_ = qBound(1, bytes, 255);
    setLineMinimum(threshold_);
    restFor(bytes);
}

// The notifier QSerialPort reads the line with; none when Qt keeps it otherwise.
QSocketNotifier* QtSerialPort::readNotifier() const
{
    if (!port_.isOpen())
        return nullptr;
    for (QSocketNotifier* n : port_.findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly))
        if (n->type() == QSocketNotifier::Read && n->socket() == port_.handle())
            return n;
    return nullptr;
}

// A line below its minimum does not report itself readable, but it still
// wakes a poll() that watches it at every byte it receives, to look again.
// Until the bytes asked for can have crossed the line, the port is left out
// of the event loop's watch; after that the line's minimum wakes it.
void QtSerialPort::restFor(int bytes)
{
    rest_.stop();
    QSocketNotifier* reader = readNotifier();
    if (!reader)
        return;
    const int ms = int(qint64(bytes) * 10 * 1000 / qMax(1, baud_));  // 10 bits a byte on 8N1
    if (ms < kShortestRestMs) {
        reader->setEnabled(true);
        return;
    }
    reader->setEnabled(false);
    rest_.start(ms);
}

void QtSerialPort::onReadyRead()
{
    if (!taking_)
        emit bytesArrived();
}

void QtSerialPort::setLineMinimum(int bytes)
{
    if (!port_.isOpen() || bytes == lineMinimum_)
        return;
    termios tio{};
    if (::tcgetattr(int(port_.handle()), &tio) != 0)
        return;
    tio.c_cc[VMIN] = cc_t(bytes);
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(int(port_.handle()), TCSANOW, &tio) == 0)
        lineMinimum_ = bytes;
}

int QtSerialPort::bytesInLine() const
{
    int waiting = 0;
    return ::ioctl(int(port_.handle()), FIONREAD, &waiting) == 0 ? waiting : 0;
}

void QtSerialPort::takeFromLine()
{
    if (lineMinimum_ <= 1 || bytesInLine() == 0)
        return;
    const int minimum = lineMinimum_;
    setLineMinimum(1);
    {
        const QScopedValueRollback<bool> taking(taking_, true);
        port_.waitForReadyRead(0);
    }
    setLineMinimum(minimum);
}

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
