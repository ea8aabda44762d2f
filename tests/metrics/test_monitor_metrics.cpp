// /metrics: the series the monitor feeds, served on 127.0.0.1 and checked
// by promtool against Prometheus's rules.
#include "metrics/monitor_metrics.h"
#include "test_servers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

archive::AlarmRow Alarm(int station, int point, const char* kind)
{
    archive::AlarmRow row;
    row.station = station;
    row.point = point;
    row.kind = QString::fromLatin1(kind);
    row.state = QStringLiteral("active");
    return row;
}

void Feed(metrics::MonitorMetrics& m)
{
    m.setPoint(2, 1, 21.5);
    m.setPoint(2, 2, -18.0);
    m.setPoint(2, 3, std::nullopt);  // no sensor
    m.setStation(2, true, 1714899787);
    m.setStation(3, false, std::nullopt);
    m.countExchange(QStringLiteral("complete"));
    m.countExchange(QStringLiteral("complete"));
    m.countExchange(QStringLiteral("no_reply"));
    m.setActiveAlarms({Alarm(2, 1, "high"), Alarm(3, 0, "comm-lost")});
}

}  // namespace

class TestMonitorMetrics : public QObject {
    Q_OBJECT
private slots:
    void seriesAsFed()
    {
        metrics::MonitorMetrics m;
        Feed(m);
        const QString text = m.text();
        for (const char* line : {"logger_point_value{point=\"1\",station=\"2\"} 21.5",
                                 "logger_point_value{point=\"2\",station=\"2\"} -18",
                                 "logger_station_up{station=\"2\"} 1", "logger_station_up{station=\"3\"} 0",
                                 "logger_last_good_poll_timestamp_seconds{station=\"2\"} 1714899787",
                                 "logger_exchanges_total{outcome=\"complete\"} 2",
                                 "logger_exchanges_total{outcome=\"no_reply\"} 1",
                                 "logger_alarm_active{kind=\"high\",point=\"1\",state=\"active\",station=\"2\"} 1"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY(!text.contains(QLatin1String("point=\"3\"")));
        // A cleared alarm leaves the list; a sensor that came back has a series again.
        m.setActiveAlarms({});
        m.setPoint(2, 3, 4.0);
        QVERIFY(!m.text().contains(QLatin1String("logger_alarm_active{")));
        QVERIFY(m.text().contains(QLatin1String("logger_point_value{point=\"3\",station=\"2\"} 4")));
    }

    void servedOnLoopbackAndLinted()
    {
        metrics::MonitorMetrics m;
        QCOMPARE(m.listen(QStringLiteral("127.0.0.1:0")), QString());
        QVERIFY(m.port() > 0);
        Feed(m);
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/metrics").arg(m.port()))));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        QVERIFY(body.contains("logger_station_up{station=\"2\"} 1"));

        const QString promtool = QStandardPaths::findExecutable(QStringLiteral("promtool"));
        if (promtool.isEmpty()) {
            if (testing::ServersRequired())
                QFAIL("promtool is not installed, though scripts/test needs it");
            QSKIP("promtool is not installed (Debian's prometheus)");
        }
        QProcess check;
        check.start(promtool, {QStringLiteral("check"), QStringLiteral("metrics")});
        check.write(body);
        check.closeWriteChannel();
        QVERIFY(check.waitForFinished(30000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
        QVERIFY2(check.exitCode() == 0 && said.trimmed().isEmpty(), qPrintable(said));
    }

    void aTakenPortIsSaid()
    {
        metrics::MonitorMetrics first;
        QCOMPARE(first.listen(QStringLiteral("127.0.0.1:0")), QString());
        metrics::MonitorMetrics second;
        const QString problem = second.listen(QStringLiteral("127.0.0.1:%1").arg(first.port()));
        QVERIFY(problem.startsWith(QStringLiteral("/metrics on 127.0.0.1:")));
    }
};

QTEST_GUILESS_MAIN(TestMonitorMetrics)
#include "test_monitor_metrics.moc"
