#include "device/value_word.h"

#include <QtTest>

#include <optional>

using device::FormatTenths;
using device::LiveTenths;
using device::StoredTenths;

Q_DECLARE_METATYPE(std::optional<int>)

namespace {
const std::optional<int> kNone = std::nullopt;
std::optional<int> V(int tenths) { return tenths; }
}  // namespace

class TestValueWord : public QObject {
    Q_OBJECT
private slots:
    // One word read by both rules: the live registers sign above 40000, the
    // record memory by a high byte above 0x30; 0xFFFF is no value in either.
    void bothRules_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<std::optional<int>>("live");
        QTest::addColumn<std::optional<int>>("stored");
        QTest::newRow("zero") << 0x0000 << V(0) << V(0);
        QTest::newRow("25.3") << 0x00FD << V(253) << V(253);
        QTest::newRow("high byte 0x30: positive in records") << 0x3039 << V(12345) << V(12345);
        QTest::newRow("largest stored positive") << 0x30FF << V(12543) << V(12543);
        QTest::newRow("high byte 0x31: first stored negative") << 0x3100 << V(12544) << V(-52992);
        QTest::newRow("0x7FFF") << 0x7FFF << V(32767) << V(-32769);
        QTest::newRow("0x8000: bit 15 is no sign of its own") << 0x8000 << V(32768) << V(-32768);
        QTest::newRow("40000 stays positive live") << 40000 << V(40000) << V(40000 - 65536);
        QTest::newRow("40001 is negative live") << 40001 << V(-25535) << V(-25535);
        QTest::newRow("-20.0") << 0xFF38 << V(-200) << V(-200);
        QTest::newRow("-5.2") << 0xFFCC << V(-52) << V(-52);
        QTest::newRow("-0.2") << 0xFFFE << V(-2) << V(-2);
        QTest::newRow("no sensor") << 0xFFFF << kNone << kNone;
    }
    void bothRules()
    {
        QFETCH(int, word);
        QFETCH(std::optional<int>, live);
        QFETCH(std::optional<int>, stored);
        QCOMPARE(LiveTenths(quint16(word)), live);
        QCOMPARE(StoredTenths(quint16(word)), stored);
        // The same rule on the two bytes as the decoding reads them.
        if (stored)
            QCOMPARE(device::StoredSignedTenths(word >> 8, word & 0xFF), qint64(*stored));
    }

    // The decoded record lines apply the bare rule to every word: FF FF is
    // -0.1 there, and only there.
    void bareRuleOfTheNoSensorWord()
    {
        QCOMPARE(device::StoredSignedTenths(device::kNoSensorWord), -1);
        QCOMPARE(FormatTenths(device::StoredSignedTenths(device::kNoSensorWord)), QStringLiteral("-00.1"));
        QVERIFY(device::IsNoSensor(0xFFFF));
        QVERIFY(!device::IsNoSensor(0xFFFE));
    }

    // Parts of more than two digits (text the operator typed) still follow the rule.
    void ruleOnWideParts()
    {
        QCOMPARE(device::StoredSignedTenths(0x123, 0x45), qint64(0x45 + 0x123 * 256 - 65536));
        QCOMPARE(device::StoredSignedTenths(0x30, 0x100), qint64(0x100 + 0x30 * 256));
    }

    // Every word has exactly one value and back; nothing else has a word.
    void storedWordsRoundTrip()
    {
        for (int hi = 0; hi < 256; ++hi)
            for (int lo = 0; lo < 256; ++lo) {
                const quint16 word = quint16(hi << 8 | lo);
                const auto back = device::StoredWordOf(device::StoredSignedTenths(word));
                QVERIFY(back);
                QCOMPARE(*back, word);
            }
        QVERIFY(!device::StoredWordOf(device::kHighestStoredTenths + 1));
        QVERIFY(!device::StoredWordOf(device::kLowestStoredTenths - 1));
        QCOMPARE(device::StoredWordOf(-1), std::optional<quint16>(device::kNoSensorWord));
        QCOMPARE(device::kFirstNegativeStoredWord, 12544);
    }

    // "00.0": at least two digits before the point, one after.
    void format_data()
    {
        QTest::addColumn<qint64>("tenths");
        QTest::addColumn<QString>("text");
        QTest::newRow("25.3") << qint64(253) << "25.3";
        QTest::newRow("25.0") << qint64(250) << "25.0";
        QTest::newRow("0.5") << qint64(5) << "00.5";
        QTest::newRow("2.5") << qint64(25) << "02.5";
        QTest::newRow("zero") << qint64(0) << "00.0";
        QTest::newRow("123.4") << qint64(1234) << "123.4";
        QTest::newRow("1234.5") << qint64(12345) << "1234.5";
        QTest::newRow("-0.5") << qint64(-5) << "-00.5";
        QTest::newRow("-5.2") << qint64(-52) << "-05.2";
        QTest::newRow("-20.0") << qint64(-200) << "-20.0";
        QTest::newRow("-2553.5") << qint64(-25535) << "-2553.5";
        QTest::newRow("-5299.2") << qint64(-52992) << "-5299.2";
        QTest::newRow("lowest qint64") << std::numeric_limits<qint64>::min() << "-922337203685477580.8";
    }
    void format()
    {
        QFETCH(qint64, tenths);
        QFETCH(QString, text);
        QCOMPARE(FormatTenths(tenths), text);
    }
};

QTEST_APPLESS_MAIN(TestValueWord)
#include "test_value_word.moc"
