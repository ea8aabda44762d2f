#pragma once
#include <functional>
#include "context.h"

#include <QObject>
#include <QStringList>

namespace panel {

// Frame5 "串口设置": the port list Combo1, the baud list Combo2 and the save
// button cmdCom. Also holds PortNumber and BaudRate read from comm.set.
class PortSettings : public QObject {
    Q_OBJECT
public:
    explicit PortSettings(Context& ctx, QObject* parent = nullptr);

    static QStringList PortEntries();  // "COM1" .. "COM25"
    static QStringList BaudEntries();  // "9600", "19200", "38400"

    int PortNumber = 4;
    int BaudRate = 9600;
    int CommPort = 4;  // the port number the serial port is set to

    int combo1Index() const { return combo1Index_; }  // -1: nothing selected ("COM4" shown)
    int combo2Index() const { return combo2Index_; }  // -1: nothing selected ("9600" shown)
    void selectBaud(int index);                       // has no further effect

    // The operator's pick in Combo1 (also start-up's selection): reopen the port.
    void pick(int index);
    // cmdCom "保存": reopen with the picked port and baud rate, write comm.set.
    void cmdCom();
    // The port reopen both share; false when a message stopped it.
    bool reopen();
    // Who holds a busy port, for the status line beside the port set-up's
    // message (the monitor, and how to pause it); empty when not known.
    std::function<QString(int portNumber)> busyNote;

signals:
    void combo1IndexChanged(int index);
    void combo2IndexChanged(int index);

private:
    void setCombo1(int index);
    Context& ctx_;
    int combo1Index_ = -1;
    int combo2Index_ = -1;
};

}  // namespace panel
