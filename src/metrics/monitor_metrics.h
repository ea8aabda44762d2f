#pragma once
#include "archive/alarm_rows.h"

#include <QString>
#include <QVector>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace prometheus {
class Exposer;
class Registry;
template <typename T>
class Family;
class Gauge;
class Counter;
}  // namespace prometheus

namespace metrics {

// What the monitor shows on /metrics, by Prometheus's naming rules:
//   logger_point_value{station,point}                 the last live value, in the point's unit
//   logger_station_up{station}                        1 while the station answers its polls
//   logger_last_good_poll_timestamp_seconds{station}  the computer's time of its last good poll
//   logger_exchanges_total{outcome}                   exchanges with the loggers, by how they ended
//   logger_alarm_active{station,point,kind,state}     1 for each alarm whose condition holds now
// Safe to feed from one thread while the endpoint's threads read it.
class MonitorMetrics {
public:
    MonitorMetrics();
    ~MonitorMetrics();

    // Serves /metrics on host:port (127.0.0.1:9464); empty on success, else why not.
    QString listen(const QString& hostPort);
    // The port it listens on (when 0 was asked, the one it got).
    int port() const;

    void setPoint(int station, int point, std::optional<double> value);
    void setStation(int station, bool up, std::optional<qint64> lastGoodPollSeconds);
    void countExchange(const QString& outcome);
    void setActiveAlarms(const QVector<archive::AlarmRow>& rows);

    // The exposition as /metrics answers it.
    QString text() const;

private:
    std::shared_ptr<prometheus::Registry> registry_;
    std::unique_ptr<prometheus::Exposer> exposer_;
    prometheus::Family<prometheus::Gauge>* points_;
    prometheus::Family<prometheus::Gauge>* up_;
    prometheus::Family<prometheus::Gauge>* lastPoll_;
    prometheus::Family<prometheus::Counter>* exchanges_;
    prometheus::Family<prometheus::Gauge>* alarms_;
    std::map<std::pair<int, int>, prometheus::Gauge*> pointGauges_;
    std::map<QString, prometheus::Counter*> exchangeCounters_;
    std::vector<prometheus::Gauge*> alarmGauges_;
};

}  // namespace metrics
