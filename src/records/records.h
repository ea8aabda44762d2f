#pragma once
#include "block_loop_core.h"
#include "read_faults.h"
#include "record_info_core.h"

#include <QCoreApplication>
#include "record_text.h"
#include "record_writes_core.h"
#include "whole_records.h"

#include "panel/context.h"
#include "platform/clock.h"

#include <QObject>
#include <memory>
#include <optional>

namespace records {

// Page "记录操作": record count and clearing, block and record reading. The
// adapter of the record cores: it reads and checks the page's fields, runs a
// core on the link it holds, and writes the fields and tells the operator.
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
    panel::RichField txtReceive;                    // "数据源": the raw record text, as the box holds it
    panel::RichField txtHaveDone;                   // "数据显示": decoded lines
    panel::Field PicCounter;                        // the progress panel; only its visibility is used
    panel::Field Label5_0{QCoreApplication::translate("records", "已处理")};
    panel::Field Label4_3;
    panel::Field lblCountIC{QStringLiteral("0")};
    panel::Field lblSearchAdd{QStringLiteral("0")};  // "起始指针": start address of the last record read
    bool KeepReading = false;

    // Paces "按条读取所有记录": armed with 300 ms when the window opens.
    platform::Timer& Timer3() { return *timer3_; }

    // "一键读取所有记录" up to its decoding, under the caller's lease: the
    // record information and the block loop in one download core, shown on
    // this page as they come. Returns what the operator is to be told after
    // the decoding (empty when all went well), or nothing when no count came
    // and nothing was read (the operator has been told why).
    std::optional<QString> downloadAll(quint8 station);
    // "快速下载" beside the one-key download: its blocks at the line's pace
    // (BlockPace::Paced) instead of the specified pause. Read from
    // download.set when the window opens; a change is written there at once,
    // and one that cannot be kept is told on the status line.
    bool fastDownload() const { return fastDownload_; }
    void setFastDownload(bool on);

    // What a decoding of the raw record text works on. The raw record text is
    // what txtReceive shows. While only the program wrote the box, the records
    // of the bytes read into it (as the download that wrote it found them,
    // while the point count is its own); once anyone else changed it (the
    // operator typed in the box), the records found in the box's text.
    FoundRecords recordSource() const;
    // The records of what txtReceive shows now, as the block loop that wrote
    // it found them: a decoding takes them as they are until the box changes.
    void keepDownload(const FoundRecords& found);
    // The records of a decoding of recordSource() that may go into the
    // archive: only whole ones of blocks that passed the reply rule.
    WholeRecords wholeRecords(const RecordSet& set) const;

signals:
    // Every write of the frame "有效记录总数（及指针）": what was sent and how it ended.
    void recordsWritten(const bus::Outcome<records::RecordWrite>& outcome);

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
    // The bytes behind txtReceive's text: the data bytes of the reads that
    // wrote it, in order, and where each block of a block loop begins in them
    // (none once another read was added).
    struct ShownData {
        QByteArray bytes;
        QVector<qsizetype> blockStarts;
        QVector<Block> blocks;  // how each block's read ended (without its bytes), while blockStarts holds
    };

    // "读记录信息" under the caller's lease.
    void readRecordInfo(quint8 station);
    // The count, pointer and blocks of a read; without a count the pointer
    // keeps its text, the blocks are worked out from it again and the status
    // line says what went wrong.
    void showRecordInfo(const bus::Outcome<RecordInfo>& info);
    void write(RecordWriteKind kind, quint8 station);
    // Every read into page.txt; a line it does not take goes into faults.
    ReadLog pageLog(ReadFaults& faults);
    // The block loop's hooks on this page; page.txt failures go into faults.
    DownloadHooks blockLoopHooks(ReadFaults& faults);
    // The block loop's first step: KeepReading set, both texts emptied, the panel shown.
    void beginBlockLoop();
    // Its end: the panel hidden, the download kept for the decoding, and
    // what went wrong (a lost port, blocks by their faults, page.txt, records
    // out of reach) in words for the operator.
    QString endBlockLoop(const BlockDownload& download, const QVector<bus::StepFault>& blockFaults, bool portLost,
                         ReadFaults& faults);
    // The station the records of txtReceive came from: the station of the
    // reads that filled it, until it is emptied; txtStationID before that.
    quint8 sourceStation() const;
    // The single-record read of the click and of the tick.
    void readOneRecord(bool tick);
    // Ends the timed run: timer stopped, panel hidden, and what went wrong told.
    void endTimedRun(const QString& why = {});
    // The raw text trimmed of blanks at its ends, then the block text of the data read.
    void addToReceive(const QByteArray& data, quint8 station);
    // The block loop's writes into txtReceive: emptied, then block by block.
    void clearReceive();
    void appendBlock(const Block& block);
    // A write of the program into txtReceive, the bytes behind it kept alongside.
    template <class Write>
    void writeReceive(Write write);

    panel::Context& ctx_;
    std::unique_ptr<platform::Timer> timer3_;
    std::optional<ShownData> shown_;       // nothing once someone else changed txtReceive
    std::optional<FoundRecords> found_;    // the records of what txtReceive shows, until it changes
    bool writingReceive_ = false;
    std::optional<quint8> readFrom_;  // the station txtReceive's reads came from
    bool fastDownload_ = false;   // "快速下载"
    bool timedRun_ = false;       // "按条读取所有记录" is under way
    bool tickReading_ = false;    // a tick's read is waiting for its reply
    bool endAfterRead_ = false;   // the run was ended during that wait
    QString endReason_;
    qint64 runFirst_ = 0;         // first record number of the timed run
    int runRead_ = 0;             // records read by the timed run
    ReadFaults runFaults_;
};

}  // namespace records
