#pragma once
#include "device_clock.h"

#include "bus/outcome.h"
#include "device/parameters.h"
#include "panel/context.h"
#include "panel/point_grid.h"

#include <QObject>

#include <array>

namespace config {

// Page "设备设置" and the point-count row: working parameters, device
// address, clock, recording schedule and scale factors. The adapter of the
// configuration cores: every click that talks to the logger holds the link
// for its whole sequence, checks its boxes, calls its core and shows what came.
class DeviceConfig : public QObject {
    Q_OBJECT
public:
    DeviceConfig(panel::Context& ctx, panel::PointGrid& grid, QObject* parent = nullptr);

    // "重要参数": the box of working parameter i, starting with the text the
    // device model gives. Parameter 11 is the shared point count of the live
    // page (panel::Shared::txtSetValues_11).
    panel::Field& txtSetValues(int i);

    // "设备地址操作": change address txtSetID_0 to txtSetID_1.
    panel::Field txtSetID_0{QStringLiteral("1")};
    panel::Field txtSetID_1{QStringLiteral("1")};
    panel::Field& txtSetID(int i) { return i == 0 ? txtSetID_0 : txtSetID_1; }

    // "设备时钟": second, minute, hour, weekday (hidden), day, month, year.
    panel::Field txtTime_0, txtTime_1, txtTime_2, txtTime_3, txtTime_4, txtTime_5, txtTime_6;
    panel::Field& txtTime(int k) { return *timeBoxes()[k]; }

    // The hidden schedule controls.
    panel::Field txtRecInt{QStringLiteral("1")};
    panel::Field lblMinuterCount{QStringLiteral("0")};
    panel::Field lblStartCount{QStringLiteral("0")};

    // "水位量程校准" (hidden).
    panel::Field txtScaleValue_0{QStringLiteral("1")};
    panel::Field txtScaleValue_1{QStringLiteral("1")};
    panel::Field& txtScaleValue(int i) { return i == 0 ? txtScaleValue_0 : txtScaleValue_1; }

public slots:
    void cmdReadSet(int i);  // every working parameter
    void cmdSetV(int i);     // every one but 11, which has cmdSetNum instead
    void cmdSetNum();        // applies parameter 11 to the live page; sends nothing
    void cmdReadAdd();
    void cmdChangeID();
    void cmdTimeRead();
    void cmdTimeWrite();
    void cmdCurrent();       // the PC's time into the boxes; sends nothing
    void cmdReadInterv();
    void cmdSetRecInt();
    void cmdRecStart();
    void cmdSetRecTime();
    void cmdStartMonitor();
    void cmdReadScale(int i);
    void cmdSetScale(int i);

private:
    TimeBoxes timeBoxes();
    // A register read into a box: the value of a reply that passed the reply
    // rule, or the box kept and the failure on the status line.
    void showRead(const bus::Outcome<quint16>& read, panel::Field& box);
    // A box text as a register value: a number 0..65535 once rounded to the
    // nearest whole number (halves to even); anything else is refused with a
    // message naming the box.
    std::optional<quint16> registerValue(const QString& text, const QString& label);
    void readTime(const TimeRegisters& where);
    void writeTime(const TimeRegisters& where);

    panel::Context& ctx_;
    panel::PointGrid& grid_;
    std::array<panel::Field, device::kParameterCount> parameterBoxes_;  // [11] unused: the shared box
};

}  // namespace config
