#include "logger_model.h"
#include "record_memory.h"

#include "bus/crc.h"
#include "device/geometry.h"
#include "device/parameters.h"
#include "device/registers.h"
#include "device/value_word.h"

#include <QtTest>

#include <optional>

// The device model's register map and geometry against the simulated
// logger, which serves them on its own: what the model says is where the
// logger keeps it.
namespace {

constexpr quint8 kStation = 2;

QByteArray Request(quint8 function, quint16 address, quint16 countOrValue)
{
    QByteArray frame;
    for (int b : {int(kStation), int(function), address >> 8, address & 0xFF, countOrValue >> 8, countOrValue & 0xFF})
        frame.append(char(quint8(b)));
    return bus::WithCrc(frame);
}

// Registers address.. of a function-3 (or 4) read; nothing when the reply is not one.
std::optional<QVector<quint16>> Read(sim::LoggerModel& model, quint16 address, quint16 count, quint8 function = 3)
{
    const QByteArray reply = model.handle(Request(function, address, count), 0);
    if (reply.size() != 5 + 2 * count || quint8(reply[1]) != function || bus::WithCrc(reply.left(reply.size() - 2)) != reply)
        return std::nullopt;
    QVector<quint16> words;
    for (int i = 0; i < count; ++i)
        words << quint16(quint8(reply[3 + 2 * i]) << 8 | quint8(reply[4 + 2 * i]));
    return words;
}

bool Write(sim::LoggerModel& model, quint16 address, quint16 value)
{
    const QByteArray request = Request(6, address, value);
    return model.handle(request, 0) == request;
}

bool SwitchOn(sim::LoggerModel& model, quint16 coil)
{
    const QByteArray request = Request(5, coil, 0xFF00);
    return model.handle(request, 0) == request;
}

quint16 Bcd(int high, int low) { return quint16(((high / 10) << 12) | ((high % 10) << 8) | ((low / 10) << 4) | (low % 10)); }

}  // namespace

class TestDeviceMap : public QObject {
    Q_OBJECT
private slots:
    // Every working parameter is a register of its own: it starts at the
    // default the device documents, takes any value of its range and keeps it.
    void workingParameters()
    {
        sim::LoggerModel model;
        sim::InstallStandardFeatures(model);
        for (int i = 0; i < device::kParameterCount; ++i) {
            const device::WorkingParameter& p = device::Parameter(i);
            QCOMPARE(p.index, i);
            QCOMPARE(p.address, device::ParameterRegister(i));
            QCOMPARE(device::ParameterAt(p.address), std::optional<int>(i));
            const auto start = Read(model, p.address, 1);
            QVERIFY2(start, qPrintable(device::ParameterName(i)));
            if (p.deviceDefault)
                QCOMPARE(start->first(), *p.deviceDefault);
            QVERIFY2(start->first() >= p.lowest && start->first() <= p.highest, qPrintable(device::ParameterName(i)));
            for (const quint16 value : {p.lowest, p.highest}) {
                QVERIFY(Write(model, p.address, value));
                QCOMPARE(Read(model, p.address, 1)->first(), value);
            }
        }
        QVERIFY(!device::ParameterAt(device::kFirstParameterRegister - 1));
        QVERIFY(!device::ParameterAt(device::ParameterRegister(device::kParameterCount)));
        QVERIFY(!device::IsWritableParameter(device::kPointCountParameter));
    }

    // A record of the point count in use is RecordSize bytes: records lie
    // one after another, each starting with its marker, and the pointer
    // counts their bytes.
    void recordGeometry_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("none") << 0;
        QTest::newRow("two") << 2;
        QTest::newRow("five") << 5;
        QTest::newRow("every point") << device::kMaxPoints;
    }
    void recordGeometry()
    {
        QFETCH(int, points);
        sim::LoggerModel model;
        sim::InstallStandardFeatures(model);
        constexpr int kRecords = 4;
        sim::RecordMemory::Fill(model, points, kRecords);
        QCOMPARE(Read(model, device::kPointCountRegister, 1)->first(), quint16(points));
        QCOMPARE(Read(model, device::kRecordCountRegister, 1)->first(), quint16(kRecords));
        const auto pointer = Read(model, device::kRecordPointerRegister, 2);
        QVERIFY(pointer);
        QCOMPARE(qint64((*pointer)[0]) << 16 | (*pointer)[1], qint64(kRecords) * device::RecordSize(points));
        const int size = device::RecordSize(points);
        for (int n = 0; n < kRecords; ++n) {
            // A read of one record from its start, as record-by-record reading asks.
            const auto words = Read(model, quint16(n * size), quint16(size / 2), 4);
            QVERIFY(words);
            QCOMPARE(words->first(), quint16(0x5B5D));
            QCOMPARE(words->size() * device::kValueWordBytes, size);
            const QByteArray bytes = sim::RecordMemory::RecordBytes(n, points);
            QCOMPARE(quint8(bytes[device::kRecordValuesAt - 1]), quint8((*words)[3] & 0xFF));  // the second
        }
        // Past the last record the memory is unwritten: every word is the no-sensor word.
        const auto after = Read(model, quint16(kRecords * size), 1, 4);
        QCOMPARE(after->first(), device::kNoSensorWord);
    }

    // The point without a sensor reads the no-sensor word, which is no value.
    void livePointWithoutSensor()
    {
        sim::LoggerModel model;
        sim::InstallStandardFeatures(model);
        QVERIFY(Write(model, device::kPointCountRegister, 8));
        const auto values = Read(model, 0, 8);
        QVERIFY(values);
        int absent = 0;
        for (const quint16 word : *values)
            if (!device::LiveTenths(word))
                ++absent;
        QCOMPARE(absent, 1);
        QCOMPARE((*values)[2], device::kNoSensorWord);  // the simulated logger leaves point 3 empty
    }

    // A time written to the new-clock registers and taken with its coil
    // runs on in the clock registers; a start time is taken with its own coil.
    void clockRegisters()
    {
        sim::LoggerModel model;
        sim::InstallStandardFeatures(model);
        const quint16 layout[device::kTimeRegisters] = {Bcd(30, 15), Bcd(25, 18), Bcd(6, 12), Bcd(20, 24)};
        for (int k = 0; k < device::kTimeRegisters; ++k)
            QVERIFY(Write(model, quint16(device::kNewClockRegister + k), layout[k]));
        QVERIFY(SwitchOn(model, device::kTakeClockCoil));
        const auto clock = Read(model, device::kClockRegister, device::kTimeRegisters);
        QVERIFY(clock);
        for (int k = 0; k < device::kTimeRegisters; ++k)
            QCOMPARE((*clock)[k], layout[k]);
        for (int k = 0; k < device::kTimeRegisters; ++k)
            QVERIFY(Write(model, quint16(device::kStartTimeRegister + k), layout[k]));
        QVERIFY(SwitchOn(model, device::kTakeStartTimeCoil));
        const auto countdown = Read(model, device::kSecondsToStartRegister, 2);
        QVERIFY(countdown);
        QCOMPARE((*countdown)[1], Read(model, device::kRecordIntervalRegister, 1)->first());
    }

    // The record coils, the bus address and the address read at station 250.
    void recordCoilsAndAddress()
    {
        sim::LoggerModel model;
        sim::InstallStandardFeatures(model);
        sim::RecordMemory::Fill(model, 2, 3);
        QVERIFY(SwitchOn(model, device::kTakeRecordCoil));
        QCOMPARE(Read(model, device::kRecordCountRegister, 1)->first(), quint16(4));
        QVERIFY(SwitchOn(model, device::kClearRecordsCoil));
        QCOMPARE(Read(model, device::kRecordCountRegister, 1)->first(), quint16(0));

        QVERIFY(Write(model, device::kAddressRegister, 7));
        QCOMPARE(model.station, quint8(7));
        QByteArray read;
        for (int b : {int(device::kAddressReadStation), 0x25, 0, 0, 0, 0})
            read.append(char(quint8(b)));
        const QByteArray reply = model.handle(bus::WithCrc(read), 0);
        QVERIFY(reply.size() >= 6);
        QCOMPARE(quint8(reply[5]), quint8(7));
    }
};

QTEST_GUILESS_MAIN(TestDeviceMap)
#include "test_device_map.moc"
