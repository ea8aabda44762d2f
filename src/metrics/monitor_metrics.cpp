/*
 * Holds the monitor's live values, station states, exchange counts and alarms in one Prometheus
 * registry and serves them over HTTP. The constructor registers the five metric families; the
 * setters then add, update or remove series in them, and text() and the endpoint both read the
 * registry. listen is optional: values can be set and text() read without it.
 */
#include "monitor_metrics.h"

#include <prometheus/counter.h>
#include <prometheus/exposer.h>
#include <prometheus/family.h>
#include <prometheus/gauge.h>
#include <prometheus/registry.h>
#include <prometheus/text_serializer.h>

namespace metrics {
namespace {

std::string Text(int n) { return std::to_string(n); }

}  // namespace

MonitorMetrics::MonitorMetrics() : registry_(std::make_shared<prometheus::Registry>())
{
    // Register returns a reference to a family that the registry owns, so these raw pointers stay
    // valid as long as registry_ does.
    points_ = &prometheus::BuildGauge()
                   .Name("logger_point_value")
                   .Help("The last live value of a measuring point, in the point's unit")
                   .Register(*registry_);
    up_ = &prometheus::BuildGauge()
               .Name("logger_station_up")
               .Help("1 while the station answers its polls, 0 once it missed them")
               .Register(*registry_);
    lastPoll_ = &prometheus::BuildGauge()
                     .Name("logger_last_good_poll_timestamp_seconds")
                     .Help("The computer's time of the station's last poll with a good reply")
                     .Register(*registry_);
    exchanges_ = &prometheus::BuildCounter()
                      .Name("logger_exchanges_total")
                      .Help("Exchanges with the loggers, by how they ended")
                      .Register(*registry_);
    alarms_ = &prometheus::BuildGauge()
                   .Name("logger_alarm_active")
                   .Help("1 for each alarm whose condition holds now (active or acknowledged)")
                   .Register(*registry_);
}

// Defined here because the header only forward-declares Exposer, and unique_ptr needs the complete
// type to delete it.
MonitorMetrics::~MonitorMetrics() = default;

QString MonitorMetrics::listen(const QString& hostPort)
{
    try {
        // The constructor throws when it cannot bind, for example on a port in use; the 2 is its
        // number of worker threads.
        exposer_ = std::make_unique<prometheus::Exposer>(hostPort.toStdString(), 2);
        // The exposer keeps only a weak reference, so registry_ must stay alive for the metrics to
        // be served.
        exposer_->RegisterCollectable(registry_);
    } catch (const std::exception& e) {
        // Without an exposer port() answers 0.
        exposer_.reset();
        return QStringLiteral("/metrics on %1: %2").arg(hostPort, QString::fromUtf8(e.what()));
    }
    return {};
}

int MonitorMetrics::port() const
{
    if (!exposer_)
        return 0;
    const std::vector<int> ports = exposer_->GetListeningPorts();
    return ports.empty() ? 0 : ports.front();
}

void MonitorMetrics::setPoint(int station, int point, std::optional<double> value)
{
    const auto key = std::pair(station, point);
    auto it = pointGauges_.find(key);
    if (!value) {
        // A place without a sensor has no value: no series rather than a 0.
        if (it != pointGauges_.end()) {
            // Remove destroys the gauge, so its map entry must go too, or the next setPoint would
            // write through a dangling pointer.
            points_->Remove(it->second);
            pointGauges_.erase(it);
        }
        return;
    }
    if (it == pointGauges_.end())
        it = pointGauges_.emplace(key, &points_->Add({{"station", Text(station)}, {"point", Text(point)}})).first;
    it->second->Set(*value);
}

void MonitorMetrics::setStation(int station, bool up, std::optional<qint64> lastGoodPollSeconds)
{
    // Add returns the existing gauge when the labels are already known, so repeated calls update
    // one series per station.
    up_->Add({{"station", Text(station)}}).Set(up ? 1 : 0);
    // Without a time the earlier timestamp stays; a station that never had one gets no series.
    if (lastGoodPollSeconds)
        lastPoll_->Add({{"station", Text(station)}}).Set(double(*lastGoodPollSeconds));
}

void MonitorMetrics::countExchange(const QString& outcome)
{
    auto it = exchangeCounters_.find(outcome);
    if (it == exchangeCounters_.end())
        it = exchangeCounters_.emplace(outcome, &exchanges_->Add({{"outcome", outcome.toStdString()}})).first;
    it->second->Increment();
}

void MonitorMetrics::setActiveAlarms(const QVector<archive::AlarmRow>& rows)
{
    // State is a label, so an alarm going from active to acknowledged becomes another series.
    // Dropping the previous set first keeps ended alarms and old states from lingering at 1.
    for (prometheus::Gauge* gauge : alarmGauges_)
        alarms_->Remove(gauge);
    alarmGauges_.clear();
    for (const archive::AlarmRow& row : rows) {
        // An alarm without a station, or with point 0, gets an empty label, which Prometheus
        // treats as a missing one.
        prometheus::Gauge& gauge = alarms_->Add({{"station", row.station ? Text(*row.station) : std::string()},
                                                 {"point", row.point ? Text(row.point) : std::string()},
                                                 {"kind", row.kind.toStdString()},
                                                 {"state", row.state.toStdString()}});
        gauge.Set(1);
        alarmGauges_.push_back(&gauge);
    }
}

QString MonitorMetrics::text() const
{
    return QString::fromStdString(prometheus::TextSerializer().Serialize(registry_->Collect()));
}

}  // namespace metrics
