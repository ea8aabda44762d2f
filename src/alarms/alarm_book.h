#pragma once
#include "limit_machine.h"
#include "point_limits.h"

#include "archive/alarm_rows.h"
#include "archive/problem.h"

#include <QDateTime>
#include <QObject>
#include <QVector>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace archive {
class Archive;
}

namespace alarms {

// Which alarm: a point's limit (point 1..64), a station's system alarm
// (point 0), or one of the monitor itself (station 0, point 0).
struct AlarmKey {
    int station = 0;
    int point = 0;
    AlarmKind kind = AlarmKind::High;
    auto tie() const { return std::tuple(station, point, int(kind)); }
    bool operator<(const AlarmKey& other) const { return tie() < other.tie(); }
    bool operator==(const AlarmKey& other) const { return tie() == other.tie(); }
};

// Every alarm of the monitor, their machines and their rows in the archive.
// Each change of state is written to the archive with its audit entry in one
// transaction; a change the archive refused waits, in order, and goes with
// the next flush, so none is lost while the archive is away. After a
// restart the alarms the archive holds open are picked up where they stood.
class AlarmBook : public QObject {
    Q_OBJECT
public:
    // `wallNow`: the computer's clock, for the times of system alarms and acknowledgements.
    explicit AlarmBook(std::function<QDateTime()> wallNow, QObject* parent = nullptr);
    ~AlarmBook() override;

    // The archive the alarms are kept in; null: kept in memory until one is given.
    void setArchive(archive::Archive* archive);
    QString source = QStringLiteral("logger-tool monitor");  // as the audit entries name who raised them

    // Picks up the open alarms of the archive (after a start or a restart).
    archive::Problem resumeFromArchive();
    // The points' limits of a station; a point not listed has no limit alarms.
    void setLimits(int station, const QVector<PointLimits>& limits);

    // A value of a point at a time (the computer's clock, ms since the epoch).
    void sample(int station, int point, qint64 atMs, qint32 tenths);
    // A condition of a system alarm holds or no longer does; detail says what was found.
    void raise(const AlarmKey& key, const QString& detail);
    void clear(const AlarmKey& key, const QString& detail = {});
    // Looks in the archive for acknowledgements given meanwhile (the command
    // line, the window) and moves the machines of those alarms.
    archive::Problem takeAcknowledgements();

    // Writes what waits; answers the archive's problem, if any.
    archive::Problem flush();
    qsizetype waiting() const { return waiting_.size(); }

    // The alarms whose condition holds now (active or acknowledged).
    QVector<archive::AlarmRow> activeAlarms() const;

signals:
    // A change of state as it was kept in the archive (its id given).
    void changed(const archive::AlarmRow& row, alarms::AlarmState from);

private:
    struct Alarm;  // one alarm: its machine (for a limit), its row and state
    struct Write {
        std::shared_ptr<Alarm> alarm;
        std::shared_ptr<qint64> id;  // the occurrence's id in the archive, 0 until its first write is kept
        archive::AlarmRow row;
        AlarmState from;
        QString detail;
    };
    std::shared_ptr<Alarm> alarmOf(const AlarmKey& key);
    void note(const std::shared_ptr<Alarm>& alarm, const Change& change, const QString& detail);
    void move(const std::shared_ptr<Alarm>& alarm, AlarmState to, qint64 atMs, const QString& detail);

    std::function<QDateTime()> wallNow_;
    archive::Archive* archive_ = nullptr;
    std::map<AlarmKey, std::shared_ptr<Alarm>> alarms_;
    std::deque<Write> waiting_;
};

// A value in tenths as the operator reads it: "8.5".
QString TenthsText(qint32 tenths);

}  // namespace alarms
