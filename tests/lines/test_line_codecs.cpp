// The two translations a network line makes, without a socket: the Telnet
// escaping and option talk of RFC 2217, and Modbus TCP's MBAP framing.
#include "lines/mbap_framing.h"
#include "lines/telnet_com_port.h"
#include "bus/crc.h"

#include <QRandomGenerator>
#include <QtTest>

using lines::MbapFraming;
using lines::TelnetComPort;

namespace {

QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }

// A frame of random length whose bytes are mostly 0xFF.
QByteArray FrameFullOfIac(QRandomGenerator& random)
{
    QByteArray frame(int(random.bounded(1, 260)), '\0');
    for (char& c : frame)
        c = random.bounded(100) < 70 ? char(0xFF) : char(random.bounded(256));
    return frame;
}

// Feeds bytes in pieces cut at random places, as TCP may deliver them.
QByteArray TakeInPieces(TelnetComPort& telnet, const QByteArray& stream, QRandomGenerator& random, QByteArray* answer)
{
    QByteArray data;
    for (int at = 0; at < stream.size();) {
        const int n = int(random.bounded(1, 9));
        data += telnet.take(stream.mid(at, n), answer);
        at += n;
    }
    return data;
}

}  // namespace

class TestLineCodecs : public QObject {
    Q_OBJECT
private slots:
    // Random frames full of 0xFF survive the escaping both ways, whatever
    // the cuts between arrivals and whatever option talk comes between them.
    void iacEscapingRoundTrips()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        const QByteArray chatter[] = {Hex("fffb01"), Hex("fffd18"), Hex("fffa2c6b00fff0"), Hex("fffa2c650000ffff4b00fff0"),
                                      Hex("fff1"), Hex("fffe03")};
        for (int round = 0; round < 300; ++round) {
            QVector<QByteArray> frames;
            QByteArray stream;
            QByteArray expected;
            for (int i = 0, n = int(random.bounded(1, 6)); i < n; ++i) {
                frames << FrameFullOfIac(random);
                const QByteArray escaped = TelnetComPort::Escape(frames.last());
                QCOMPARE(escaped.size(), frames.last().size() + frames.last().count(char(0xFF)));
                stream += escaped;
                expected += frames.last();
                if (random.bounded(2))
                    stream += chatter[random.bounded(int(std::size(chatter)))];
            }
            TelnetComPort telnet;
            QByteArray answer;
            QCOMPARE(TakeInPieces(telnet, stream, random, &answer), expected);
        }
    }

    // What the client sends is escaped in its data and its settings alike.
    void settingsAreSubnegotiations()
    {
        QCOMPARE(TelnetComPort::SerialSettings(19200).right(10), Hex("fffa2c0100004b00fff0"));
        // A rate whose bytes hold 0xFF doubles them inside the subnegotiation.
        QCOMPARE(TelnetComPort::SerialSettings(0xFF00).right(11), Hex("fffa2c010000ffff00fff0"));
        QVERIFY(TelnetComPort::Greeting().contains(Hex("fffb2c")));  // WILL COM-PORT-OPTION
    }

    void serverConfirmsTheRate()
    {
        TelnetComPort telnet;
        QByteArray answer;
        QCOMPARE(telnet.take(Hex("fffa2c65000096"), &answer), QByteArray());  // cut before its end
        QVERIFY(!telnet.confirmedBaud());
        QCOMPARE(telnet.take(Hex("00fff00102"), &answer), Hex("0102"));
        QCOMPARE(telnet.confirmedBaud(), std::optional<quint32>(38400));
        QVERIFY(answer.isEmpty());
    }

    // Options we do not use are refused once; those we offered are taken
    // without an answer, so that the talk ends.
    void optionsAnsweredOnce()
    {
        TelnetComPort telnet;
        QByteArray answer;
        telnet.take(Hex("fffd18fffb01fffd2cfffb00fffd03"), &answer);  // DO TTYPE, WILL ECHO, DO COM-PORT, WILL BINARY, DO SGA
        QCOMPARE(answer, Hex("fffc18fffe01"));                          // WONT TTYPE, DONT ECHO
        answer.clear();
        telnet.take(Hex("fffd18fffb01"), &answer);
        QVERIFY(answer.isEmpty());
    }

    void mbapWrapsTheRequest()
    {
        MbapFraming mbap;
        const QByteArray request = bus::WithCrc(Hex("020300960004"));
        QCOMPARE(mbap.wrap(request), Hex("000100000006020300960004"));
        QCOMPARE(mbap.wrap(request), Hex("000200000006020300960004"));  // a new transaction each time
        MbapFraming unit(std::optional<quint8>(9));
        QCOMPARE(unit.wrap(request), Hex("000100000006090300960004"));
        QVERIFY(mbap.wrap(Hex("0203")).isEmpty());  // no function without its CRC
    }

    // The reply becomes the logger's RTU frame, whatever the cuts, once it is whole.
    void mbapReplyBecomesRtu()
    {
        for (const int unitGiven : {-1, 9}) {
            MbapFraming mbap(unitGiven < 0 ? std::nullopt : std::optional<quint8>(quint8(unitGiven)));
            mbap.wrap(bus::WithCrc(Hex("020300960002")));
            QByteArray reply = Hex("00010000000702030400b400c8");
            if (unitGiven >= 0)
                reply[6] = char(unitGiven);  // the gateway answers for the unit it was asked
            QByteArray rtu;
            for (int i = 0; i < reply.size(); ++i) {
                if (i + 1 < reply.size())
                    QCOMPARE(mbap.take(reply.mid(i, 1)), QByteArray());
                else
                    rtu = mbap.take(reply.mid(i, 1));
            }
            QCOMPARE(rtu, bus::WithCrc(Hex("02030400b400c8")));
        }
    }

    void mbapDropsWhatIsNotTheAnswer()
    {
        MbapFraming mbap;
        mbap.wrap(bus::WithCrc(Hex("020300960001")));
        mbap.wrap(bus::WithCrc(Hex("020300970001")));  // transaction 2
        // The late answer to transaction 1, then the one asked for.
        QCOMPARE(mbap.take(Hex("000100000005020302aaaa") + Hex("000200000005020302bbbb")),
                 bus::WithCrc(Hex("020302bbbb")));
        QCOMPARE(mbap.dropped(), 1);
        // A second answer to the same transaction is not taken.
        QCOMPARE(mbap.take(Hex("000200000005020302cccc")), QByteArray());
        // A unit other than the one asked keeps its id, so it cannot pass for the station.
        mbap.wrap(bus::WithCrc(Hex("020300960001")));
        QCOMPARE(mbap.take(Hex("000300000005070302dddd")), bus::WithCrc(Hex("070302dddd")));
        // A stream that is no MBAP (protocol 1, or a length of 300) is dropped.
        mbap.wrap(bus::WithCrc(Hex("020300960001")));
        QCOMPARE(mbap.take(Hex("000400010005020302eeee")), QByteArray());
        mbap.wrap(bus::WithCrc(Hex("020300960001")));
        QCOMPARE(mbap.take(Hex("00050000012c02")), QByteArray());
        // An exception answer comes back as the RTU exception frame.
        mbap.wrap(bus::WithCrc(Hex("020600960001")));
        QCOMPARE(mbap.take(Hex("000600000003028602")), bus::WithCrc(Hex("028602")));
        // The gateway's own word that the station is silent is the silence.
        for (const char* code : {"0a", "0b"}) {
            const int before = mbap.silentStations();
            mbap.wrap(bus::WithCrc(Hex("090300a10001")));
            const QByteArray transaction = QByteArray::number(mbap.transaction(), 16).rightJustified(4, '0');
            QCOMPARE(mbap.take(QByteArray::fromHex(transaction + "000000030983" + code)), QByteArray());
            QCOMPARE(mbap.silentStations(), before + 1);
        }
        // Another exception of the same length is the logger's own and goes on.
        mbap.wrap(bus::WithCrc(Hex("090300a10001")));
        const QByteArray transaction = QByteArray::number(mbap.transaction(), 16).rightJustified(4, '0');
        QCOMPARE(mbap.take(QByteArray::fromHex(transaction + "00000003098304")), bus::WithCrc(Hex("098304")));
    }
};

QTEST_GUILESS_MAIN(TestLineCodecs)
#include "test_line_codecs.moc"
