/*
 * Runs the live page's poll, comDoOnce(), from the typed fields to the value boxes, against a
 * simulated logger on the rig's port and clock. Each test builds a fresh Poll, whose rig, grid and
 * polling share one context, and must set fields, replies and registers before it calls
 * comDoOnce(). The request goes out through the rig's port, and the reply ends up in the grid, the
 * two counters, the echo and the lamp, where the tests look for it. Canned replies serve where
 * exact bytes matter; elsewhere the simulated logger answers with its own registers.
 */
#include "canned_reply.h"
#include "rig.h"

#include "bus/crc.h"
#include "bus/hex.h"
#include "live/grid.h"
#include "live/polling.h"

#include <QtTest>

namespace {

// fromHex() skips the spaces, so frames can be written byte by byte.
QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }
// Appends the CRC, so the tables give just the body: "02 03 02 00 FD" becomes a seven-byte reply.
QByteArray Reply(const char* text) { return bus::WithCrc(Hex(text)); }

// A poll of the live page against the simulated logger.
struct Poll {
    // The order matters: polling is built from rig.ctx and grid, so both must be declared before
    // it.
    testing::Rig rig;
    live::Grid grid;
    live::Polling polling{rig.ctx, grid};
    Poll() { rig.openPort(); }
    // Must come before the poll; from then on reads with function 3 get these bytes whatever
    // registers they ask for.
    void answer(const QByteArray& reply) { rig.model.addFeature(std::make_unique<testing::CannedReply>(reply)); }
};

// No reply in the tables decodes to this text, so finding it afterwards proves the box was not
// written.
const QString kOld = QStringLiteral("77.7");

}  // namespace

class TestPoll : public QObject {
    Q_OBJECT
private slots:
    // Register k goes to box k; boxes a reply does not reach keep their text and colour.
    void replyDecoding_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("boxes");  // value boxes 0..2 afterwards
        QTest::addColumn<QString>("cicle");
        QTest::addColumn<QByteArray>("shown");   // the reply as txtState shows it

        // 00 FD is 253 tenths, 25.3. FF FF is the no-sensor word and shows as 00.0, not as -00.1.
        const QByteArray plain = Reply("02 03 04 00 FD FF FF");
        QTest::newRow("25.3, absent sensor 00.0") << plain << "2" << QStringList{"25.3", "00.0", kOld} << "1" << plain;
        // Words above 40000 have 65536 taken off: FF CC is 65484, giving -52 and "-05.2"; 9C 41 is
        // 40001, giving -25535 and "-2553.5".
        const QByteArray negative = Reply("02 03 04 FF CC 9C 41");
        QTest::newRow("-05.2, -2553.5") << negative << "2" << QStringList{"-05.2", "-2553.5", kOld} << "1" << negative;
        // 9C 40 is exactly 40000, the last word still read as positive.
        const QByteArray edges = Reply("02 03 06 9C 40 00 05 04 D2");
        QTest::newRow("40000 stays positive, 00.5, 123.4")
            << edges << "3" << QStringList{"4000.0", "00.5", "123.4"} << "1" << edges;

        // Eight bytes arrive where seven are due. Realigning drops the first and keeps the length,
        // so the last CRC byte appears twice in the frame shown.
        const QByteArray stray = Hex("00") + Reply("02 03 02 00 FD");
        QTest::newRow("stray byte realigned")
            << stray << "1" << QStringList{"25.3", kOld, kOld} << "1" << stray.mid(1) + stray.right(1);

        // An exception reply has five bytes, too few to decode: the reply counter stays at 0, yet
        // the echo still shows the frame.
        const QByteArray exception = Reply("02 83 02");
        QTest::newRow("exception reply ignored") << exception << "2" << QStringList{kOld, kOld, kOld} << "0" << exception;
        const QByteArray one = Reply("02 03 02 00 FD");
        QTest::newRow("count 0 counts the reply only") << one << "0" << QStringList{kOld, kOld, kOld} << "1" << one;
        // The two bytes after the single register are the CRC and must not turn up as a value in
        // box 1.
        QTest::newRow("fewer registers than asked") << one << "3" << QStringList{"25.3", kOld, kOld} << "1" << one;
        // Of the 11 bytes 8 remain. Three for the header and two set aside as CRC leave three,
        // which is one whole register; 01 02 is therefore not shown although it arrived.
        const QByteArray cut = Reply("02 03 06 00 FD 01 02 03 04").left(8);
        QTest::newRow("cut inside the registers") << cut << "3" << QStringList{"25.3", kOld, kOld} << "1" << cut;
        QTest::newRow("silence") << QByteArray() << "2" << QStringList{kOld, kOld, kOld} << "0" << QByteArray();
    }
    void replyDecoding()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, count);
        QFETCH(QStringList, boxes);
        QFETCH(QString, cicle);
        QFETCH(QByteArray, shown);
        Poll p;
        p.answer(reply);
        for (int k = 0; k < 3; ++k) {
            p.grid.txtValue1(k).setText(kOld);
            // Red stands for an earlier colour: a decoded value must turn its box black, an
            // untouched box must stay red.
            p.grid.setValueColor(k, Qt::red);
        }
        p.rig.shared.txtDataLength.setText(count);

        p.polling.comDoOnce();

        for (int k = 0; k < 3; ++k) {
            QCOMPARE(p.grid.txtValue1(k).text(), boxes[k]);
            QCOMPARE(p.grid.txtValue1(k).color(), boxes[k] == kOld ? QColor(Qt::red) : QColor(Qt::black));
        }
        // This counter goes up for a request sent, even into silence; lblCicle goes up just for a
        // reply long enough to decode.
        QCOMPARE(p.polling.lblCounter.text(), QStringLiteral("1"));
        QCOMPARE(p.polling.lblCicle.text(), cicle);
        QCOMPARE(p.rig.echo.txtState.text(), bus::ShowHex(shown));
        // The lamp follows the port and not the reply, so silence and an exception leave it at
        // Connected too.
        QCOMPARE(p.rig.echo.lamp(), panel::Lamp::Connected);
    }

    // More registers than the grid has places: the 64 boxes are filled, the rest has nowhere to go.
    void registersPastTheGrid()
    {
        Poll p;
        // 0x84 is 132, the byte count of 66 registers of two bytes.
        QByteArray data = Hex("02 03 84");
        for (int k = 0; k < 66; ++k)
            data += Hex("00 FD");
        p.answer(bus::WithCrc(data));
        p.rig.shared.txtDataLength.setText(QStringLiteral("66"));
        p.polling.comDoOnce();
        QCOMPARE(p.grid.txtValue1(63).text(), QStringLiteral("25.3"));
        QCOMPARE(p.grid.lblUnit(0).text(), QStringLiteral("℃"));  // no stray write next to the boxes
        QCOMPARE(p.grid.lblUnit(1).text(), QStringLiteral("℃"));
        QCOMPARE(p.polling.lblCicle.text(), QStringLiteral("1"));
    }

    // The fields become the request; a bad field sends nothing and is named to the operator.
    void requestFromFields_data()
    {
        QTest::addColumn<QStringList>("fields");  // station, start, function, count
        QTest::addColumn<QString>("frame");       // empty: nothing sent
        QTest::addColumn<QString>("named");       // the field the message names
        // The one row with its CRC written out; the others stop before it, which is why the frame
        // is checked with startsWith().
        QTest::newRow("station 2, start 1, count 2")
            << QStringList{"2", "1", "3", "2"} << "02 03 00 00 00 02 C4 38 " << "";
        // The start field counts from 1 and the frame from 0: 11 becomes register 10, 00 0A.
        QTest::newRow("start 11 polls from register 10")
            << QStringList{"2", "11", "3", "16"} << "02 03 00 0A 00 10 " << "";
        QTest::newRow("count 3.9 polls 3") << QStringList{"2", "1", "3", "3.9"} << "02 03 00 00 00 03 " << "";
        QTest::newRow("station 256") << QStringList{"256", "1", "3", "2"} << "" << "设备地址";
        QTest::newRow("start 0") << QStringList{"2", "0", "3", "2"} << "" << "起始地址";
        // Register 255 would still fit the frame, but the field itself ends at 255.
        QTest::newRow("start 256") << QStringList{"2", "256", "3", "2"} << "" << "起始地址";
        QTest::newRow("function -1") << QStringList{"2", "1", "-1", "2"} << "" << "功能号";
        // Read as a floating-point number this would be 100; the field must refuse the exponent
        // form.
        QTest::newRow("count not a number") << QStringList{"2", "1", "3", "1e2"} << "" << "数据长度";
    }
    void requestFromFields()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, frame);
        QFETCH(QString, named);
        Poll p;
        // Leaves an earlier frame in the echo, so that a refused request can be seen to clear it.
        p.rig.echo.txtCommand.setText(QStringLiteral("02 03 00 00 00 10 44 3C "));
        p.rig.shared.txtStationID.setText(fields[0]);
        p.rig.shared.txtStartID.setText(fields[1]);
        p.rig.shared.txtFunID.setText(fields[2]);
        p.rig.shared.txtDataLength.setText(fields[3]);

        p.polling.comDoOnce();

        const QStringList sent = p.rig.sent();
        if (frame.isEmpty()) {
            QVERIFY(sent.isEmpty());
            QCOMPARE(p.rig.echo.txtCommand.text(), QString());  // no echo of an earlier frame
            QCOMPARE(p.rig.dialogs.messages().size(), 1);
            QVERIFY2(p.rig.dialogs.messages()[0].contains(named), qPrintable(p.rig.dialogs.messages()[0]));
            // A refused request does not count as a poll.
            QCOMPARE(p.polling.lblCounter.text(), QStringLiteral("0"));
            return;
        }
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent[0].startsWith(frame), qPrintable(sent[0]));
        QCOMPARE(p.rig.echo.txtCommand.text(), sent[0]);
        QVERIFY(p.rig.dialogs.messages().isEmpty());
    }

    void closedPortShowsRedLamp()
    {
        Poll p;
        p.rig.port.close();
        // A colour the poll has to change, so the red lamp below cannot be left over from before.
        p.rig.echo.setLamp(panel::Lamp::Yellow);
        p.grid.txtValue1(0).setText(kOld);
        p.polling.comDoOnce();
        QVERIFY(p.rig.port.written.isEmpty());
        QCOMPARE(p.rig.echo.lamp(), panel::Lamp::NotConnected);
        QCOMPARE(p.polling.lblCounter.text(), QStringLiteral("0"));
        QCOMPARE(p.grid.txtValue1(0).text(), kOld);
    }

    // The simulated logger: points in use change over time, point 2 is below
    // zero, point 3 has no sensor; registers past the points in use are its own.
    void simulatedLoggerValues()
    {
        Poll p;
        // Points in use fill registers 0 to 29, so register 30 keeps the 1234 set next and shows
        // as 123.4. A count of 31 is the smallest that reaches it.
        p.rig.model.setReg(161, 30);
        p.rig.model.setReg(30, 1234);
        p.rig.shared.txtDataLength.setText(QStringLiteral("31"));
        p.polling.comDoOnce();
        const QString first = p.grid.txtValue1(0).text();
        QVERIFY2(p.grid.txtValue1(1).text().startsWith(u'-'), qPrintable(p.grid.txtValue1(1).text()));
        QCOMPARE(p.grid.txtValue1(2).text(), QStringLiteral("00.0"));
        QCOMPARE(p.grid.txtValue1(30).text(), QStringLiteral("123.4"));
        // Moves the simulated clock by a minute without waiting; the live point must drift while
        // register 30 stays put.
        p.rig.clock.advance(60 * 1000);
        p.polling.comDoOnce();
        QVERIFY(p.grid.txtValue1(0).text() != first);
        QCOMPARE(p.grid.txtValue1(30).text(), QStringLiteral("123.4"));
    }
};

QTEST_MAIN(TestPoll)
#include "test_poll.moc"
