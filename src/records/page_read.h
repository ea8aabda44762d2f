#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace panel {
struct Context;
}

namespace records {

enum class ReadStatus {
    NotSent,   // the port was closed: nothing sent, nothing written to page.txt
    Good,      // a function-4 reply of the length asked for, with its CRC right
    Bad,       // something came back, but not that
    NoReply,   // nothing came back
    PortLost,  // the port went away while waiting
};

struct PageRead {
    ReadStatus status = ReadStatus::NotSent;
    QString text;  // the block text: ShowModbusDateHex of the reply, whatever its CRC
    QString pageFileError;  // why page.txt did not take the block text; empty when it did
};

// What a function-4 reply to a read of count registers is, the port being
// still open: Good only at 2 x count + 5 bytes, function 4 and its CRC right.
ReadStatus ReplyStatus(const QByteArray& reply, int count);

// ReadRecordPage: one function-4 read of `count` registers from byte
// `address`. txtCommand shows the request; txtState shows the reply only when
// its CRC is right. Every read on an open port appends its quoted block text
// to page.txt. Waits count x 5 ms from 100 registers up, 400 ms below.
PageRead ReadRecordPage(panel::Context& ctx, quint8 station, int address, int count);

// ReadRecordPage, read again up to two more times while the reply is not
// right. A silent logger is not asked again. The last read's text is kept.
PageRead ReadChecked(panel::Context& ctx, quint8 station, int address, int count);

// Reads that did not come back right, told to the operator at the end.
class ReadFaults {
public:
    // label names the block or record ("地址 200", "第 3 条").
    void note(ReadStatus status, const QString& label);
    // The status and whether page.txt took the block.
    void note(const PageRead& read, const QString& label);
    // A file of the program folder that did not take a line (the first reason is kept).
    void noteFile(const QString& fileName, const QString& error);
    bool isEmpty() const { return bad_.isEmpty() && silent_.isEmpty() && files_.isEmpty(); }
    void clear();
    // The sentences for the operator, empty when all went well.
    QStringList describe() const;

private:
    QStringList bad_;
    QStringList silent_;
    QStringList files_;       // file names, in the order they failed
    QStringList fileErrors_;  // the first reason for each
};

}  // namespace records
