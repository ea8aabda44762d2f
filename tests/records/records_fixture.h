#pragma once
#include "every_fault.h"
#include "device/value_word.h"
#include "faults_at.h"
#include "rig.h"
#include "record_memory.h"

#include "decoding/exporting.h"
#include "records/record_text.h"
#include "records/records.h"

#include <QStringList>
#include <QtTest>

namespace testing {

// The record page on the rig, the logger holding `held` records of `points`
// points. Time has passed the start-up tick of Timer3, which found no
// records and stopped, as it does when the window opens.
struct RecordsRig {
    RecordsRig(int points, int held, bool open = true)
    {
        if (open)
            rig.openPort();
        rig.shared.PointCount = points;
        memory = &sim::RecordMemory::Fill(rig.model, points, held);
        rig.clock.advance(300);
    }

    // The frames of function 4 sent since the last call of sent(): "02 04 00 C8 00 64 ".
    QStringList reads()
    {
        QStringList out;
        for (const QString& frame : rig.sent())
            if (frame.mid(3, 2) == QLatin1String("04"))
                out << frame.left(18);
        return out;
    }

    Rig rig;
    sim::RecordMemory* memory = nullptr;
    records::Records records{rig.ctx};
    decoding::Exporting exporting{rig.ctx, records};
};

// The time stamp of record r as the decoding writes it.
inline QString DecodedTime(int r)
{
    return sim::RecordMemory::TimeOf(r).toString(QStringLiteral("yyyy年MM月dd日HH时mm分ss秒"));
}

// A fault that leaves the logger silent within the command's wait.
inline bool Silent(const sim::Faults& f) { return f.noReply || f.delayMs > 0; }

// How the status line and the messages name a spoilt reply to the record
// count; empty when the reply rule mends it (one stray byte dropped) and the
// count is taken.
inline QString CountFailure(const sim::Faults& f)
{
    if (Silent(f))
        return QStringLiteral("无应答");
    if (f.exceptionCode)
        return QStringLiteral("异常应答，代码 %1").arg(f.exceptionCode);
    if (f.truncateBy)
        return QStringLiteral("应答不完整");
    if (f.strayBytes == 1)
        return {};
    return QStringLiteral("校验错误");  // a bad CRC, two stray bytes, noise
}

// A record's values in tenths, the logger's sign rule applied.
inline QVector<int> Values(const records::Record& record)
{
    QVector<int> values;
    for (qint16 word : record.words)
        values << device::StoredSignedTenths(quint16(word));
    return values;
}

// What the simulated logger holds for record r (from 0): its first `points` values.
inline QVector<int> HeldValues(int r, int points)
{
    QVector<int> held;
    for (int j = 0; j < points; ++j)
        held << sim::RecordMemory::Tenths(r, j);
    return held;
}

// The first `count` records of a download's decoding are the simulated
// logger's first `count` records (of `points` points, at station 2), each
// numbered by its place and from the block it lies in.
inline void CompareWithLogger(const records::RecordSet& set, int count, int points)
{
    QVERIFY(set.records.size() >= count);
    QCOMPARE(set.station, quint8(2));
    QCOMPARE(set.pointCount, points);
    for (int r = 0; r < count; ++r) {
        const records::Record& record = set.records[r];
        QCOMPARE(record.number, r + 1);
        QCOMPARE(records::StampText(record), DecodedTime(r));
        QCOMPARE(record.time, sim::RecordMemory::TimeOf(r));
        QCOMPARE(record.block, r * (2 * points + 8) / 200);
        QCOMPARE(Values(record), HeldValues(r, points));
    }
}

// A download cut short 5 ms into the read of the block at `address`:
// "stop" runs stop (the operator's "停止"), "unplug" pulls the port.
inline void CutShortAt(Rig& rig, int address, const QString& event, std::function<void()> stop)
{
    rig.model.faultFor = DuringRequest(rig.clock, 4, address, [&rig, event, stop] {
        if (event == QLatin1String("stop"))
            stop();
        else
            rig.port.unplug();
    });
}

}  // namespace testing
