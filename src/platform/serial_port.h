#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

namespace platform {

// BadAddress: ports/COMn holds no address that can be used (openProblem() says why).
enum class OpenResult { Opened, InUse, NoPermission, NotFound, Failed, BadAddress };

// The serial line to the logger, as the operations need it. Port numbers are
// the operator's COMn numbers; the implementation maps them to a device.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    virtual OpenResult open(int portNumber) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // "<baud>,N,8,1"; false when the text or the baud rate is refused.
    virtual bool applySettings(const QString& settings) = 0;
    // The baud rate last applied (9600 before any).
    virtual int baudRate() const = 0;
    virtual void write(const QByteArray& bytes) = 0;
    virtual qint64 bytesAvailable() = 0;
    virtual QByteArray readAll() = 0;
    // Discards everything received and not yet sent.
    virtual void clear() = 0;
    // bytesArrived is signalled once `bytes` bytes wait to be read (counted
    // from the last readAll); 1 signals every arrival. bytesAvailable and
    // readAll see every byte received, whatever the threshold.
    virtual void setReceiveThreshold(int bytes) = 0;
    // The device a port number stands for, for the port list's tooltips.
    virtual QString deviceFor(int portNumber) const = 0;
    virtual bool deviceExists(int portNumber) const = 0;
    // Why the last open failed, where the line can tell more than the
    // result does (a network line, a wrong address); empty otherwise.
    virtual QString openProblem() const { return {}; }
    // Why the line cannot carry this request at all; empty when it can. A
    // request refused so is not sent.
    virtual QString cannotCarry(const QByteArray& request) const
    {
        Q_UNUSED(request);
        return {};
    }

signals:
    void bytesArrived();
    // The device went away while open (adapter unplugged); the port is closed.
    void lost();
};

// Parses "<baud>,N,8,1"; returns 0 when the text is not of that form.
int BaudFromSettings(const QString& settings);
QString SettingsText(int baud);

}  // namespace platform
