#include "device/outcome_words.h"
#include "panel/outcome_words.h"
#include "traffic/filter.h"
#include "traffic/row_text.h"

#include <QSet>
#include <QtTest>

// The traffic window, the status line and the command line name an outcome
// from one table: the same exchange reads the same everywhere.
class TestOutcomeWordsAgree : public QObject {
    Q_OBJECT
private slots:
    void trafficRowAndStatusLineSayTheSame()
    {
        for (const device::ExchangeOutcome outcome : device::kOutcomes) {
            const QString name = device::OutcomeKey(outcome);
            traffic::Entry entry;
            entry.outcome = outcome;
            entry.exceptionCode = outcome == device::ExchangeOutcome::Exception ? 2 : -1;
            const QString row = traffic::OutcomeText(entry);
            const QString status = panel::OutcomeWords(outcome, entry.exceptionCode);
            if (device::Answered(outcome))
                QVERIFY2(status.isEmpty(), qPrintable(name));  // a passed reply is not named on the status line
            else
                QCOMPARE(row, status);
        }
        traffic::Entry crc;
        crc.outcome = device::ExchangeOutcome::CrcError;
        QCOMPARE(traffic::OutcomeText(crc), QStringLiteral("校验错误"));
        traffic::Entry cut;
        cut.outcome = device::ExchangeOutcome::Short;
        QCOMPARE(traffic::OutcomeText(cut), QStringLiteral("应答不完整"));
    }

    // The filter offers each outcome by its word, and no two outcomes share
    // a word, a text or a key.
    void everyOutcomeHasItsOwnWords()
    {
        QSet<QString> words, texts, keys;
        for (const device::ExchangeOutcome outcome : device::kOutcomes) {
            words << device::OutcomeWord(outcome);
            texts << device::OutcomeText(outcome);
            keys << device::OutcomeKey(outcome);
            QCOMPARE(device::kOutcomes[std::size_t(device::OutcomeIndex(outcome))], outcome);
        }
        words.remove({});
        texts.remove({});
        keys.remove({});
        QCOMPARE(int(words.size()), device::kOutcomeCount);
        QCOMPARE(int(texts.size()), device::kOutcomeCount);
        QCOMPARE(int(keys.size()), device::kOutcomeCount);
        QStringList offered;
        for (const traffic::FilterChoice& choice : traffic::FilterChoices())
            offered << choice.label;
        for (const QString& word : words)
            QVERIFY2(offered.contains(word), qPrintable(word));
        QCOMPARE(device::OutcomeText(device::ExchangeOutcome::Exception, 2), QStringLiteral("exception 2"));
    }
};

QTEST_APPLESS_MAIN(TestOutcomeWordsAgree)
#include "test_outcome_words_agree.moc"
