// The statistics table of the page: one figure a column, under the scale.
#include "analysis_page/statistics_rows.h"

#include "series_fixture.h"

#include <QtTest>

using analysis::TemperatureScale;
using fixture::At;

namespace {

// Point 1 (℃, upper 8.0) at 5.0 but 9.0 in minutes 2 and 3: one excursion
// of two minutes, mean 6.33, standard deviation sqrt(21.33 / 5) = 2.07, MKT
// 10000 / -ln((4 exp(-10000 / 278.15) + 2 exp(-10000 / 282.15)) / 6) =
// 279.71 K = 6.56 ℃ (43.80 ℉); point 2 (%RH) at 60.0, no limits; point 3
// without records.
analysis::Analysis Figures()
{
    // Only the upper limit is set, so the lower limit's column must show a dash, not a number.
    analysis::Limits upper;
    upper.upper = 8.0;
    analysis::Recording r;
    r.times = {At(0), At(1), At(2), At(3), At(4), At(5)};
    // Values are given in tenths: 50 is 5.0 ℃, 90 is 9.0 ℃ and 600 is 60.0 %RH.
    r.series = {fixture::MakeSeries(fixture::Minutes(6), {50, 50, 90, 90, 50, 50}, analysis::kCelsiusUnit, upper, 1),
                fixture::MakeSeries(fixture::Minutes(6), fixture::Repeat(600, 6), QStringLiteral("%RH"), {}, 2),
                fixture::MakeSeries({}, {}, analysis::kCelsiusUnit, {}, 3)};
    r.series[1].point.caption = QStringLiteral("环境湿度");
    return analysis::Analyse(r);
}

}  // namespace

class TestStatisticsRows : public QObject {
    Q_OBJECT
private slots:
    void oneFigureAColumn_data()
    {
        // The scale travels as an int and is cast back in the test, so the enum needs no metatype.
        QTest::addColumn<int>("scale");
        QTest::addColumn<QStringList>("temperature");
        QTest::addColumn<QStringList>("humidity");
        const QString none = QStringLiteral("—");
        const QString first = QStringLiteral("2024-03-01 08:00:00");
        const QString last = QStringLiteral("2024-03-01 08:05:00");
        // 9.0 is read at minutes 2 and 3; the earlier one is the time expected for the maximum.
        const QString peak = QStringLiteral("2024-03-01 08:02:00");
        // Above 8.0 at minutes 2 and 3 and back to 5.0 at minute 4: two minutes, though the two
        // high records are one minute apart.
        const QString twoMinutes = QStringLiteral("00:02:00");
        // Shared by both rows, since the scale must leave %RH alone. Without limits the excursion
        // columns hold dashes, not zeros.
        const QStringList humidity = {QStringLiteral("2 环境湿度 (%RH)"), QStringLiteral("6"), first, last,
                                      QStringLiteral("60.0"), first, QStringLiteral("60.0"), first,
                                      QStringLiteral("60.00"), QStringLiteral("0.00"), none, none, none, none, none,
                                      none, none};
        QTest::newRow("Celsius") << int(TemperatureScale::Celsius)
                                 << QStringList{QStringLiteral("1 温度 (℃)"), QStringLiteral("6"), first, last,
                                                QStringLiteral("5.0"), first, QStringLiteral("9.0"), peak,
                                                QStringLiteral("6.33"), QStringLiteral("2.07"), QStringLiteral("6.56"),
                                                none, QStringLiteral("8.0"), QStringLiteral("1"), QStringLiteral("1"),
                                                twoMinutes, twoMinutes}
                                 << humidity;
        // Figures are converted before rounding: the mean 6.333 gives 43.40, while the rounded
        // 6.33 would give 43.39. The standard deviation is a difference, so it is only multiplied
        // by 1.8, without the 32: 2.0656 becomes 3.72.
        QTest::newRow("Fahrenheit") << int(TemperatureScale::Fahrenheit)
                                    << QStringList{QStringLiteral("1 温度 (℉)"), QStringLiteral("6"), first, last,
                                                   QStringLiteral("41.0"), first, QStringLiteral("48.2"), peak,
                                                   QStringLiteral("43.40"), QStringLiteral("3.72"),
                                                   QStringLiteral("43.80"), none, QStringLiteral("46.4"),
                                                   QStringLiteral("1"), QStringLiteral("1"), twoMinutes, twoMinutes}
                                    << humidity;
    }
    void oneFigureAColumn()
    {
        QFETCH(int, scale);
        QFETCH(QStringList, temperature);
        QFETCH(QStringList, humidity);
        const writers::Table table = analysis_page::StatisticsRows(Figures(), TemperatureScale(scale));
        // A new column changes this count, both expected lists and the row of dashes below.
        QCOMPARE(table.header.size(), 17);
        // Pins the heading to the position where the expected lists hold 6.56 and 43.80.
        QCOMPARE(table.header[10], QStringLiteral("MKT"));
        QCOMPARE(table.rows.size(), 3);
        QCOMPARE(table.rows[0], temperature);
        QCOMPARE(table.rows[1], humidity);
        // A point without records keeps its row: its name still follows the scale and its count is
        // 0, while every other figure is a dash.
        QStringList empty(17, QStringLiteral("—"));
        empty[0] = TemperatureScale(scale) == TemperatureScale::Celsius ? QStringLiteral("3 温度 (℃)")
                                                                          : QStringLiteral("3 温度 (℉)");
        empty[1] = QStringLiteral("0");
        QCOMPARE(table.rows[2], empty);
    }
};

// The table is plain data, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestStatisticsRows)
#include "test_statistics_rows.moc"
