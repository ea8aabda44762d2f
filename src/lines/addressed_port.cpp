/*
 * Puts a serial line and a network line behind one port and forwards calls to the one active_
 * points at. Opening a line first closes both, then sets active_, and that choice holds until
 * another line is opened. problem_ keeps the reason of the latest failed open, reconnect or loss
 * for openProblem().
 */
#include "addressed_port.h"

#include "platform/clock.h"

namespace lines {

// Members are built in the order the class declares them, so programFolder_ is filled before
// serial_ reads it. active_ starts at the serial line, which gives calls made before the first
// open a target.
AddressedPort::AddressedPort(QString programFolder, platform::Clock& clock, QObject* parent)
    : SerialPort(parent), programFolder_(std::move(programFolder)), clock_(clock), serial_(programFolder_), network_(clock),
      active_(&serial_)
{
    for (platform::SerialPort* line : {static_cast<platform::SerialPort*>(&serial_), static_cast<platform::SerialPort*>(&network_)}) {
        connect(line, &SerialPort::bytesArrived, this, [this, line] {
            // Compared when the signal comes, not when it is connected, because active_ changes
            // with each switch of lines.
            if (line == active_)
                emit bytesArrived();
        });
        connect(line, &SerialPort::lost, this, [this, line] {
            if (line == active_) {
                // Set before lost() goes out, so a slot that asks openProblem() finds the reason.
                problem_ = line->openProblem();
                emit lost();
            }
        });
    }
}

platform::OpenResult AddressedPort::open(int portNumber)
{
    const PortFile file = ReadPortFile(programFolder_, portNumber);
    switch (file.kind) {
    case PortFile::Kind::Address:
        return openedNetwork(file.address);
    case PortFile::Kind::Wrong:
        // A wrong port file ends the open instead of falling back to the serial device of that
        // number. The previous line is closed all the same.
        close();
        problem_ = QStringLiteral("%1: %2").arg(file.path, file.problem);
        return platform::OpenResult::BadAddress;
    case PortFile::Kind::None:
    case PortFile::Kind::Link:
        break;
    }
    close();
    active_ = &serial_;
    problem_.clear();
    return openedSerial(serial_.open(portNumber));
}

platform::OpenResult AddressedPort::openDevice(const QString& device)
{
    close();
    active_ = &serial_;
    problem_.clear();
    return openedSerial(serial_.openDevice(device));
}

platform::OpenResult AddressedPort::openAddress(const LineAddress& address) { return openedNetwork(address); }

platform::OpenResult AddressedPort::openedNetwork(const LineAddress& address)
{
    close();
    active_ = &network_;
    // The network line starts with the rate serial_ holds; this must come before connecting.
    network_.applySettings(platform::SettingsText(serial_.baudRate()));
    const platform::OpenResult result = network_.connectTo(address);
    problem_ = network_.openProblem();
    return result;
}

platform::OpenResult AddressedPort::openedSerial(platform::OpenResult result)
{
    // Only the serial side waits here. network_ was given the same number by setPauseAfterConnect,
    // so openedNetwork adds no wait.
    if (result == platform::OpenResult::Opened && pauseAfterConnectMs_ > 0)
        clock_.waitFor(pauseAfterConnectMs_);
    return result;
}

void AddressedPort::setPauseAfterConnect(int ms)
{
    // A negative pause counts as none: -5 becomes 0.
    pauseAfterConnectMs_ = qMax(0, ms);
    network_.pauseAfterConnectMs = pauseAfterConnectMs_;
}

bool AddressedPort::resume()
{
    // With the serial line in use nothing is reconnected; a network line that is already open just
    // answers true.
    if (!onNetwork() || network_.isOpen())
        return network_.isOpen();
    const bool opened = network_.reconnect() == platform::OpenResult::Opened;
    problem_ = network_.openProblem();
    return opened;
}

void AddressedPort::close()
{
    // active_ is left alone, so onNetwork() still tells which line was in use and resume() can
    // bring it back.
    serial_.close();
    network_.close();
}

bool AddressedPort::isOpen() const { return active().isOpen(); }

// Both lines keep the rate, so that the one opened next starts with it.
bool AddressedPort::applySettings(const QString& settings)
{
    // Both calls are made before either result is looked at; only the line in use decides the
    // answer.
    const bool serialTook = serial_.applySettings(settings);
    const bool networkTook = network_.applySettings(settings);
    return onNetwork() ? networkTook : serialTook;
}

int AddressedPort::baudRate() const { return active().baudRate(); }
void AddressedPort::write(const QByteArray& bytes) { active().write(bytes); }
qint64 AddressedPort::bytesAvailable() { return active().bytesAvailable(); }
QByteArray AddressedPort::readAll() { return active().readAll(); }
void AddressedPort::clear() { active().clear(); }
void AddressedPort::setReceiveThreshold(int bytes) { active().setReceiveThreshold(bytes); }
QString AddressedPort::cannotCarry(const QByteArray& request) const { return active().cannotCarry(request); }

QString AddressedPort::deviceFor(int portNumber) const
{
    const PortFile file = ReadPortFile(programFolder_, portNumber);
    switch (file.kind) {
    case PortFile::Kind::Address:
        return file.address.text();
    case PortFile::Kind::Wrong:
        // The problem text stands in for the device name, so whoever shows the name shows the
        // reason too.
        return QStringLiteral("%1: %2").arg(file.path, file.problem);
    case PortFile::Kind::None:
    case PortFile::Kind::Link:
        break;
    }
    return serial_.deviceFor(portNumber);
}

bool AddressedPort::deviceExists(int portNumber) const
{
    const PortFile file = ReadPortFile(programFolder_, portNumber);
    // An address counts as existing without a connection being tried.
    if (file.kind == PortFile::Kind::Address)
        return true;
    if (file.kind == PortFile::Kind::Wrong)
        return false;
    return serial_.deviceExists(portNumber);
}

}  // namespace lines
