/*
 * Runs the address read and the address change against a simulated logger, once for each line
 * fault in the shared table. Each test sets the logger and the fault first, makes one call, then
 * compares the frame sent, the reported outcome and the logger's own address. A last test checks
 * that station 0 is refused before anything is sent.
 */
#include "core_lines.h"
#include "rig.h"

#include "config/address_core.h"

#include <QtTest>

using testing::Bench;
using testing::LineCase;

// The address read and the address change, driven without a window against
// the simulated logger.
class TestAddressCore : public QObject {
    Q_OBJECT
private slots:
    // Whatever logger is on the line answers the read from its own address.
    void read_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<LineCase>("line");
        // The read cannot tell the reply's length beforehand, so false makes a cut reply count as
        // a CRC error.
        for (const LineCase& c : testing::LineCases(false))
            QTest::addRow("station 7, %s", c.name) << 7 << c;
        for (int station : {1, 250, 255})
            QTest::addRow("station %d", station) << station << testing::LineCases(false).first();
    }
    void read()
    {
        QFETCH(int, station);
        QFETCH(LineCase, line);
        Bench b;
        b.rig.model.station = quint8(station);
        // The fault must be in place before the call, as it acts on the next exchange.
        line.line(b.rig);
        const bus::Outcome<quint8> address = config::ReadAddress(b.rig.link);
        testing::CompareSent(b.rig, line, QStringLiteral("FA 25 02 00 00 01 99 FE "));
        testing::CompareAccount(address, line);
        // A failed check inside the helpers returns only from the helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(address.value, line.passes() ? std::optional<quint8>(quint8(station)) : std::nullopt);
    }

    // The logger at 2 is asked to take 5; it echoes from its old address.
    void change_data()
    {
        QTest::addColumn<LineCase>("line");
        for (const LineCase& c : testing::LineCases())
            QTest::addRow("%s", c.name) << c;
    }
    void change()
    {
        QFETCH(LineCase, line);
        Bench b;
        line.line(b.rig);
        const bus::Outcome<bus::SingleWrite> change = config::ChangeAddress(b.rig.link, 2, 5);
        testing::CompareSent(b.rig, line, QStringLiteral("02 06 0B 00 00 05 "));
        testing::CompareAccount(change, line);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bus::VerdictOf(change), line.verdict);
        // The logger moves to 5 whenever the request goes out, even if its reply is lost or
        // damaged. An unconfirmed change may therefore have happened.
        QCOMPARE(b.rig.model.station, quint8(line.sends() ? 5 : 2));
        if (!line.sends())
            return;
        // The record keeps the old station, 2, to which the request was addressed.
        QCOMPARE(change.value->station, quint8(2));
        QCOMPARE(change.value->address, config::kAddressRegister);
        QCOMPARE(change.value->value, quint16(5));
        QCOMPARE(change.value->echoed, line.passes() ? std::optional<quint16>(5) : std::nullopt);
    }

    // Station 0 is a broadcast every logger on the line would obey.
    void broadcastIsRefused_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("from 0") << 0 << 5;
        QTest::newRow("to 0") << 2 << 0;
    }
    void broadcastIsRefused()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        Bench b;
        const bus::Outcome<bus::SingleWrite> change = config::ChangeAddress(b.rig.link, quint8(from), quint8(to));
        QCOMPARE(change.refused, bus::Refusal::BadParameter);
        QCOMPARE(bus::VerdictOf(change), bus::WriteVerdict::NotSent);
        // No frame may leave, whichever end is 0.
        QCOMPARE(b.rig.sent(), QStringList());
        QCOMPARE(b.rig.model.station, quint8(2));
    }
};

QTEST_MAIN(TestAddressCore)
#include "test_address_core.moc"
