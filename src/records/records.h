#pragma once
#include "page_read.h"

#include "panel/context.h"
#include "platform/clock.h"

#include <QObject>
#include <memory>

namespace records {

// Page "记录操作": record count and clearing, block and record reading.
class Records : public QObject {
    Q_OBJECT
public:
    explicit Records(panel::Context& ctx, QObject* parent = nullptr);
    ~Records() override;

    // The fields the record pages share with the decoding and the export.
    panel::Field txtRecord{QStringLiteral("0")};    // "条数": records the logger holds
    panel::Field txtRecPoint{QStringLiteral("0")};  // "指针"
    panel::Field txtRecPages{QStringLiteral("0")};  // "页数" (hidden)
    panel::Field txtRecCount{QStringLiteral("1")};  // "读取第": next record to read
    panel::RichField txtReceive;                    // "数据源": the raw record text
    panel::RichField txtHaveDone;                   // "数据显示": decoded lines
    panel::Field PicCounter;                        // the progress panel; only its visibility is used
    panel::Field Label5_0{QStringLiteral("已处理")};
    panel::Field Label4_3;
    panel::Field lblCountIC{QStringLiteral("0")};
    panel::Field lblSearchAdd{QStringLiteral("0")};  // "起始指针": start address of the last record read
    bool KeepReading = false;

    // Paces "按条读取所有记录": armed with 300 ms when the window opens.
    platform::Timer& Timer3() { return *timer3_; }

    // The steps the one-key download runs under its own lease.
    // "读记录信息" without the lease: count, pointer and blocks.
    void readRecordInfo(quint8 station);
    // The block loop over txtRecPages blocks. Returns what the operator is
    // to be told at the end (lost port, bad blocks, records out of reach),
    // empty when all went well.
    QString blockLoop(quint8 station);

public slots:
    void cmdPoint();          // "读记录信息"
    void cmdClearRecCount();  // "清条数"
    void cmdWriteREC();       // "清指针" (hidden)
    void cmdReadAddress();    // " 确认清除": clears all records after asking
    void Command1();          // "手动记录": the logger takes a record now
    void CmdReadByPage();     // "按页读取所有记录" (hidden)
    void Command2();          // "单页"
    void cmdReadOneRec();     // "单条"
    void cmdRedall();         // "按条读取所有记录"
    void cmdStopGet();        // "停止": acts at once, also while a read is waiting
    void cmdClearShow();      // "清空显示区"
    void Timer3_Timer();      // one record a tick

private:
    // The single-record read of the click and of the tick.
    void readOneRecord(bool tick);
    // Ends the timed run: timer stopped, panel hidden, and what went wrong told.
    void endTimedRun(const QString& why = {});
    // The raw text trimmed of blanks at its ends, then the new block text.
    void addToReceive(const QString& blockText);

    panel::Context& ctx_;
    std::unique_ptr<platform::Timer> timer3_;
    bool timedRun_ = false;       // "按条读取所有记录" is under way
    bool tickReading_ = false;    // a tick's read is waiting for its reply
    bool endAfterRead_ = false;   // the run was ended during that wait
    QString endReason_;
    qint64 runFirst_ = 0;         // first record number of the timed run
    int runRead_ = 0;             // records read by the timed run
    ReadFaults runFaults_;
};

}  // namespace records
