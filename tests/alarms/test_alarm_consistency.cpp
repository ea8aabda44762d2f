// For the same records, the excursions the analysis page counts as alarms
// and the alarms the monitor raises agree: a property over generated series.
#include "alarms/alarm_book.h"
#include "analysis/excursions.h"
#include "archive/archive.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

namespace {

constexpr qint64 kIntervalMs = 60 * 1000;
constexpr qint64 kStartMs = 1717200000000;  // 2024-06-01 00:00 UTC

struct Generated {
    QVector<qint32> tenths;
    std::optional<qint32> lower;
    std::optional<qint32> upper;
    qint64 delayMs = 0;
};

// A random walk around a band, with limits that it crosses now and then,
// jumps from one side to the other, and delays on and off the interval.
Generated Generate(QRandomGenerator& random)
{
    Generated g;
    const int n = 20 + int(random.bounded(180));
    qint32 value = 50;
    for (int i = 0; i < n; ++i) {
        if (random.bounded(12) == 0)
            value = qint32(random.bounded(-40, 140));  // a jump, across both limits at times
        else
            value += qint32(random.bounded(-6, 7));
        g.tenths.append(value);
    }
    const int shape = int(random.bounded(3));
    if (shape != 1)
        g.lower = qint32(random.bounded(-10, 30));
    if (shape != 2)
        g.upper = qint32(random.bounded(60, 100));
    const qint64 delays[] = {0, kIntervalMs, 3 * kIntervalMs, 2 * kIntervalMs + 30000, 7 * kIntervalMs};
    g.delayMs = delays[random.bounded(int(std::size(delays)))];
    return g;
}

using Alarm = std::pair<QString, qint64>;  // the side ("high", "low") and the time the excursion began

std::set<Alarm> AnalysisAlarms(const Generated& g)
{
    analysis::Series series;
    for (qsizetype i = 0; i < g.tenths.size(); ++i) {
        series.times.append(kStartMs + i * kIntervalMs);
        series.words.append(analysis::WordOfTenths(g.tenths[i]));
    }
    analysis::Limits limits;
    if (g.lower)
        limits.lower = *g.lower / 10.0;
    if (g.upper)
        limits.upper = *g.upper / 10.0;
    limits.alarmDelayMs = g.delayMs;
    std::set<Alarm> found;
    for (const analysis::Excursion& e : analysis::FindExcursions(series, limits, kIntervalMs))
        if (e.alarm)
            found.insert({e.side == analysis::Excursion::Side::Above ? QStringLiteral("high") : QStringLiteral("low"),
                          e.start});
    return found;
}

}  // namespace

class TestAlarmConsistency : public QObject {
    Q_OBJECT
private slots:
    void analysisAndMonitorAgree()
    {
        QTemporaryDir dir;
        archive::Opening opened = archive::Archive::open(dir.filePath(QStringLiteral("archive.sqlite")));
        QVERIFY2(opened.archive, qPrintable(opened.problem.message()));
        archive::Archive& archive = *opened.archive;
        alarms::AlarmBook book([] { return QDateTime::fromMSecsSinceEpoch(kStartMs); });
        book.setArchive(&archive);

        QRandomGenerator random(20240601);
        constexpr int kSeries = 150;
        std::map<int, std::set<Alarm>> expected;
        int alarmsExpected = 0;
        for (int station = 1; station <= kSeries; ++station) {
            const Generated g = Generate(random);
            alarms::PointLimits limits;
            limits.point = 1;
            limits.lowerTenths = g.lower;
            limits.upperTenths = g.upper;
            limits.delayMs = g.delayMs;
            book.setLimits(station, {limits});
            for (qsizetype i = 0; i < g.tenths.size(); ++i)
                book.sample(station, 1, kStartMs + i * kIntervalMs, g.tenths[i]);
            // The next poll, one interval after the last record, judges an
            // excursion still open at the end as the analysis does.
            book.sample(station, 1, kStartMs + g.tenths.size() * kIntervalMs, g.tenths.last());
            expected[station] = AnalysisAlarms(g);
            alarmsExpected += int(expected[station].size());
        }
        const archive::Problem flushed = book.flush();
        QVERIFY2(flushed.ok(), qPrintable(flushed.message()));
        QVERIFY(alarmsExpected > 50);  // the generator does make alarms

        const archive::Answer<QVector<archive::AlarmRow>> rows = archive.alarms(archive::AlarmFilter::All);
        QVERIFY(rows.ok());
        std::map<int, std::set<Alarm>> raised;
        for (const archive::AlarmRow& row : rows.value)
            // A pending alarm raised nothing yet; one that came back in time ended normal.
            if (row.state != u"normal" && row.state != u"pending")
                raised[*row.station].insert({row.kind, row.since.toMSecsSinceEpoch()});
        const auto text = [](const std::set<Alarm>& alarms) {
            QStringList parts;
            for (const auto& [side, since] : alarms)
                parts << QStringLiteral("%1@%2").arg(side).arg((since - kStartMs) / kIntervalMs);
            return parts.join(u' ');
        };
        for (int station = 1; station <= kSeries; ++station)
            QVERIFY2(raised[station] == expected[station],
                     qPrintable(QStringLiteral("series %1: monitor %2, analysis %3")
                                    .arg(station)
                                    .arg(text(raised[station]), text(expected[station]))));

        // Every change of state is in the trail and the chain holds.
        const auto entries = archive.auditEntries({0, {}, {}, {archive::AuditKind::Alarm}});
        QVERIFY(entries.ok());
        QVERIFY(entries.value.size() >= 2 * alarmsExpected);
        const auto chain = archive.verifyChain();
        QVERIFY(chain.ok() && chain.value.intact());
    }
};

QTEST_GUILESS_MAIN(TestAlarmConsistency)
#include "test_alarm_consistency.moc"
