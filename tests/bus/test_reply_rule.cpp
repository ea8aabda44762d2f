/*
 * Checks how a reply on the bus is recognised: how long it should be, whether the bytes so far
 * make up a whole one, how many more to wait for and how the exchange is finally classified. The
 * requests go through BuildRequest or WithCrc, and the replies are made up to fit them, so no port
 * or clock takes part. Each test slot reads its rows from the slot of the same name ending in
 * _data, which Qt Test runs first. The rows share no state, so their order does not matter.
 */
#include "bytes.h"

#include "bus/crc.h"
#include "bus/exchange.h"
#include "bus/frame.h"
#include "bus/reply_rule.h"

#include <QtTest>
#include <limits>

using namespace bus;

// Qt Test keeps table cells in QVariant, so the enum must be a known metatype before addColumn and
// QFETCH can use it. The macro belongs at global scope, hence the qualified name.
Q_DECLARE_METATYPE(bus::ExchangeOutcome)

namespace {

using testing::Bytes;

// A reply of `length` bytes: station and function of the request, filler, CRC.
QByteArray ReplyFor(const QByteArray& request, int length)
{
    // For length 37 this gives 2 bytes of header, 33 of filler (i from 2 to 34) and 2 of CRC. The
    // third byte is then 87 and not the count 32 of a real read, so these tests pass only while
    // the length is taken from the request and not from the reply.
    QByteArray reply = request.left(2);
    for (int i = 2; i < length - 2; ++i)
        reply.append(char(i * 37 + 13));
    return WithCrc(reply);
}

QByteArray ExceptionFor(const QByteArray& request)
{
    // Function 3 becomes 0x83, followed by exception code 2; with the CRC that makes 5 bytes, the
    // shortest reply in these tests. The casts to quint8 keep a station such as 0xFA from turning
    // negative where char is signed.
    return WithCrc(Bytes({quint8(request[0]), quint8(request[1]) | 0x80, 0x02}));
}

}  // namespace

class TestReplyRule : public QObject {
    Q_OBJECT
private slots:
    // For every kind of request: when the bytes received are a whole reply.
    // Length 0: the request does not tell, the line's silence decides.
    void completion_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("length");
        // A register read is answered with 5 + 2 × count bytes: station, function, count byte,
        // data and CRC. 16 registers give 37, 100 give 205.
        QTest::newRow("poll of 16 registers") << BuildRequest(2, 3, 0, 0, 0, 16) << 37;
        QTest::newRow("parameter read") << BuildRequest(2, 3, 0, 150, 0, 1) << 7;
        QTest::newRow("block of 100, function 4") << BuildRequest(2, 4, 0, 200, 0, 100) << 205;
        // 127 registers are 254 data bytes, which still fit the count byte. 128 would need 256, so
        // from there on the length counts as unknown, as it does for a read of nothing.
        QTest::newRow("read of 127, the most a count byte carries") << BuildRequest(2, 3, 0, 0, 0, 127) << 259;
        QTest::newRow("read of 128: length unknown") << BuildRequest(2, 3, 0, 0, 0, 128) << 0;
        QTest::newRow("read of 0: length unknown") << BuildRequest(2, 3, 0, 0, 0, 0) << 0;
        QTest::newRow("register write") << BuildRequest(2, 6, 0, 150, 0, 180) << 8;
        QTest::newRow("address change, register 0x0B00") << BuildRequest(1, 6, 0x0B, 0, 0, 5) << 8;
        QTest::newRow("coil write") << BuildRequest(2, 5, 0, 3, 0xFF, 0) << 8;
        QTest::newRow("write of 2 registers, function 16")
            << WithCrc(Bytes({2, 0x10, 0, 0x91, 0, 2, 4, 0x12, 0x34, 0x56, 0x78})) << 8;
        // Function 6 alone does not settle the length: a plain register write is answered with 8
        // bytes, but with 0x0C as the register's high byte the reply has 5 + 2 × channels, here
        // 13, and 5 for no channels.
        QTest::newRow("sensor search of 4 channels") << BuildRequest(1, 6, 0x0C, 1, 1, 4) << 13;
        QTest::newRow("sensor search of 0 channels") << BuildRequest(1, 6, 0x0C, 1, 1, 0) << 5;
        // A serial takes 8 bytes, so the reply has 5 + 8 × 16 = 133 bytes, and 5 + 8 × 255 = 2045
        // in the next row. The capture returns a single serial, 13 bytes.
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
        const ReplyStatus whole = known ? ReplyStatus::Complete : ReplyStatus::CompleteIfQuiet;
        // Where the length is unknown any valid frame will do, so 7 bytes are taken. Such a frame
        // is judged CompleteIfQuiet, because more bytes could still follow it.
        const QByteArray reply = ReplyFor(request, known ? length : 7);

        QCOMPARE(ExpectedReplyLength(request), length);
        QCOMPARE(JudgeReply(request, reply), whole);
        // One stray byte before the reply is tolerated whatever its value, but two are not, even
        // though an intact reply follows them.
        QCOMPARE(JudgeReply(request, QByteArray(1, '\xFF') + reply), whole);
        QCOMPARE(JudgeReply(request, reply.chopped(1)), ReplyStatus::Incomplete);
        QCOMPARE(JudgeReply(request, QByteArray(2, '\0') + reply), ReplyStatus::Incomplete);
        QByteArray badCrc = reply;
        badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 0x5A);
        QCOMPARE(JudgeReply(request, badCrc), ReplyStatus::Incomplete);
        // The CRC is computed anew so that only the function can be the reason for refusal.
        // Flipping 0x40 turns 3 into 0x43; flipping 0x80 would have made it 0x83, the function of
        // an exception reply.
        QByteArray otherFunction = reply.left(reply.size() - 2);
        otherFunction[1] = char(otherFunction[1] ^ 0x40);
        QCOMPARE(JudgeReply(request, WithCrc(otherFunction)), ReplyStatus::Incomplete);

        // An exception has a fixed length of 5, so it is Complete at once even for requests whose
        // normal reply has no known length.
        const QByteArray exception = ExceptionFor(request);
        QCOMPARE(JudgeReply(request, exception), ReplyStatus::Complete);
        QCOMPARE(JudgeReply(request, QByteArray(1, '\0') + exception), ReplyStatus::Complete);
        QCOMPARE(JudgeReply(request, exception.left(4)), ReplyStatus::Incomplete);
        QCOMPARE(JudgeReply(request, QByteArray()), ReplyStatus::Incomplete);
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
        // The first wake-up comes at 5 bytes, where an exception could be whole. Those bytes rule
        // one out, so the next comes only at 37, or at 38 when the first byte was a stray one.
        QTest::newRow("poll, whole reply") << poll << reply << QList<int>{5, 37};
        QTest::newRow("poll, stray byte first") << poll << QByteArray(1, '\xFF') + reply << QList<int>{5, 38};
        QTest::newRow("poll, exception") << poll << ExceptionFor(poll) << QList<int>{5};
        QTest::newRow("poll, stray byte and exception") << poll << QByteArray(1, '\0') + ExceptionFor(poll)
                                                        << QList<int>{5, 6};
        QTest::newRow("poll, short by one") << poll << reply.chopped(1) << QList<int>{5, 36};
        // With two stray bytes no reply can start at byte 0 or 1, so no length is left to wait for
        // and each further byte wakes the exchange, up to 37 + 2 = 39.
        QTest::newRow("poll, two stray bytes: every byte after the fifth")
            << poll << QByteArray(2, '\0') + reply << QList<int>{5} + everyByte(6, 39);
        QTest::newRow("parameter read") << BuildRequest(2, 3, 0, 150, 0, 1)
                                        << ReplyFor(BuildRequest(2, 3, 0, 150, 0, 1), 7) << QList<int>{5, 7};
        QTest::newRow("register write") << write << ReplyFor(write, 8) << QList<int>{5, 8};
        QTest::newRow("read of 127, longer than a line's minimum") << BuildRequest(2, 3, 0, 0, 0, 127)
                                                                   << ReplyFor(BuildRequest(2, 3, 0, 0, 0, 127), 259)
                                                                   << QList<int>{5, 259};
        // CompleteIfQuiet does not end the loop in wakeUps, so the wake-ups run from the first
        // byte to the last.
        QTest::newRow("address read, length unknown") << address << ReplyFor(address, 7) << everyByte(1, 7);
    }
    void wakeUps()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, received);
        QList<int> wakes;
        // Plays the port: it hands over bytes until the wait asked for is met, then lets the
        // exchange judge them. A wait below 1 would keep `have` where it is and the loop would
        // never end, hence the check.
        for (int have = 0; have < received.size();) {
            const int wait = BytesToWaitFor(request, received.left(have));
            QVERIFY(wait >= 1);
            // No prefix short of the next wake-up may be a complete reply.
            for (int n = have + 1; n < have + wait && n <= received.size(); ++n)
                QVERIFY2(JudgeReply(request, received.left(n)) != ReplyStatus::Complete, qPrintable(QString::number(n)));
            // The bytes may run out before the wait is met. For the poll short by one, 5 bytes and
            // a wait of 32 would lead to 37, but only 36 came, so the last wake-up is noted at 36.
            have = qMin<int>(have + wait, int(received.size()));
            wakes << have;
            if (JudgeReply(request, received.left(have)) == ReplyStatus::Complete)
                break;
        }
        QTEST(wakes, "wakes");
    }

    // How an exchange ended, judged on the bytes at the end of the wait.
    void outcome_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("expected");
        QTest::addColumn<ExchangeOutcome>("outcome");
        QTest::addColumn<int>("code");
        const QByteArray read = BuildRequest(2, 3, 0, 150, 0, 1);
        const QByteArray whole = ReplyFor(read, 7);
        QByteArray badCrc = whole;
        // Byte 6 is the last of the 7, the second half of the CRC; the data stay intact.
        badCrc[6] = char(badCrc[6] ^ 0x5A);
        const QByteArray address = BuildRequest(0xFA, 0x25, 2, 0, 0, 1);
        const QByteArray addressReply = ReplyFor(address, 7);
        using O = ExchangeOutcome;
        QTest::newRow("whole") << read << whole << 7 << O::Complete << -1;
        QTest::newRow("whole, then bytes past it") << read << whole + Bytes({1, 2}) << 7 << O::Complete << -1;
        QTest::newRow("one stray byte first") << read << Bytes({0xFF}) + whole << 7 << O::StrayDropped << -1;
        QTest::newRow("exception 2") << read << ExceptionFor(read) << 7 << O::Exception << 2;
        QTest::newRow("exception after a stray byte") << read << Bytes({0}) + ExceptionFor(read) << 7 << O::Exception
                                                      << 2;
        QTest::newRow("nothing") << read << QByteArray() << 7 << O::NoReply << -1;
        QTest::newRow("three bytes") << read << whole.left(3) << 7 << O::Short << -1;
        QTest::newRow("one byte short") << read << whole.chopped(1) << 7 << O::Short << -1;
        // This adds up to 7 bytes, the expected length, yet the outcome is Short and not CrcError:
        // counted from the byte after the stray one, the reply still lacks its last byte.
        QTest::newRow("stray byte, then one short") << read << Bytes({0xFF}) + whole.chopped(1) << 7 << O::Short
                                                    << -1;
        QTest::newRow("bad CRC") << read << badCrc << 7 << O::CrcError << -1;
        QTest::newRow("two stray bytes") << read << Bytes({0xFF, 0xFF}) + whole << 7 << O::CrcError << -1;
        // The CRC is valid here and in the next row; only the station or the function differs from
        // the request. That is what separates Mismatch from CrcError.
        QTest::newRow("another station") << read << ReplyFor(BuildRequest(3, 3, 0, 150, 0, 1), 7) << 7
                                         << O::Mismatch << -1;
        QTest::newRow("another function") << read << ReplyFor(BuildRequest(2, 4, 0, 150, 0, 1), 7) << 7
                                          << O::Mismatch << -1;
        QTest::newRow("length not told: a valid frame") << address << addressReply << 0 << O::Complete << -1;
        QTest::newRow("length not told: stray byte first")
            << address << Bytes({0}) + addressReply << 0 << O::StrayDropped << -1;
        QTest::newRow("length not told: bad CRC") << address << addressReply.chopped(1) + Bytes({0}) << 0
                                                  << O::CrcError << -1;
        QTest::newRow("length not told: three bytes") << address << addressReply.left(3) << 0 << O::Short << -1;
        // The logger answers the address read from its own address, not from 250.
        const QByteArray fromStation7 = WithCrc(Bytes({7, 0x25, 2, 0, 0, 7}));
        QTest::newRow("address read answered by station 7") << address << fromStation7 << 0 << O::Complete << -1;
        QTest::newRow("address read answered by station 7 after a stray byte")
            << address << Bytes({0}) + fromStation7 << 0 << O::StrayDropped << -1;
        // 0xA5 is function 0x25 with the exception bit set. As with the normal answer, station 7
        // is accepted for a request sent to 250, whereas the parameter read above refuses a reply
        // from station 3.
        QTest::newRow("address read, exception from station 7")
            << address << WithCrc(Bytes({7, 0xA5, 1})) << 0 << O::Exception << 1;
    }
    void outcome()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, received);
        QFETCH(int, expected);
        QFETCH(ExchangeOutcome, outcome);
        QFETCH(int, code);
        // -1 stands for no exception. It has to come through unchanged for every outcome but
        // Exception, which the second comparison checks.
        int exceptionCode = -1;
        QCOMPARE(ClassifyReply(request, received, expected, &exceptionCode), outcome);
        QCOMPARE(exceptionCode, code);
    }

    // comm.set may hold any baud rate the port accepts, up to the largest int.
    void silenceAtAnyBaudRate_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("ms");
        // 3.5 characters of 10 bits are 35 bits, so the silence is 35000 / baud ms, rounded up:
        // 3.65 becomes 4 at 9600 baud and 116.7 becomes 117 at 300.
        QTest::newRow("9600") << 9600 << 4;
        QTest::newRow("38400") << 38400 << 1;
        QTest::newRow("300") << 300 << 117;
        // A rate of 0 must not lead to a division by zero; the shortest silence, 1 ms, is
        // returned.
        QTest::newRow("none") << 0 << 1;
        // Rounding up by adding baud - 1 to 35000 would overflow an int at this rate, so the sum
        // needs a wider type or another form.
        QTest::newRow("largest int") << std::numeric_limits<int>::max() << 1;
    }
    void silenceAtAnyBaudRate()
    {
        QFETCH(int, baud);
        QTEST(SilenceMs(baud), "ms");
    }
};

// The class has Q_OBJECT but is declared in a .cpp file, so moc's output for it has to be included
// at the end, after the class.
QTEST_MAIN(TestReplyRule)
#include "test_reply_rule.moc"
