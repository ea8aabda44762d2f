#pragma once
#include "serial_types.h"

#include "bus/outcome.h"
#include "panel/context.h"
#include "panel/point_grid.h"
#include "platform/clock.h"

#include <QObject>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>
#include <optional>

namespace sensors {

// Page "测点设置": reading, saving, importing, writing, capturing and
// searching the serial numbers of the one-wire sensors.
class Sensors : public QObject {
    Q_OBJECT
public:
    static constexpr int kReadListSize = 65;
    static constexpr int kImportListSize = 129;  // entry 0 unused

    Sensors(panel::Context& ctx, panel::PointGrid& grid, QObject* parent = nullptr);
    ~Sensors() override;

    // "状态观察窗"
    panel::RichField txtSn;
    panel::Field txtShowID;  // hidden

    // "读传感器序列号"
    panel::Field txtSta{QStringLiteral("01")};        // "地址"
    panel::Field txtChnId{QStringLiteral("01")};      // "通道号"
    panel::Field TXTsensorID{QStringLiteral("16")};   // "读取总数"

    // "批量导入序列号到设备"
    panel::Field txtInputAddid{QStringLiteral("1")};     // "地址"
    panel::Field txtObjChannelID{QStringLiteral("01")};  // "通道号"
    panel::Field txtObjSensorid{QStringLiteral("01")};   // "传感器序号": the write position
    panel::Field& txtSenseSn(int i) { return txtSenseSn_[std::size_t(i)]; }  // serial bytes 0..7, hex
    panel::Field txtTimer5{QStringLiteral("600")};       // "定时时长" (ms)

    // "写传感器序列号"
    panel::Field txtObjStationID{QStringLiteral("1")};  // "地址"
    panel::Field txtObjChnid{QStringLiteral("1")};      // "通道号"
    panel::Field txtSensorReadID{QStringLiteral("1")};  // "位置编号"

    // "传感器序列号自动搜索"
    panel::Field txtSearchAdd{QStringLiteral("1")};      // "地址"
    panel::Field txtSearchChannel{QStringLiteral("1")};  // "通道号": first channel
    panel::Field txtSearchNum{QStringLiteral("1")};      // "通道数"

    QStringList ReadSerialList;   // entry k: serial k + 1 of the reads
    int ReadSerialCount = 0;      // serials the last read brought whole (at most 65)
    QStringList ImportedSerials;  // entry k: serial k of the last import
    int ImportedCount = 0;        // serials the last import read

    // The write-all run is going while its interval is above 0.
    bool writeAllRunning() const { return timer5_->interval() > 0; }

signals:
    // A channel's table that a read brought back whole.
    void tableRead(const sensors::SerialTable& table);
    // Every serial write the page asked for: one, next and each tick of the run.
    void serialWriteTried(const sensors::SerialWriteTried& tried);

public slots:
    void cmdReadSensorID();  // "读序列号"
    void cmdSaveSn();        // "保存序列号"
    void cmdOpenFile();      // "从文件导入"
    void cmdFirst();         // "第一个"
    void cmdWriteNext();     // "下一个"
    void cmdWriteAllSn();    // "自动导入"
    void cmdStopWrite();     // "停止导入"
    void Timer5();           // one step of the write-all run
    void cmdAutoInput();     // "手动读入": capture
    void cmdAutoSearch();    // "自动搜索"

private:
    // Sent: its answer passed the reply rule (Confirmed) or not (Unconfirmed).
    enum class Written { Confirmed, Unconfirmed, BadEntry, PortClosed };
    // The write serial request from the boxes; error says which box is wrong.
    Written WriteSensorSerial(QString& error);
    // Boxes 0..7 from ImportedSerials entry; false (boxes untouched) when it has fewer than eight pieces.
    bool FillSerialBoxes(int entry, QString& error);
    void tellFinished();  // the run's "操作结束"
    void endRun();
    // The status line after a read: names a failure, followed by the hint;
    // clears the last one this page showed once a read goes through. A lost
    // port is the link's to tell.
    void showFailure(const QString& operation, const QVector<bus::StepFault>& faults, bool portLost,
                     const QString& hint = {});

    panel::Context& ctx_;
    panel::PointGrid& grid_;
    std::array<panel::Field, 8> txtSenseSn_;
    std::unique_ptr<platform::Timer> timer5_;
    QVector<int> runWritten_;      // positions the current run has written, the logger confirming
    QVector<int> runUnconfirmed_;  // positions it sent whose answer did not confirm them
    std::optional<SerialTable> lastTable_;  // the last table a read brought back
    QString failureShown_;                  // the status line this page set last
};

}  // namespace sensors
