/*
 * Checks the Chinese sentences an operator reads after an exchange, and when a read may change the
 * status line. The first table turns each outcome into words, through OutcomeWords and through
 * FaultWords, which must agree. The second runs ShowReadOutcome on a line that already holds a
 * sentence and compares what is left. The sentences are written out here, so a change of wording
 * in the panel has to be made in these tables too.
 */
#include "panel/read_notice.h"

#include <QtTest>

using bus::ExchangeOutcome;

// Qt Test keeps table columns as QVariant, so addColumn and QFETCH need these types declared to
// the meta-type system.
Q_DECLARE_METATYPE(bus::ExchangeOutcome)
Q_DECLARE_METATYPE(bus::Outcome<int>)

class TestOutcomeWords : public QObject {
    Q_OBJECT
private slots:
    // Every way an exchange ends, in the operator's words; a reply that
    // passed the reply rule has none.
    void words_data()
    {
        QTest::addColumn<ExchangeOutcome>("outcome");
        // Only an exception reply carries a code; -1 stands in the rows without one.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("complete") << ExchangeOutcome::Complete << -1 << QString();
        QTest::newRow("stray byte dropped") << ExchangeOutcome::StrayDropped << -1 << QString();
        QTest::newRow("no reply") << ExchangeOutcome::NoReply << -1 << QStringLiteral("无应答");
        QTest::newRow("CRC error") << ExchangeOutcome::CrcError << -1 << QStringLiteral("校验错误");
        QTest::newRow("exception 2") << ExchangeOutcome::Exception << 2 << QStringLiteral("异常应答，代码 2");
        QTest::newRow("exception 11") << ExchangeOutcome::Exception << 11 << QStringLiteral("异常应答，代码 11");
        QTest::newRow("short") << ExchangeOutcome::Short << -1 << QStringLiteral("应答不完整");
        QTest::newRow("mismatch") << ExchangeOutcome::Mismatch << -1 << QStringLiteral("站号或功能码不符");
        QTest::newRow("not sent") << ExchangeOutcome::NotSent << -1 << QStringLiteral("未发送");
    }
    void words()
    {
        QFETCH(ExchangeOutcome, outcome);
        QFETCH(int, code);
        QFETCH(QString, words);
        QCOMPARE(panel::OutcomeWords(outcome, code), words);
        // The same fault at index 3: the words do not mention the index.
        QCOMPARE(panel::FaultWords({3, outcome, code}), words);
    }

    void readFailedNoticeNamesTheFault()
    {
        QCOMPARE(panel::ReadFailedNotice({0, ExchangeOutcome::Exception, 2}),
                 QStringLiteral("读取失败：异常应答，代码 2，数值未更新。"));
    }

    // What a read's outcome leaves on the status line that held `before`.
    void statusLine_data()
    {
        QTest::addColumn<bus::Outcome<int>>("outcome");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Built with the panel's own function, so the rows compare with exactly the sentence a
        // failed read leaves.
        const QString failed = panel::ReadFailedNotice({0, ExchangeOutcome::NoReply});
        // The sentence the link writes when it is busy. A passing read must not wipe it, though it
        // does wipe a failure notice.
        const QString busy = QStringLiteral("通讯忙：上一个操作尚未结束，本次命令未发送。");
        bus::Outcome<int> passed;
        passed.value = 5;
        bus::Outcome<int> silent;
        silent.faults = {{0, ExchangeOutcome::NoReply}};
        bus::Outcome<int> crc;
        // Two faults in order; the notice names the CRC error at index 0, not the missing reply
        // after it.
        crc.faults = {{0, ExchangeOutcome::CrcError}, {1, ExchangeOutcome::NoReply}};
        // Copied from the silent read, so it has a fault as well as the lost port: the port's
        // sentence must win over the fault's.
        bus::Outcome<int> lost = silent;
        lost.portLost = true;
        bus::Outcome<int> closed;
        // Refused before anything was sent: there is neither a value nor a fault, so an older
        // failure notice stays.
        closed.refused = bus::Refusal::PortClosed;
        QTest::newRow("a fault is named") << silent << QString() << failed;
        QTest::newRow("the first fault is named") << crc << busy
                                                  << panel::ReadFailedNotice({0, ExchangeOutcome::CrcError});
        QTest::newRow("a passing read takes a failure away") << passed << failed << QString();
        QTest::newRow("a passing read leaves other sentences") << passed << busy << busy;
        QTest::newRow("a lost port leaves its own sentence") << lost << QStringLiteral("串口已断开")
                                                             << QStringLiteral("串口已断开");
        QTest::newRow("a closed port says nothing") << closed << failed << failed;
    }
    void statusLine()
    {
        QFETCH(bus::Outcome<int>, outcome);
        QFETCH(QString, before);
        QFETCH(QString, after);
        panel::Field notice(before);
        panel::ShowReadOutcome(notice, outcome);
        QCOMPARE(notice.text(), after);
    }
};

QTEST_MAIN(TestOutcomeWords)
#include "test_outcome_words.moc"
