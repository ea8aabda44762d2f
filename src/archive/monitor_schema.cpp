#include "schema_steps.h"

namespace archive {

// What the monitor keeps: its alarms with their current state (each change
// is also an audit entry), the hysteresis and warning band of each point
// beside its limits, how far it has read each logger's record memory, and
// the outbox of notifications, each under a key of its own that a receiver
// may use to drop a repeat. Times in *_ms are the computer's UTC time.
QStringList MonitorStep()
{
    return {
        QStringLiteral("CREATE TABLE alarms ("
                       " id {id},"
                       " logger BIGINT REFERENCES loggers (id),"
                       " station SMALLINT,"
                       " point SMALLINT NOT NULL,"
                       " kind TEXT NOT NULL,"
                       " state TEXT NOT NULL,"
                       " since_ms BIGINT NOT NULL,"
                       " changed_ms BIGINT NOT NULL,"
                       " value_tenths INTEGER,"
                       " detail TEXT NOT NULL,"
                       " ack_user TEXT,"
                       " ack_ms BIGINT,"
                       " ack_comment TEXT)"),
        QStringLiteral("CREATE INDEX alarms_by_state ON alarms (state, id)"),
        QStringLiteral("CREATE TABLE point_alarm_settings ("
                       " logger BIGINT NOT NULL REFERENCES loggers (id),"
                       " point SMALLINT NOT NULL,"
                       " hysteresis_tenths INTEGER,"
                       " warning_band_tenths INTEGER,"
                       " PRIMARY KEY (logger, point)){keyed}"),
        QStringLiteral("CREATE TABLE record_cursors ("
                       " logger BIGINT PRIMARY KEY REFERENCES loggers (id),"
                       " last_number BIGINT NOT NULL,"
                       " last_stamp BIGINT NOT NULL,"
                       " interval_s BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE notifications ("
                       " id {id},"
                       " notice_key TEXT NOT NULL UNIQUE,"
                       " alarm BIGINT REFERENCES alarms (id),"
                       " channel TEXT NOT NULL,"
                       " made_ms BIGINT NOT NULL,"
                       " due_ms BIGINT NOT NULL,"
                       " tries INTEGER NOT NULL,"
                       " sent_ms BIGINT,"
                       " body TEXT NOT NULL,"
                       " last_error TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX notifications_due ON notifications (sent_ms, due_ms)"),
    };
}

}  // namespace archive
