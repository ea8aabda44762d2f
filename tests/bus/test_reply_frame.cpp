/*
 * Checks the rule that finds a reply in the bytes received so far, from the request and the length
 * it leads one to expect. The tables cover when a reply is whole, how many more bytes to wait for,
 * and how streams with stray bytes, bad CRCs or foreign stations end. FindReply is given the whole
 * buffer afresh each time, so a growing prefix stands in for a line that is still delivering.
 * Later tests cover how Exchange keeps the finding, how a reply is realigned, and the silence time
 * for a baud rate.
 */
#include "bytes.h"

#include "bus/crc.h"
#include "bus/frame.h"
#include "bus/reply_frame.h"

#include <QtTest>
#include <limits>
#include <optional>

using namespace bus;

Q_DECLARE_METATYPE(bus::ExchangeOutcome)

namespace {

using testing::Bytes;

// What the reply rule finds in the bytes received so far.
ReplyFrame Find(const QByteArray& request, const QByteArray& received)
{
    // The length is worked out from the request alone, so each call depends on nothing but its two
    // arguments.
    return FindReply(request, received, ExpectedReplyLength(request));
}

// The bytes one at a time, as a slow line hands them over.
QList<QByteArray> OneByOne(const QByteArray& bytes)
{
    QList<QByteArray> out;
    for (char c : bytes)
        out << QByteArray(1, c);
    return out;
}

// A reply of `length` bytes: station and function of the request, filler, CRC.
QByteArray ReplyFor(const QByteArray& request, int length)
{
    // Every byte from the third on is filler, the count byte too: for a 37-byte reply it holds 2 *
    // 37 + 13 = 87, not 32. The tests thus show that the length comes from the request and not
    // from the reply.
    QByteArray reply = request.left(2);
    for (int i = 2; i < length - 2; ++i)
        reply.append(char(i * 37 + 13));
    return WithCrc(reply);
}

// Builds the five-byte exception reply: station, function with its top bit set, code 2 and CRC.
// Function 3 becomes 83 hex.
QByteArray ExceptionFor(const QByteArray& request)
{
    return WithCrc(Bytes({quint8(request[0]), quint8(request[1]) | 0x80, 0x02}));
}

}  // namespace

class TestReplyFrame : public QObject {
    Q_OBJECT
private slots:
    // For every kind of request: when the bytes received are a whole reply.
    // Length 0: the request does not tell, the line's silence decides.
    void completion_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("length");
        // Functions 3 and 4 answer with 5 bytes around 2 per register: 5 + 2 * 16 = 37.
        QTest::newRow("poll of 16 registers") << BuildRequest(2, 3, 0, 0, 0, 16) << 37;
        QTest::newRow("parameter read") << BuildRequest(2, 3, 0, 150, 0, 1) << 7;
        QTest::newRow("block of 100, function 4") << BuildRequest(2, 4, 0, 200, 0, 100) << 205;
        // 127 registers are 254 data bytes, which still fit in one count byte; 128 would be 256
        // and do not, so the next row expects 0.
        QTest::newRow("read of 127, the most a count byte carries") << BuildRequest(2, 3, 0, 0, 0, 127) << 259;
        QTest::newRow("read of 128: length unknown") << BuildRequest(2, 3, 0, 0, 0, 128) << 0;
        QTest::newRow("read of 0: length unknown") << BuildRequest(2, 3, 0, 0, 0, 0) << 0;
        QTest::newRow("register write") << BuildRequest(2, 6, 0, 150, 0, 180) << 8;
        QTest::newRow("address change, register 0x0B00") << BuildRequest(1, 6, 0x0B, 0, 0, 5) << 8;
        QTest::newRow("coil write") << BuildRequest(2, 5, 0, 3, 0xFF, 0) << 8;
        QTest::newRow("write of 2 registers, function 16")
            << WithCrc(Bytes({2, 0x10, 0, 0x91, 0, 2, 4, 0x12, 0x34, 0x56, 0x78})) << 8;
        // Register 0C01 is answered with 2 bytes per channel instead of an 8-byte echo: 5 + 2 * 4
        // = 13, and just 5 for no channels.
        QTest::newRow("sensor search of 4 channels") << BuildRequest(1, 6, 0x0C, 1, 1, 4) << 13;
        QTest::newRow("sensor search of 0 channels") << BuildRequest(1, 6, 0x0C, 1, 1, 0) << 5;
        // A serial table takes 8 bytes per entry: 5 + 8 * 16 = 133, and 5 + 8 * 255 = 2045.
        QTest::newRow("serial table of 16") << BuildRequest(1, 0x22, 2, 1, 0, 16) << 133;
        QTest::newRow("serial table of 255") << BuildRequest(1, 0x22, 2, 1, 0, 255) << 2045;
        QTest::newRow("capture") << BuildRequest(1, 0x22, 1, 2, 3, 4) << 13;
        QTest::newRow("address read") << BuildRequest(0xFA, 0x25, 2, 0, 0, 1) << 0;
        QTest::newRow("serial write")
            << WithCrc(Bytes({1, 0x22, 0x0C, 1, 2, 0x28, 0xFF, 0x4C, 0x1A, 0x03, 0x16, 0x04, 0x9E})) << 0;
    }
    void completion()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, length);
        const bool known = length > 0;
        // When the length is not known, any valid frame will do; 7 bytes is simply the size used
        // here.
        const QByteArray reply = ReplyFor(request, known ? length : 7);
        // Whole: complete at once when the length is told, on the line's silence when not.
        const auto whole = [&](const QByteArray& received) {
            const ReplyFrame found = Find(request, received);
            return known ? found.complete && !found.completeIfQuiet : !found.complete && found.completeIfQuiet;
        };
        // Neither complete nor waiting for silence: the exchange has to go on listening.
        const auto nothingYet = [&](const QByteArray& received) {
            const ReplyFrame found = Find(request, received);
            return !found.complete && !found.completeIfQuiet;
        };

        QCOMPARE(ExpectedReplyLength(request), length);
        QVERIFY(whole(reply));
        // One byte in front of the reply is tolerated, whatever it is; two are not, as the check
        // two lines down shows.
        QVERIFY(whole(QByteArray(1, '\xFF') + reply));
        QVERIFY(nothingYet(reply.chopped(1)));
        QVERIFY(nothingYet(QByteArray(2, '\0') + reply));
        QByteArray badCrc = reply;
        // Changing only the last byte leaves station, function and length right, so nothing but
        // the CRC can turn the reply down.
        badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 0x5A);
        QVERIFY(nothingYet(badCrc));
        // The old CRC is cut off and a new one added after the change, so the frame is valid and
        // only its function is wrong. Bit 40 hex is flipped because 80 hex would mark an
        // exception.
        QByteArray otherFunction = reply.left(reply.size() - 2);
        otherFunction[1] = char(otherFunction[1] ^ 0x40);
        QVERIFY(nothingYet(WithCrc(otherFunction)));

        const QByteArray exception = ExceptionFor(request);
        // An exception has a fixed length of five bytes, so it completes at once even where the
        // length of the normal reply is unknown.
        QVERIFY(Find(request, exception).complete);
        QVERIFY(Find(request, QByteArray(1, '\0') + exception).complete);
        QVERIFY(nothingYet(exception.left(4)));
        QVERIFY(nothingYet(QByteArray()));
    }

    // The port wakes the exchange only once the bytes received could be a
    // complete reply, and never after one is: fed byte by byte, where the
    // wake-ups fall and where they end (at completion or the last byte).
    void wakeUps_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QList<int>>("wakes");
        const QByteArray poll = BuildRequest(2, 3, 0, 0, 0, 16);
        const QByteArray reply = ReplyFor(poll, 37);
        const QByteArray write = BuildRequest(2, 6, 0, 150, 0, 180);
        const QByteArray address = BuildRequest(0xFA, 0x25, 2, 0, 0, 1);
        const auto everyByte = [](int from, int to) {
            QList<int> out;
            for (int n = from; n <= to; ++n)
                out << n;
            return out;
        };
        // With nothing received the shortest possible answer is a 5-byte exception. Once those 5
        // bytes turn out not to be one, the next wake-up is at the full 37.
        QTest::newRow("poll, whole reply") << poll << reply << QList<int>{5, 37};
        QTest::newRow("poll, stray byte first") << poll << QByteArray(1, '\xFF') + reply << QList<int>{5, 38};
        QTest::newRow("poll, exception") << poll << ExceptionFor(poll) << QList<int>{5};
        QTest::newRow("poll, stray byte and exception") << poll << QByteArray(1, '\0') + ExceptionFor(poll)
                                                        << QList<int>{5, 6};
        // After 5 bytes the wait is for 37, but only 36 arrive, so the last wake-up falls on the
        // end of the data.
        QTest::newRow("poll, short by one") << poll << reply.chopped(1) << QList<int>{5, 36};
        // Two bytes in front hide where the reply begins, so after the fifth byte each new one is
        // looked at, up to 2 + 37 = 39.
        QTest::newRow("poll, two stray bytes: every byte after the fifth")
            << poll << QByteArray(2, '\0') + reply << QList<int>{5} + everyByte(6, 39);
        QTest::newRow("parameter read") << BuildRequest(2, 3, 0, 150, 0, 1)
                                        << ReplyFor(BuildRequest(2, 3, 0, 150, 0, 1), 7) << QList<int>{5, 7};
        QTest::newRow("register write") << write << ReplyFor(write, 8) << QList<int>{5, 8};
        QTest::newRow("read of 127, longer than a line's minimum") << BuildRequest(2, 3, 0, 0, 0, 127)
                                                                   << ReplyFor(BuildRequest(2, 3, 0, 0, 0, 127), 259)
                                                                   << QList<int>{5, 259};
        // With no length to wait for, every byte wakes the exchange, and none completes it;
        // silence has to do that.
        QTest::newRow("address read, length unknown") << address << ReplyFor(address, 7) << everyByte(1, 7);
    }
    void wakeUps()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, received);
        QList<int> wakes;
        // There is no step in the loop head: each round moves on by the number of bytes FindReply
        // asked for, as the port would.
        for (int have = 0; have < received.size();) {
            const int wait = Find(request, received.left(have)).wanted;
            // A wait of 0 before completion would keep this loop, and an exchange, from ever
            // moving on.
            QVERIFY(wait >= 1);
            // No prefix short of the next wake-up may be a complete reply.
            for (int n = have + 1; n < have + wait && n <= received.size(); ++n)
                QVERIFY2(!Find(request, received.left(n)).complete, qPrintable(QString::number(n)));
            // Capped at what the line delivers, so a stream that stops short still ends the loop.
            have = qMin<int>(have + wait, int(received.size()));
            wakes << have;
            if (Find(request, received.left(have)).complete) {
                QCOMPARE(Find(request, received.left(have)).wanted, 0);
                break;
            }
        }
        QTEST(wakes, "wakes");
    }

    // Byte streams as they come off the line, arrival by arrival, against
    // the one rule: after which arrival the reply is whole (-1: never; the
    // wait runs out or, for a length not told, the line's silence ends it),
    // where it begins, its frame and how the exchange ends. The same bytes at
    // once, or split anywhere, find the same.
    void streams_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<QByteArray>>("arrivals");
        // Index of the arrival, counted from 0: byte by byte, a 37-byte reply is whole after
        // arrival 36.
        QTest::addColumn<int>("wholeAfter");
        QTest::addColumn<bool>("quiet");  // complete once the line is quiet
        QTest::addColumn<int>("start");
        // Length of the frame found without the stray byte, or 0 if there is none.
        QTest::addColumn<int>("frame");
        QTest::addColumn<ExchangeOutcome>("outcome");
        QTest::addColumn<int>("code");
        const QByteArray read = BuildRequest(2, 3, 0, 150, 0, 1);
        const QByteArray whole = ReplyFor(read, 7);
        QByteArray badCrc = whole;
        badCrc[6] = char(badCrc[6] ^ 0x5A);
        const QByteArray poll = BuildRequest(2, 3, 0, 0, 0, 16);
        const QByteArray pollReply = ReplyFor(poll, 37);
        const QByteArray address = BuildRequest(0xFA, 0x25, 2, 0, 0, 1);
        const QByteArray addressReply = ReplyFor(address, 7);
        // The logger answers the address read from its own address, not from 250.
        const QByteArray fromStation7 = WithCrc(Bytes({7, 0x25, 2, 0, 0, 7}));
        // A valid 7-byte reply from station 3, while the request went to station 2.
        const QByteArray otherStation = ReplyFor(BuildRequest(3, 3, 0, 150, 0, 1), 7);
        using O = ExchangeOutcome;
        using L = QList<QByteArray>;

        QTest::newRow("whole") << read << 7 << L{whole} << 0 << false << 0 << 7 << O::Complete << -1;
        QTest::newRow("whole, split after its header") << poll << 37 << L{pollReply.left(3), pollReply.mid(3)} << 1
                                                       << false << 0 << 37 << O::Complete << -1;
        QTest::newRow("whole, byte by byte") << poll << 37 << OneByOne(pollReply) << 36 << false << 0 << 37
                                             << O::Complete << -1;
        QTest::newRow("whole, then bytes past it at once") << read << 7 << L{whole + Bytes({1, 2})} << 0 << false << 0
                                                           << 7 << O::Complete << -1;
        QTest::newRow("whole, then bytes past it later") << read << 7 << L{whole, Bytes({1, 2})} << 0 << false << 0
                                                         << 7 << O::Complete << -1;
        QTest::newRow("one stray byte first") << read << 7 << L{Bytes({0xFF}) + whole} << 0 << false << 1 << 7
                                              << O::StrayDropped << -1;
        QTest::newRow("the stray byte alone, then the reply") << poll << 37 << L{Bytes({0}), pollReply} << 1 << false
                                                              << 1 << 37 << O::StrayDropped << -1;
        QTest::newRow("stray byte and reply, byte by byte") << read << 7 << OneByOne(Bytes({0xFF}) + whole) << 7
                                                            << false << 1 << 7 << O::StrayDropped << -1;
        // A stray byte that happens to be the station: the reply still begins after it.
        QTest::newRow("a stray byte equal to the station") << read << 7 << L{Bytes({2}) + whole} << 0 << false << 1
                                                           << 7 << O::StrayDropped << -1;
        QTest::newRow("exception 2") << read << 7 << L{ExceptionFor(read)} << 0 << false << 0 << 5 << O::Exception
                                     << 2;
        QTest::newRow("exception, split in two") << poll << 37 << L{ExceptionFor(poll).left(2), ExceptionFor(poll).mid(2)}
                                                 << 1 << false << 0 << 5 << O::Exception << 2;
        QTest::newRow("exception after a stray byte") << read << 7 << L{Bytes({0}) + ExceptionFor(read)} << 0 << false
                                                      << 1 << 5 << O::Exception << 2;
        // The last CRC byte is overwritten, so it no longer counts as an exception. As a normal
        // reply it has 5 of 7 bytes, hence Short and not CrcError.
        QTest::newRow("exception with a bad CRC: too short for a reply")
            << read << 7 << L{ExceptionFor(read).chopped(1) + Bytes({0})} << -1 << false << 0 << 0 << O::Short << -1;
        QTest::newRow("nothing") << read << 7 << L{} << -1 << false << 0 << 0 << O::NoReply << -1;
        QTest::newRow("three bytes") << read << 7 << L{whole.left(3)} << -1 << false << 0 << 0 << O::Short << -1;
        QTest::newRow("one byte short, in two pieces") << poll << 37 << L{pollReply.left(20), pollReply.mid(20, 16)}
                                                       << -1 << false << 0 << 0 << O::Short << -1;
        // Seven bytes came in, as many as a whole reply has, but one of them is stray. The reply
        // is counted from position 1, which leaves 6 of 7, so this is Short.
        QTest::newRow("stray byte, then one short") << read << 7 << L{Bytes({0xFF}) + whole.chopped(1)} << -1 << false
                                                    << 1 << 0 << O::Short << -1;
        QTest::newRow("bad CRC") << read << 7 << L{badCrc} << -1 << false << 0 << 0 << O::CrcError << -1;
        QTest::newRow("bad CRC, byte by byte") << read << 7 << OneByOne(badCrc) << -1 << false << 0 << 0
                                               << O::CrcError << -1;
        // Only one stray byte is skipped, so the search stops at position 1, where the second one
        // stands, and the CRC does not match.
        QTest::newRow("two stray bytes") << read << 7 << L{Bytes({0xFF, 0xFF}) + whole} << -1 << false << 1 << 0
                                         << O::CrcError << -1;
        // Another station's whole frame ends the wait: no reply of ours follows it.
        QTest::newRow("another station") << read << 7 << L{otherStation} << 0 << false << 1 << 0 << O::Mismatch << -1;
        QTest::newRow("another station after a stray byte") << read << 7 << L{Bytes({0}) + otherStation} << 0 << false
                                                            << 1 << 0 << O::Mismatch << -1;
        QTest::newRow("another station's exception") << poll << 37 << L{WithCrc(Bytes({3, 0x83, 2}))} << 0 << false
                                                     << 1 << 0 << O::Mismatch << -1;
        // A wrong function from the right station does not end the wait, unlike another station's
        // frame: the outcome is Mismatch, but the reply is never complete.
        QTest::newRow("another function") << read << 7 << L{ReplyFor(BuildRequest(2, 4, 0, 150, 0, 1), 7)} << -1
                                          << false << 0 << 0 << O::Mismatch << -1;
        // A valid CRC alone does not complete a reply of unknown length, since more bytes may
        // follow. It sets completeIfQuiet and leaves the end to the line's silence.
        QTest::newRow("length not told: a valid frame") << address << 0 << L{addressReply} << -1 << true << 0 << 7
                                                        << O::Complete << -1;
        QTest::newRow("length not told: in pieces") << address << 0 << L{addressReply.left(4), addressReply.mid(4)}
                                                    << -1 << true << 0 << 7 << O::Complete << -1;
        QTest::newRow("length not told: stray byte first") << address << 0 << L{Bytes({0}) + addressReply} << -1 << true
                                                           << 1 << 7 << O::StrayDropped << -1;
        QTest::newRow("length not told: bad CRC") << address << 0 << L{addressReply.chopped(1) + Bytes({0})} << -1
                                                  << false << 0 << 0 << O::CrcError << -1;
        QTest::newRow("length not told: three bytes") << address << 0 << L{addressReply.left(3)} << -1 << false << 0
                                                      << 0 << O::Short << -1;
        // A request to address 250 accepts a reply from any station, here 7. The frame is 6 bytes
        // plus CRC, so 8.
        QTest::newRow("address read answered by station 7") << address << 0 << L{fromStation7} << -1 << true << 0 << 8
                                                            << O::Complete << -1;
        QTest::newRow("address read answered by station 7 after a stray byte")
            << address << 0 << L{Bytes({0}) + fromStation7} << -1 << true << 1 << 8 << O::StrayDropped << -1;
        // A5 hex is function 25 hex with the top bit set. The exception completes at once,
        // although it comes from station 7 and the reply length is not known.
        QTest::newRow("address read, exception from station 7")
            << address << 0 << L{WithCrc(Bytes({7, 0xA5, 1}))} << 0 << false << 0 << 5 << O::Exception << 1;
    }
    void streams()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, length);
        QFETCH(QList<QByteArray>, arrivals);
        QFETCH(int, wholeAfter);

        QByteArray received;
        std::optional<ReplyFrame> atCompletion;
        // Done once before any arrival, because the row with no arrivals never enters the loop and
        // still needs a result to compare.
        ReplyFrame found = FindReply(request, received, length);
        for (int i = 0; i < arrivals.size(); ++i) {
            received += arrivals[i];
            found = FindReply(request, received, length);
            // Once complete, the reply must stay complete for every later arrival, not just the
            // one that completed it.
            QCOMPARE(found.complete, wholeAfter >= 0 && i >= wholeAfter);
            // Asking for 0 more bytes and being complete must always go together; the port relies
            // on the number to know when to wake.
            QCOMPARE(found.wanted == 0, found.complete);
            // Keeps the first completed result only, to be compared with the one found after the
            // last arrival.
            if (found.complete && !atCompletion)
                atCompletion = found;
        }
        QTEST(found.completeIfQuiet, "quiet");
        QTEST(found.start, "start");
        QTEST(found.length, "frame");
        QTEST(found.status, "outcome");
        QTEST(found.exceptionCode, "code");

        // Nothing that came after the completion changed what was found.
        const auto same = [](const ReplyFrame& a, const ReplyFrame& b) {
            return a.start == b.start && a.length == b.length && a.status == b.status
                   && a.exceptionCode == b.exceptionCode && a.complete == b.complete;
        };
        if (atCompletion)
            QVERIFY(same(*atCompletion, found));
        // All at once, the same.
        QVERIFY(same(FindReply(request, received, length), found));

        // The exchange keeps what was found; its frame is the reply without the stray byte.
        Exchange exchange;
        // take is given only the bytes and the length, so the request they are matched against has
        // to be set first.
        exchange.request = request;
        exchange.take(received, length);
        QCOMPARE(exchange.outcome, found.status);
        QCOMPARE(exchange.exceptionCode, found.exceptionCode);
        // frame runs from the start found to the end of the received bytes, so bytes after the
        // reply stay in it: a 7-byte reply with 2 more gives 9. With no frame found, it is
        // everything received.
        QCOMPARE(exchange.frame(), found.length > 0 ? received.mid(found.start) : received);
    }

    // The live poll and the serial reads show and decode the reply realigned:
    // after a stray byte every byte moves one place toward the front, the last
    // keeps its value, once only, whatever the next byte holds.
    void realigned_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("aligned");
        const QByteArray poll = BuildRequest(2, 3, 0, 0, 0, 1);
        const QByteArray reply = WithCrc(Bytes({2, 3, 2, 0, 0xFD}));
        // The size stays the same: 8 bytes move up by one and the last place keeps BB, so BB
        // stands there twice.
        QTest::newRow("stray byte dropped, last byte kept")
            << QByteArray::fromHex("00020302 00FDAABB") << QByteArray::fromHex("02030200FDAABBBB");
        QTest::newRow("already aligned") << QByteArray::fromHex("020302") << QByteArray::fromHex("020302");
        // The result still begins with 00, although another move would bring station 2 to the
        // front.
        QTest::newRow("done once only") << QByteArray::fromHex("0000020302") << QByteArray::fromHex("0002030202");
        // No valid reply is needed for the move: a first byte other than the request's station, 5
        // instead of 2, is enough.
        QTest::newRow("another station's reply") << QByteArray::fromHex("05030200FD") << QByteArray::fromHex("030200FDFD");
        QTest::newRow("one byte") << QByteArray::fromHex("07") << QByteArray::fromHex("07");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // Here the first byte is the right station, yet the bytes must move, because the valid
        // reply begins one place later. Looking at the first byte alone would miss this.
        QTest::newRow("a valid reply after a stray byte equal to the station")
            << Bytes({2}) + reply << reply + reply.right(1);
    }
    void realigned()
    {
        QFETCH(QByteArray, reply);
        Exchange exchange;
        exchange.request = BuildRequest(2, 3, 0, 0, 0, 1);
        // The request reads one register, so the expected length is 7 for every row, whatever the
        // size of its bytes.
        exchange.take(reply, ExpectedReplyLength(exchange.request));
        QTEST(exchange.realigned(), "aligned");
    }

    // comm.set may hold any baud rate the port accepts, up to the largest int.
    void silenceAtAnyBaudRate_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("ms");
        // The figures match 35 bit times rounded up to whole milliseconds: 35000 / 9600 is 3.6, so
        // 4, and 35000 / 300 is 116.7, so 117.
        QTest::newRow("9600") << 9600 << 4;
        QTest::newRow("38400") << 38400 << 1;
        QTest::newRow("300") << 300 << 117;
        // A rate of 0 must not be divided by; it gives 1 ms, the smallest value in the table.
        QTest::newRow("none") << 0 << 1;
        // Adding anything to this rate as an int would overflow, so the rounding must not do that.
        // The result is still 1 ms, not 0.
        QTest::newRow("largest int") << std::numeric_limits<int>::max() << 1;
    }
    void silenceAtAnyBaudRate()
    {
        QFETCH(int, baud);
        QTEST(SilenceMs(baud), "ms");
    }
};

// The class has Q_OBJECT and is defined in this source file, so the code moc generates for it is
// included below, after the class.
QTEST_MAIN(TestReplyFrame)
#include "test_reply_frame.moc"
