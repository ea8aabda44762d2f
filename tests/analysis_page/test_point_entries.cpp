// The points as the operator names them and sets their limits: defaults
// from the sensor kinds, what the archive keeps, and the rows typed on the page.
#include "analysis_page/point_infos.h"
#include "analysis_page/setting_entry.h"

#include "analysis/wall_time.h"

#include <QtTest>

using analysis::PointInfo;
using analysis::TemperatureScale;
using analysis_page::PointEntry;

// Declared so that whole points and typed rows can be cells of the test tables below.
Q_DECLARE_METATYPE(analysis::PointInfo)
Q_DECLARE_METATYPE(analysis_page::PointEntry)

namespace {

// A point with both limits and a delay set, the starting state for the entry tests. The default
// number 3 is the one the refusal texts name.
PointInfo Cold(int number = 3)
{
    PointInfo p{number, QStringLiteral("温度"), analysis::kCelsiusUnit, {}};
    p.limits.lower = 2.0;
    p.limits.upper = 8.0;
    // Delays are kept in milliseconds here, in seconds in the archive's setting and in minutes in
    // the typed row.
    p.limits.alarmDelayMs = 15 * analysis::kMinuteMs;
    return p;
}

}  // namespace

class TestPointEntries : public QObject {
    Q_OBJECT
private slots:
    void defaultsFollowTheSensorKinds_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("unit");
        QTest::newRow("temperature") << 1 << 0 << QStringLiteral("温度") << QStringLiteral("℃");
        QTest::newRow("humidity") << 2 << 2 << QStringLiteral("环境湿度") << QStringLiteral("%RH");
        // Point 32 is the last one with a sensor kind of its own, so this row checks the end of
        // the list.
        QTest::newRow("carbon dioxide") << 32 << 5 << QStringLiteral("二氧化碳") << QStringLiteral("ppm");
        // A kind may give a unit without a caption; the caption then stays empty instead of
        // borrowing the one for temperature.
        QTest::newRow("a kind with a unit only") << 4 << 13 << QString() << QStringLiteral("℃");
        QTest::newRow("a code the live page does not know") << 5 << 11 << QString() << QStringLiteral("℃");
        QTest::newRow("points past 32 are temperatures") << 33 << 2 << QString() << QStringLiteral("℃");
    }
    void defaultsFollowTheSensorKinds()
    {
        QFETCH(int, point);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, unit);
        QVector<int> kinds(32, 0);
        // The kind of point n stands at index n - 1. For point 33 the humidity kind goes into the
        // last slot, index 31, so the row fails if a point past 32 is given the kind of point 32.
        kinds[std::min(point, 32) - 1] = kind;
        const PointInfo info = analysis_page::DefaultPointInfo(point, kinds);
        QCOMPARE(info.number, point);
        QCOMPARE(info.caption, caption);
        QCOMPARE(info.unit, unit);
        QVERIFY(!info.limits.isSet());
    }

    // Goes both ways: PointInfos() lays the stored settings over the defaults, and SettingOf()
    // reduces a point to what differs from its default. Storing the result and reading it again
    // must change nothing.
    void theArchiveKeepsWhatDiffersFromTheDefault()
    {
        QVector<int> kinds(32, 0);
        // Index 1 is point 2, which makes it a humidity point by default.
        kinds[1] = 2;
        archive::PointSetting named;
        named.point = 1;
        named.caption = QStringLiteral("库内 前");
        // Limits are stored as tenths and the delay as seconds: 80 becomes 8.0, -25 becomes -2.5
        // and 900 s become 900000 ms.
        named.upperTenths = 80;
        named.lowerTenths = -25;
        named.alarmDelaySeconds = 900;
        // Caption and unit are left unset, so the defaults of the sensor kind must show through.
        archive::PointSetting limitOnly;
        limitOnly.point = 2;
        limitOnly.upperTenths = 850;
        // Point 40 has neither a kind nor a setting, yet it still gets an entry, with its default
        // and no limits.
        const QVector<PointInfo> infos = analysis_page::PointInfos({1, 2, 40}, kinds, {named, limitOnly});
        QCOMPARE(infos.size(), 3);
        QCOMPARE(infos[0].caption, QStringLiteral("库内 前"));
        QCOMPARE(infos[0].unit, QStringLiteral("℃"));
        QCOMPARE(infos[0].limits.upper, std::optional<double>(8.0));
        QCOMPARE(infos[0].limits.lower, std::optional<double>(-2.5));
        QCOMPARE(infos[0].limits.alarmDelayMs, qint64(900000));
        QCOMPARE(infos[1].caption, QStringLiteral("环境湿度"));  // the default kept
        QCOMPARE(infos[1].unit, QStringLiteral("%RH"));
        QCOMPARE(infos[1].limits.upper, std::optional<double>(85.0));
        QVERIFY(!infos[1].limits.lower);
        QCOMPARE(infos[2].number, 40);
        QVERIFY(!infos[2].limits.isSet());

        // Back: what the archive keeps of them, and again the same points.
        const archive::PointSetting kept =
            analysis_page::SettingOf(infos[0], analysis_page::DefaultPointInfo(1, kinds));
        // The unit equals the default, so it must come back unset, as it was in the original
        // setting.
        QCOMPARE(kept, named);
        const archive::PointSetting keptLimit =
            analysis_page::SettingOf(infos[1], analysis_page::DefaultPointInfo(2, kinds));
        // The default caption must not be written into the setting. Otherwise it would be fixed
        // there and no longer follow the sensor kind.
        QCOMPARE(keptLimit, limitOnly);
        // Point 40 is left out of this round trip, hence only the first two entries.
        QCOMPARE(analysis_page::PointInfos({1, 2}, kinds, {kept, keptLimit}), infos.mid(0, 2));
    }

    void entriesShowUnderTheScale()
    {
        QCOMPARE(analysis_page::EntryOf(Cold(), TemperatureScale::Celsius),
                 (PointEntry{QStringLiteral("温度"), QStringLiteral("℃"), QStringLiteral("2.0"), QStringLiteral("8.0"),
                             QStringLiteral("15")}));
        // The limits are converted, 2.0 × 1.8 + 32 = 35.6 and 8.0 × 1.8 + 32 = 46.4, but the unit
        // field keeps the point's own ℃.
        QCOMPARE(analysis_page::EntryOf(Cold(), TemperatureScale::Fahrenheit),
                 (PointEntry{QStringLiteral("温度"), QStringLiteral("℃"), QStringLiteral("35.6"), QStringLiteral("46.4"),
                             QStringLiteral("15")}));
        PointInfo damp{2, QStringLiteral("环境湿度"), QStringLiteral("%RH"), {}};
        damp.limits.upper = 80.0;
        damp.limits.alarmDelayMs = 90 * 1000;
        // Humidity is not converted under Fahrenheit. The unset lower limit shows as an empty
        // field, and 90 s show as 1.50 minutes, while a whole 15 minutes have no decimals.
        QCOMPARE(analysis_page::EntryOf(damp, TemperatureScale::Fahrenheit),
                 (PointEntry{QStringLiteral("环境湿度"), QStringLiteral("%RH"), QString(), QStringLiteral("80.0"),
                             QStringLiteral("1.50")}));
    }

    void rowsTyped_data()
    {
        QTest::addColumn<PointEntry>("entry");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<PointInfo>("expected");
        // Every row shares the unit ℃. The numbers are plain ASCII literals, while the caption is
        // a QString because it may hold Chinese text.
        const auto row = [](const char* lower, const char* upper, const char* delay, QString caption = QStringLiteral("温度")) {
            return PointEntry{caption, QStringLiteral("℃"), QString::fromLatin1(lower), QString::fromLatin1(upper),
                              QString::fromLatin1(delay)};
        };
        const int c = int(TemperatureScale::Celsius);
        const int f = int(TemperatureScale::Fahrenheit);
        // Clearing the limits also clears the delay, as the row with three empty fields expects.
        PointInfo unset = Cold();
        unset.limits = {};
        PointInfo warmer = Cold();
        warmer.limits.upper = 10.5;
        warmer.limits.alarmDelayMs = 90 * 1000;
        PointInfo named = Cold();
        named.caption = QStringLiteral("门口");
        QTest::newRow("as shown") << row("2.0", "8.0", "15") << c << true << QString() << Cold();
        // A blank counts as empty, and an empty field removes the limit the point had instead of
        // keeping it.
        QTest::newRow("empty fields unset") << row("", " ", "") << c << true << QString() << unset;
        QTest::newRow("a new limit and delay") << row("2", "10.5", "1.5") << c << true << QString() << warmer;
        // Limits are stored in Celsius, so 35.6 and 46.4 typed in Fahrenheit must give back 2.0
        // and 8.0.
        QTest::newRow("typed in Fahrenheit") << row("35.6", "46.4", "15") << f << true << QString() << Cold();
        QTest::newRow("a caption, trimmed")
            << row("2.0", "8.0", "15", QStringLiteral(" 门口 ")) << c << true << QString() << named;
        QTest::newRow("an empty caption takes the default")
            << row("2.0", "8.0", "15", QString()) << c << true << QString() << Cold();
        // A decimal comma is not accepted. The refusal quotes the text as typed, so the operator
        // can find the field.
        QTest::newRow("not a number") << row("2.0", "8,5", "15") << c << false
                                      << QStringLiteral("测点 3的上限“8,5”不是 ±100000 以内的数字，设置未保存。") << PointInfo();
        QTest::newRow("lower above upper") << row("9", "8.0", "15") << c << false
                                           << QStringLiteral("测点 3的下限高于上限，设置未保存。") << PointInfo();
        QTest::newRow("a negative delay") << row("2.0", "8.0", "-1") << c << false
                                          << QStringLiteral("测点 3的报警延时“-1”不是不小于零的分钟数，设置未保存。")
                                          << PointInfo();
        // 65 characters, one more than the 64 allowed.
        QTest::newRow("a caption too long") << row("2.0", "8.0", "15", QString(65, u'x')) << c << false
                                            << QStringLiteral("测点 3的名称或单位超过 64 个字符，设置未保存。")
                                            << PointInfo();
        // A valid number that is out of range is refused with the same words as text that is no
        // number.
        QTest::newRow("beyond any record") << row("2.0", "1e9", "15") << c << false
                                           << QStringLiteral("测点 3的上限“1e9”不是 ±100000 以内的数字，设置未保存。") << PointInfo();
    }
    void rowsTyped()
    {
        QFETCH(PointEntry, entry);
        QFETCH(int, scale);
        QFETCH(bool, taken);
        QFETCH(QString, refusal);
        QFETCH(PointInfo, expected);
        // The point as it stands comes first, then its default without limits, then the typed row,
        // read under the given scale.
        const analysis_page::EntryCheck checked =
            analysis_page::CheckEntry(Cold(), {3, QStringLiteral("温度"), analysis::kCelsiusUnit, {}}, entry,
                                      TemperatureScale(scale));
        QCOMPARE(checked.point.has_value(), taken);
        QCOMPARE(checked.refusal, refusal);
        // A refused row has no point, so the optional is dereferenced only when one was expected.
        if (taken)
            QCOMPARE(*checked.point, expected);
    }

    void activationEnergy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("kelvin");  // 0: refused
        QTest::newRow("the default") << QStringLiteral("10000") << 10000.0;
        QTest::newRow("with decimals and blanks") << QStringLiteral(" 9876.5 ") << 9876.5;
        // Zero is refused like a negative number, which is why 0 can mark the refused rows in the
        // kelvin column.
        QTest::newRow("zero") << QStringLiteral("0") << 0.0;
        QTest::newRow("negative") << QStringLiteral("-5") << 0.0;
        QTest::newRow("text") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }
    void activationEnergy()
    {
        QFETCH(QString, text);
        QFETCH(double, kelvin);
        const analysis_page::ActivationCheck checked = analysis_page::CheckActivation(text);
        QCOMPARE(checked.kelvin.value_or(0), kelvin);
        // Either a value or a refusal comes back, not both and not neither.
        QCOMPARE(checked.refusal.isEmpty(), kelvin > 0);
        if (kelvin == 0)
            QVERIFY(checked.refusal.contains(QStringLiteral("ΔH/R")));
    }
};

QTEST_GUILESS_MAIN(TestPointEntries)
#include "test_point_entries.moc"
