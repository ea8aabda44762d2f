#pragma once
// The monitor on virtual time: its lines on fake ports wired to simulated
// loggers, the archive a file of a temporary folder.
#include "fake_port.h"
#include "logger_model.h"
#include "manual_clock.h"
#include "record_memory.h"

#include "archive/archive.h"
#include "bus/link.h"
#include "config/clock_core.h"
#include "monitor/monitor_service.h"

#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace testing {

// A line's watch on the test's thread and its virtual time.
class LocalHost final : public monitor::LineHost {
public:
    LocalHost(const monitor::LineConfig& line, const monitor::WatchTiming& timing, sim::LoggerModel& model,
              sim::ManualClock& clock)
        : port_(model, clock), watch_(line, timing, port_, clock, [](platform::SerialPort& p) { return p.open(4); })
    {
    }
    monitor::LineWatch* watch() override { return &watch_; }
    void invoke(std::function<void(monitor::LineWatch&)> fn) override { fn(watch_); }
    void join() override {}
    sim::FakePort& port() { return port_; }

private:
    sim::FakePort port_;
    monitor::LineWatch watch_;
};

struct ServiceRig {
    static constexpr int kStation = 2;  // the simulated logger's address
    static constexpr int kPoints = 4;

    ServiceRig()
    {
        sim::InstallStandardFeatures(model);
        model.liveValues = sim::LiveValueKind::Held;
        memory = &sim::RecordMemory::Fill(model, kPoints, 10);
        for (int k = 0; k < kPoints; ++k)
            model.setReg(k, 50);
        setLoggerClock(0);
        config.file = folder.filePath(QStringLiteral("monitor.ini"));
        config.archive = folder.filePath(QStringLiteral("archive.sqlite"));
        config.lines.append({QStringLiteral("north"), QStringLiteral("COM4"), 9600, {kStation}, 500});
    }
    ~ServiceRig() { service.reset(); }

    // The logger's clock set `offsetSeconds` away from the computer's.
    void setLoggerClock(int offsetSeconds)
    {
        sim::FakePort port(model, clock);
        bus::Link link(port, clock);
        port.open(4);
        link.OpenOnComm();
        auto lease = link.begin();
        const auto bytes = config::ClockBytesOf(clock.localNow().addSecs(offsetSeconds + 3));
        QVERIFY(bytes);
        QVERIFY(config::WriteClock(link, kStation, *bytes).ok());
    }

    void start()
    {
        parts.wallNow = [this] { return clock.localNow(); };
        parts.lines = [this](const monitor::LineConfig& line, const monitor::WatchTiming& timing) {
            auto host = std::make_unique<LocalHost>(line, timing, model, clock);
            hosts[line.name] = host.get();
            return host;
        };
        parts.log = [this](const QString& line) { log << line; };
        parts.timer = [this] { return clock.createTimer(); };
        service = std::make_unique<monitor::MonitorService>(config, parts);
        service->start();
    }
    // The same archive through a connection of the test's own.
    archive::Archive& look()
    {
        if (!mine) {
            archive::Opening o = archive::Archive::open(config.archive);
            mine = std::move(o.archive);
        }
        return *mine;
    }
    qint64 loggerId() { return look().logger(kStation).value.id; }
    QVector<archive::AlarmRow> alarms(const QString& kind = {})
    {
        QVector<archive::AlarmRow> rows;
        for (const archive::AlarmRow& row : look().alarms(archive::AlarmFilter::All).value)
            if (kind.isEmpty() || row.kind == kind)
                rows << row;
        return rows;
    }
    // The audit entries of alarms: "high: pending>active" each.
    QStringList alarmTrail()
    {
        QStringList trail;
        for (const archive::AuditEntry& e : look().auditEntries({0, {}, {}, {archive::AuditKind::Alarm}}).value)
            trail << QStringLiteral("%1: %2>%3").arg(e.target, e.oldValue.value_or(QString()), e.newValue);
        return trail;
    }
    qint64 records() { return look().count({loggerId(), {}, {}, {}}).value; }
    void setLimits(int point, std::optional<int> lower, std::optional<int> upper, int delaySeconds, int hysteresis = 0,
                   std::optional<int> band = std::nullopt)
    {
        archive::PointSetting setting;
        setting.point = point;
        setting.lowerTenths = lower;
        setting.upperTenths = upper;
        setting.alarmDelaySeconds = delaySeconds;
        archive::AuditEntry entry;
        entry.kind = archive::AuditKind::PointAlarm;
        entry.target = QStringLiteral("point %1").arg(point);
        QVERIFY(look().setPointAlarm(kStation, setting, {point, hysteresis, band}, entry).ok());
    }

    QTemporaryDir folder;
    sim::LoggerModel model;
    sim::ManualClock clock{QDateTime(QDate(2024, 5, 5), QTime(9, 3, 7))};
    sim::RecordMemory* memory = nullptr;
    monitor::MonitorConfig config;
    monitor::ServiceParts parts;  // what start() does not fill in stays as the test set it
    std::map<QString, LocalHost*> hosts;
    QStringList log;
    std::unique_ptr<archive::Archive> mine;
    std::unique_ptr<monitor::MonitorService> service;
};

}  // namespace testing
