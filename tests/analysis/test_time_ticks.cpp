// Ticks of a chart's time axis at round times, each label once: the window's
// chart and the report's take them from here.
#include "analysis/time_ticks.h"

#include <QtTest>

using namespace analysis;

namespace {

qint64 At(int day, int hour, int minute = 0) { return WallMs(QDate(2024, 3, day), QTime(hour, minute)); }

}  // namespace

Q_DECLARE_METATYPE(analysis::TimeWindow)

class TestTimeTicks : public QObject {
    Q_OBJECT
private slots:
    void ticks_data()
    {
        QTest::addColumn<TimeWindow>("window");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstLabel");
        // A day from 00:00 in eight: every 3 h, midnight to midnight.
        QTest::newRow("24 h, 8 wanted") << TimeWindow{At(1, 0), At(2, 0)} << 8 << At(1, 0) << 3 * kHourMs << 9
                                        << "03-01\n00:00";
        // The same day from 00:01, as a logger's first record may lie: from 03:00 on.
        QTest::newRow("24 h from 00:01") << TimeWindow{At(1, 0, 1), At(2, 0, 1)} << 8 << At(1, 3) << 3 * kHourMs << 8
                                         << "03-01\n03:00";
        QTest::newRow("24 h, 4 wanted") << TimeWindow{At(1, 0), At(2, 0)} << 4 << At(1, 0) << 6 * kHourMs << 5
                                        << "03-01\n00:00";
        // Four days in eight: every 12 h, the time in each label, so no date twice.
        QTest::newRow("4 days") << TimeWindow{At(1, 0), At(5, 0)} << 8 << At(1, 0) << 12 * kHourMs << 9
                                << "03-01\n00:00";
        QTest::newRow("4 days, 4 wanted") << TimeWindow{At(1, 0), At(5, 0)} << 4 << At(1, 0) << kDayMs << 5
                                          << "2024-03-01";
        QTest::newRow("10 days") << TimeWindow{At(1, 0), At(11, 0)} << 6 << At(2, 0) << 2 * kDayMs << 5 << "2024-03-02";
        QTest::newRow("30 minutes") << TimeWindow{At(1, 8, 7), At(1, 8, 37)} << 6 << At(1, 8, 10) << 5 * kMinuteMs
                                    << 6 << "03-01\n08:10";
    }
    void ticks()
    {
        QFETCH(TimeWindow, window);
        QFETCH(int, wanted);
        QFETCH(qint64, first);
        QFETCH(qint64, step);
        QFETCH(int, count);
        QFETCH(QString, firstLabel);
        const QVector<TimeTick> ticks = TimeTicks(window, wanted);
        QCOMPARE(ticks.size(), count);
        QCOMPARE(ticks.first().time, first);
        QCOMPARE(ticks.first().label, firstLabel);
        QStringList labels;
        for (qsizetype k = 0; k < ticks.size(); ++k) {
            QVERIFY(window.contains(ticks[k].time));
            if (k > 0)
                QCOMPARE(ticks[k].time - ticks[k - 1].time, step);
            QVERIFY2(!labels.contains(ticks[k].label), qPrintable(ticks[k].label));
            labels << ticks[k].label;
        }
    }
};

QTEST_APPLESS_MAIN(TestTimeTicks)
#include "test_time_ticks.moc"
