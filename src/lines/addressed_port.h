#pragma once
#include "network_line.h"
#include "port_file.h"
#include "platform/qt_serial_port.h"

namespace lines {

// The port the window and the command line open: COMn is what ports/COM<n>
// of the program folder stands for (a link to a serial device, or a file
// holding a network address), otherwise the fixed COMn table; a device path
// or a network address can also be opened directly. Every other call goes
// to the line that is open.
class AddressedPort final : public platform::SerialPort {
    Q_OBJECT
public:
    AddressedPort(QString programFolder, platform::Clock& clock, QObject* parent = nullptr);

    platform::OpenResult open(int portNumber) override;
    platform::OpenResult openDevice(const QString& device);
    platform::OpenResult openAddress(const LineAddress& address);
    void close() override;
    bool isOpen() const override;
    bool applySettings(const QString& settings) override;
    int baudRate() const override;
    void write(const QByteArray& bytes) override;
    qint64 bytesAvailable() override;
    QByteArray readAll() override;
    void clear() override;
    void setReceiveThreshold(int bytes) override;
    QString deviceFor(int portNumber) const override;
    bool deviceExists(int portNumber) const override;
    QString openProblem() const override { return problem_; }
    QString cannotCarry(const QByteArray& request) const override;

    // The network line is the one in use (open, lost or failed to connect).
    bool onNetwork() const { return active_ == &network_; }
    NetworkLine& network() { return network_; }
    // A network line that dropped connects again; true when it is open.
    bool resume();
    // The pause after a line is opened (a network line: connected), before
    // anything is sent; 0 keeps the serial port's behaviour.
    void setPauseAfterConnect(int ms);

private:
    platform::SerialPort& active() const { return *active_; }
    platform::OpenResult openedNetwork(const LineAddress& address);

    platform::OpenResult openedSerial(platform::OpenResult result);

    QString programFolder_;
    platform::Clock& clock_;
    int pauseAfterConnectMs_ = 0;
    platform::QtSerialPort serial_;
    NetworkLine network_;
    platform::SerialPort* active_;
    QString problem_;
};

}  // namespace lines
