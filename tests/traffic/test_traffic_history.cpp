// The traffic history fed by the link's exchanges with the simulated logger.
#include "rig.h"

#include "bus/crc.h"
#include "bus/frame.h"
#include "writers/traffic_csv.h"
#include "writers/csv_text.h"
#include "traffic/history.h"
#include "traffic/history_model.h"
#include "traffic/row_text.h"

#include <QtTest>

using bus::ExchangeOutcome;
using traffic::Column;

// QTest stores row values by their meta type, so these types must be declared before addColumn and
// QFETCH can use them.
Q_DECLARE_METATYPE(sim::Faults)
Q_DECLARE_METATYPE(bus::ExchangeOutcome)

namespace {

constexpr int kFirstFreeRegister = 0x200;  // past the live values, which the logger refreshes

QByteArray ReadRequest(int address, int count = 1)
{
    // Station 2, function 3. The address is split into two bytes (0x200 becomes 02 00), but the
    // count has only its low byte, so it must stay below 256.
    return bus::BuildRequest(2, 3, quint8(address >> 8), quint8(address), 0, quint8(count));
}

// What happens on the line for one exchange.
enum class Line { Reply, ForeignFrame, PortClosed };

// A rig whose link reports its exchanges to a history. The history is declared after the rig, so
// it is destroyed first, while the link it is attached to still exists.
struct Traffic {
    testing::Rig rig;
    traffic::History history;
    Traffic()
    {
        rig.openPort();
        history.attach(rig.link);
    }
    // One read of registers at address, with the faults given for its reply.
    bus::Exchange read(int address, int count = 1, std::optional<sim::Faults> faults = {})
    {
        // The list gets a single entry, meant for the one request sent below; without faults it is
        // left as it is.
        if (faults)
            rig.model.nextFaults = {*faults};
        bus::Cycle cycle;
        cycle.request = ReadRequest(address, count);
        return rig.link.run(cycle).exchange;
    }
    // A read that only another station answers: its frame, with a valid CRC, comes 10 ms in.
    void readAnsweredByAnotherStation()
    {
        // The frame has to be scheduled before read(), because the link's run() returns only when
        // the exchange is over. It comes from station 3 with function 3 and one register of value
        // 7. The logger's own reply is suppressed, so this is the only answer on the line.
        rig.clock.schedule(rig.clock.nowMs() + 10, [this] {
            rig.port.receive(bus::WithCrc(QByteArray::fromHex("0303020007")));
        });
        read(kFirstFreeRegister, 1, sim::Faults{.noReply = true});
    }
    // The attempt still makes an entry, with the outcome NotSent. The port is opened again so that
    // later reads go out.
    void readWithPortClosed()
    {
        rig.port.close();
        read(kFirstFreeRegister);
        rig.openPort();
    }
};

QStringList Cells(const traffic::HistoryModel& model, int row)
{
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.data(model.index(row, c)).toString();
    return cells;
}

}  // namespace

// Each test that exchanges frames builds its own Traffic, so sequence numbers, counters and the
// virtual clock start afresh.
class TestTrafficHistory : public QObject {
    Q_OBJECT
private slots:
    void eachOutcomeIsCountedUnderItsOwnCounter_data()
    {
        // Line has no meta type declaration, so it travels as an int and is cast back in the test.
        QTest::addColumn<int>("line");
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<ExchangeOutcome>("outcome");
        QTest::addColumn<QString>("text");
        // Whether the outcome adds to recentErrors(). A dropped stray byte does not, as the reply
        // was still usable, nor does a request that never went out.
        QTest::addColumn<bool>("error");
        const int reply = int(Line::Reply);
        QTest::newRow("complete") << reply << sim::Faults{} << ExchangeOutcome::Complete << "完整" << false;
        QTest::newRow("no reply") << reply << sim::Faults{.noReply = true} << ExchangeOutcome::NoReply << "无应答"
                                  << true;
        QTest::newRow("CRC error") << reply << sim::Faults{.badCrc = true} << ExchangeOutcome::CrcError << "校验错误"
                                   << true;
        QTest::newRow("exception 2") << reply << sim::Faults{.exceptionCode = 2} << ExchangeOutcome::Exception
                                     << "异常应答，代码 2" << true;
        // A reply with one register has 7 bytes; cut by 3 it has 4, and the count in the request
        // tells that some are missing.
        QTest::newRow("short") << reply << sim::Faults{.truncateBy = 3} << ExchangeOutcome::Short << "应答不完整"
                               << true;
        QTest::newRow("stray byte") << reply << sim::Faults{.strayBytes = 1} << ExchangeOutcome::StrayDropped
                                    << "去掉杂字节" << false;
        QTest::newRow("another station") << int(Line::ForeignFrame) << sim::Faults{} << ExchangeOutcome::Mismatch
                                         << "站号或功能码不符" << true;
        QTest::newRow("port closed") << int(Line::PortClosed) << sim::Faults{} << ExchangeOutcome::NotSent << "未发送"
                                     << false;
    }
    void eachOutcomeIsCountedUnderItsOwnCounter()
    {
        QFETCH(int, line);
        QFETCH(sim::Faults, faults);
        QFETCH(ExchangeOutcome, outcome);
        QFETCH(QString, text);
        QFETCH(bool, error);
        Traffic t;
        t.read(kFirstFreeRegister);  // a clean exchange before the one under test
        switch (Line(line)) {
        case Line::Reply: t.read(kFirstFreeRegister, 1, faults); break;
        case Line::ForeignFrame: t.readAnsweredByAnotherStation(); break;
        case Line::PortClosed: t.readWithPortClosed(); break;
        }

        QCOMPARE(t.history.size(), 2);
        const traffic::Entry& entry = t.history.at(1);
        QCOMPARE(entry.outcome, outcome);
        QCOMPARE(traffic::CellText(entry, Column::Outcome), text);
        const traffic::Counters& counters = t.history.counters();
        QCOMPARE(counters.total(), 2);
        // The clean read before adds one Complete. The row "complete" therefore expects 2 there,
        // and each other row expects 1 for Complete, 1 for its own outcome and 0 elsewhere. Going
        // through all of kOutcomes also catches an exchange counted under a second counter.
        for (ExchangeOutcome other : traffic::kOutcomes) {
            const qint64 expected = (other == outcome ? 1 : 0) + (other == ExchangeOutcome::Complete ? 1 : 0);
            QCOMPARE(counters.count(other), expected);
        }
        const bool sent = outcome != ExchangeOutcome::NotSent;
        QCOMPARE(counters.recentSent(), sent ? 2 : 1);
        QCOMPARE(counters.recentErrors(), error ? 1 : 0);
    }

    void keepsTheLastTenThousand()
    {
        Traffic t;
        traffic::HistoryModel model(t.history);
        // Active before the first read, so the model has to follow both the rows added and the one
        // pushed out later.
        model.setActive(true);
        const auto request = [](int address) { return ReadRequest(address); };
        // The address doubles as a label: read i asks for address i, so a request shows which
        // exchange an entry came from.
        for (int i = 0; i < traffic::History::kCapacity; ++i)
            t.read(i);
        QCOMPARE(t.history.size(), 10000);
        QCOMPARE(t.history.at(0).request, request(0));
        QCOMPARE(model.rowCount(), 10000);

        t.read(10000);  // the 10,001st pushes out the first
        QCOMPARE(t.history.size(), 10000);
        // Sequence numbers go on while at() counts from the oldest entry kept: number 1 is now
        // at(0), and number 0 is gone.
        QCOMPARE(t.history.firstSeq(), 1);
        QVERIFY(!t.history.holds(0));
        QCOMPARE(t.history.at(0).request, request(1));
        QCOMPARE(t.history.at(9999).request, request(10000));
        // The counters cover everything since the start, so the entry pushed out still counts.
        QCOMPARE(t.history.counters().total(), 10001);
        QCOMPARE(t.history.counters().count(ExchangeOutcome::Complete), 10001);
        QCOMPARE(model.rowCount(), 10000);
        QCOMPARE(model.data(model.index(0, int(Column::Request))).toString(), traffic::HexText(request(1)));
        QCOMPARE(model.data(model.index(9999, int(Column::Request))).toString(), traffic::HexText(request(10000)));
    }

    void errorRateIsOverTheLastHundredSent()
    {
        Traffic t;
        // With nothing sent there is no rate at all, which is different from a rate of 0.
        QVERIFY(!t.history.counters().recentErrorRate());
        t.readWithPortClosed();
        QVERIFY(!t.history.counters().recentErrorRate());  // nothing went out

        for (int i = 0; i < 30; ++i)  // one in three unanswered
            t.read(kFirstFreeRegister, 1, sim::Faults{.noReply = i % 3 == 0});
        QCOMPARE(t.history.counters().recentSent(), 30);
        // The unanswered reads are i = 0, 3, ... 27, which makes ten.
        QCOMPARE(t.history.counters().recentErrors(), 10);
        QCOMPARE(*t.history.counters().recentErrorRate(), 1.0 / 3);

        // Fills the window to exactly 100 without pushing anything out: 10 errors in 100.
        for (int i = 0; i < 70; ++i)
            t.read(kFirstFreeRegister);
        QCOMPARE(t.history.counters().recentSent(), 100);
        QCOMPARE(*t.history.counters().recentErrorRate(), 0.10);

        // The window now holds the 70 clean reads and these 30 errors. Without the roll-out the
        // rate would be 40 in 130.
        for (int i = 0; i < 30; ++i)  // the first thirty, with their ten errors, roll out
            t.read(kFirstFreeRegister, 1, sim::Faults{.badCrc = true});
        QCOMPARE(t.history.counters().recentSent(), 100);
        QCOMPARE(t.history.counters().recentErrors(), 30);
        QCOMPARE(*t.history.counters().recentErrorRate(), 0.30);

        // A request that was not sent neither enters the window nor pushes anything out of it, so
        // the rate stays.
        t.readWithPortClosed();
        QCOMPARE(*t.history.counters().recentErrorRate(), 0.30);
        // 30 + 70 + 30 reads sent and 2 not sent. Complete has 20 from the first loop and 70 from
        // the second.
        QCOMPARE(t.history.counters().total(), 132);
        QCOMPARE(t.history.counters().count(ExchangeOutcome::NoReply), 10);
        QCOMPARE(t.history.counters().count(ExchangeOutcome::CrcError), 30);
        QCOMPARE(t.history.counters().count(ExchangeOutcome::Complete), 90);
        QCOMPARE(t.history.counters().count(ExchangeOutcome::NotSent), 2);
    }

    void filterShowsTheChosenOutcomesInOrder_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QList<int>>("addresses");  // of the rows shown, in order
        QTest::newRow("all") << "全部" << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("errors") << "全部错误" << QList<int>{2, 4, 5, 6};
        QTest::newRow("complete") << "完整" << QList<int>{1, 3};
        QTest::newRow("no reply") << "无应答" << QList<int>{2, 6};
        QTest::newRow("CRC error") << "校验错误" << QList<int>{4};
        QTest::newRow("exception") << "异常应答" << QList<int>{5};
        // No read below gives a short reply, so this filter must leave the table empty.
        QTest::newRow("short") << "应答不完整" << QList<int>{};
    }
    void filterShowsTheChosenOutcomesInOrder()
    {
        QFETCH(QString, choice);
        QFETCH(QList<int>, addresses);
        Traffic t;
        traffic::HistoryModel model(t.history);
        model.setActive(true);
        const QList<traffic::FilterChoice> choices = traffic::FilterChoices();
        // The filter is looked up by its label, so the test runs the very filter offered under
        // that text; the check below stops it before an end iterator is used.
        const auto chosen = std::find_if(choices.begin(), choices.end(),
                                         [&](const traffic::FilterChoice& c) { return c.label == choice; });
        QVERIFY(chosen != choices.end());
        // Set before the reads, so that each new exchange has to pass the filter as it arrives.
        model.setFilter(chosen->filter);

        t.read(1);
        t.read(2, 1, sim::Faults{.noReply = true});
        t.read(3);
        t.read(4, 1, sim::Faults{.badCrc = true});
        t.read(5, 1, sim::Faults{.exceptionCode = 3});
        t.read(6, 1, sim::Faults{.noReply = true});
        // Reads the low address byte of each request, byte 3, which is enough because the
        // addresses here are below 256. entryAt() takes the row as shown, after filtering.
        const auto shown = [&] {
            QList<int> out;
            for (int row = 0; row < model.rowCount(); ++row)
                out << quint8(model.entryAt(row).request[3]);
            return out;
        };
        QCOMPARE(shown(), addresses);  // followed exchange by exchange

        // The same rows in the CSV file of that filter.
        const QList<QByteArray> lines = writers::HistoryCsv(t.history, chosen->filter).split('\n');
        QCOMPARE(lines.size(), addresses.size() + 2);  // titles, the rows, the empty rest after the last CRLF
        // row + 1 skips the titles. Splitting at LF leaves the CR on each line, while CsvRecord
        // ends in CRLF, so one character is chopped to make both end in CR.
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(QString::fromUtf8(lines[row + 1]), writers::CsvRecord(Cells(model, row)).chopped(1));

        // Closed, the model holds nothing and follows nothing; opened again it has every row.
        model.setActive(false);
        QCOMPARE(model.rowCount(), 0);
        t.read(7, 1, sim::Faults{.noReply = true});
        QCOMPARE(model.rowCount(), 0);
        model.setActive(true);
        // Read 7 went unanswered while the model was closed. It must appear now under "全部", "全部错误"
        // and "无应答"; under "完整" the rows stay 1 and 3.
        if (chosen->filter.accepts(ExchangeOutcome::NoReply))
            addresses << 7;
        QCOMPARE(shown(), addresses);
    }

    void rowsReadAsTheOperatorSeesThem()
    {
        Traffic t;
        t.rig.model.setReg(kFirstFreeRegister, 0x0102);
        t.rig.model.setReg(kFirstFreeRegister + 1, 0x0304);
        t.read(kFirstFreeRegister, 2);
        // The times expected below follow from this: the first read starts at 07.000 and takes 20
        // ms, and 1234 ms more give 08.254. The second read takes 20 ms too, and another 100 ms
        // give 08.374.
        t.rig.clock.advance(1234);
        t.read(kFirstFreeRegister, 2, sim::Faults{.exceptionCode = 2});
        t.rig.clock.advance(100);
        t.read(kFirstFreeRegister, 2, sim::Faults{.noReply = true});

        // Made only after the reads, so activating it has to load the entries already in the
        // history.
        traffic::HistoryModel model(t.history);
        model.setActive(true);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(Cells(model, 0), (QStringList{"2024-05-05 09:03:07.000", "2", "0x03", "02 03 02 00 00 02 C5 80",
                                               "02 03 04 01 02 03 04 68 3C", "完整", "20"}));
        QCOMPARE(Cells(model, 1), (QStringList{"2024-05-05 09:03:08.254", "2", "0x03", "02 03 02 00 00 02 C5 80",
                                               "02 83 02 30 F1", "异常应答，代码 2", "20"}));
        // Without a reply its cell is empty, and the duration is the whole wait of 500 ms.
        QCOMPARE(Cells(model, 2), (QStringList{"2024-05-05 09:03:08.374", "2", "0x03", "02 03 02 00 00 02 C5 80",
                                               "", "无应答", "500"}));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("时间"));

        // Copied rows: tab-separated cells, one line each, in table order whatever the selection order.
        QCOMPARE(model.rowsText({2, 0, 2}),
                 Cells(model, 0).join(u'\t') + u'\n' + Cells(model, 2).join(u'\t') + u'\n');
    }

    void csvFileHasAByteOrderMarkTitlesAndCrlfRecords()
    {
        Traffic t;
        t.rig.model.setReg(kFirstFreeRegister, 0x0102);
        t.rig.model.setReg(kFirstFreeRegister + 1, 0x0304);
        t.read(kFirstFreeRegister, 2);
        t.read(kFirstFreeRegister, 2, sim::Faults{.noReply = true});
        const QByteArray csv = writers::HistoryCsv(t.history, traffic::OutcomeFilter::all());
        // The mark is checked as raw bytes and then cut off with mid(3), so the rest can be
        // compared as text.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(csv.mid(3)),
                 QStringLiteral("时间,站号,功能码,请求,应答,结果,耗时(ms)\r\n"
                                "2024-05-05 09:03:07.000,2,0x03,02 03 02 00 00 02 C5 80,02 03 04 01 02 03 04 68 3C,完整,20\r\n"
                                "2024-05-05 09:03:07.020,2,0x03,02 03 02 00 00 02 C5 80,,无应答,500\r\n"));
    }

    void csvFieldsAreQuotedWhenTheyMustBe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "02 03 00" << "02 03 00";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("comma") << "a,b" << "\"a,b\"";
        // Each inner quote is doubled and the whole is put in quotes, so the field ends in three:
        // two for the last inner quote and one that closes it.
        QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "one\r\ntwo" << "\"one\r\ntwo\"";
        QTest::newRow("bare LF") << "one\ntwo" << "\"one\ntwo\"";
    }
    void csvFieldsAreQuotedWhenTheyMustBe()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(writers::CsvField(text), field);
        // The second field shows that the quoting is the same inside a record and that a comma and
        // CRLF follow outside the quotes.
        QCOMPARE(writers::CsvRecord({text, QStringLiteral("x")}), field + QStringLiteral(",x\r\n"));
    }

    void clearingForgetsRowsAndCounters()
    {
        Traffic t;
        traffic::HistoryModel model(t.history);
        model.setActive(true);
        t.read(1);
        t.read(2, 1, sim::Faults{.noReply = true});
        QCOMPARE(model.rowCount(), 2);
        // The model is active and gets no call of its own, so it has to notice the clearing
        // through the history.
        t.history.clear();
        QCOMPARE(t.history.size(), 0);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(t.history.counters().total(), 0);
        QCOMPARE(t.history.counters().count(ExchangeOutcome::NoReply), 0);
        QVERIFY(!t.history.counters().recentErrorRate());
        QCOMPARE(writers::HistoryCsv(t.history, traffic::OutcomeFilter::all()).count('\n'), 1);  // titles only

        // A read after clearing shows that the history still listens to the link, the model still
        // follows, and counting starts again from 1.
        t.read(3);
        QCOMPARE(t.history.size(), 1);
        QCOMPARE(quint8(t.history.at(0).request[3]), 3);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(t.history.counters().total(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestTrafficHistory)
#include "test_traffic_history.moc"
