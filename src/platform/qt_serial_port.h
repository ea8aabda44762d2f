#pragma once
#include "serial_port.h"

#include <QSerialPort>
#include <QTimer>

class QSocketNotifier;

namespace platform {

// COMn on Linux: a link "ports/COM<n>" in the program folder when there is
// one, otherwise COM1..COM4 are /dev/ttyS0..3 and COM5..COM25 /dev/ttyUSB0..20.
QString ResolvePortDevice(const QString& programFolder, int portNumber);

class QtSerialPort final : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(QString programFolder, QObject* parent = nullptr);

    OpenResult open(int portNumber) override;
    // Opens a device by its path, as open() does for the device behind COMn.
    OpenResult openDevice(const QString& device);
    void close() override;
    bool isOpen() const override;
    bool applySettings(const QString& settings) override;
    int baudRate() const override { return baud_; }
    void write(const QByteArray& bytes) override;
    qint64 bytesAvailable() override;
    QByteArray readAll() override;
    void clear() override;
    void setReceiveThreshold(int bytes) override;
    QString deviceFor(int portNumber) const override;
    bool deviceExists(int portNumber) const override;

private:
    void onError(QSerialPort::SerialPortError error);
    void onReadyRead();
    // The line's minimum: poll() reports the port readable once that many bytes wait.
    void setLineMinimum(int bytes);
    int bytesInLine() const;
    // Moves bytes short of the threshold, which the line still holds, into Qt's buffer.
    void takeFromLine();
    void restFor(int bytes);
    QSocketNotifier* readNotifier() const;

    QString programFolder_;
    QSerialPort port_;
    qint32 baud_ = 9600;
    int threshold_ = 1;
    int lineMinimum_ = -1;  // as last set on the open line; -1: not set since the open
    bool taking_ = false;   // takeFromLine() at work: its reads signal nothing
    QTimer rest_;
};

}  // namespace platform
