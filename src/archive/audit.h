#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <optional>

namespace archive {

// What an audit entry records. The words of KindWord are what the archive
// stores and the CSV shows; they are never changed once used.
enum class AuditKind {
    Parameter,          // a working parameter (device/parameters.h)
    PointCount,         // the number of measuring points in use
    Address,            // the logger's bus address
    Clock,              // the logger's clock
    Schedule,           // the recording interval or start time
    Scale,              // a scale factor
    RecordCountClear,   // "清条数": the record count set to 0
    RecordPointerClear, // "清指针": the record pointer set to 0
    ManualRecord,       // "手动记录": one record taken now
    RecordMemoryClear,  // " 确认清除": every record cleared
    SerialWrite,        // a sensor serial written into a channel's table
    SerialCapture,      // the logger stored the serial of an attached sensor
    SerialSearch,       // the logger searched its channels and stored what it found
    Register,           // any other holding register
    Coil,               // any other coil
    Merge,              // a download merged into the archive
    OutboxSend,         // merges sent on to the central archive
    Import,             // records imported into the archive
    SignOff,            // the names on a report's sign-off block
    Calibration,        // a sensor's calibration record entered (calibrations.h)
    Alarm,              // an alarm of the monitor changed its state
    AlarmAck,           // an alarm acknowledged, with its comment
    PointAlarm,         // a point's limits, delay, hysteresis or warning band set
    AccountAdd,         // a tool account made
    AccountDisable,     // a tool account disabled (never deleted)
    AccountPassword,    // a tool account's password set anew
    Login,              // a login to a tool account, refused or accepted
    AccountLock,        // a tool account locked after failed logins in a row
    Signature,          // an electronic signature of a report or an alarm acknowledgement
    PointSetting,       // a point's caption, unit, limits or alarm delay set in the archive
    LoggerName,         // a logger's name set in the archive
    LoginSettings,      // the idle time and the lock after failed logins (login.set)
};

// How the entry's action ended.
enum class AuditOutcome {
    Confirmed,    // the logger echoed the write
    NoReply,      // nothing came back; the logger may or may not have taken it
    NotSent,      // nothing went out: the port was closed or the link taken
    Exception,    // the logger refused the write with an exception reply
    Unconfirmed,  // an answer came that is not the echo (CRC error, short, another frame)
    PortLost,     // the port went away during the write
    Done,         // an action of the tool itself (merge, import, sign-off) that completed
    Failed,       // an action of the tool itself that failed; nothing of it was stored
};

QString KindWord(AuditKind kind);
QString OutcomeWord(AuditOutcome outcome);
std::optional<AuditKind> KindOfWord(const QString& word);
std::optional<AuditOutcome> OutcomeOfWord(const QString& word);

// One entry of the audit trail. Entries are only ever added: the archive has
// no call that changes or removes one, and the database refuses it too.
struct AuditEntry {
    qint64 id = 0;      // given by the archive
    QDateTime at;       // when it happened (the computer's clock); the archive's now when invalid
    QString user;       // the computer's user and host; the archive's when empty
    QString host;
    QString site;       // given by the archive: its site
    std::optional<int> station;  // the logger it concerns, when it concerns one
    qint64 logger = 0;           // given by the archive from the station (0: none)
    AuditKind kind = AuditKind::Register;
    QString target;                 // what was written: "working parameter 3 (register 153)"
    std::optional<QString> oldValue;  // the value the tool last read there, when it knows one
    QDateTime oldValueReadAt;         // when that value was read
    QString newValue;               // what was written
    AuditOutcome outcome = AuditOutcome::Done;
    QString detail;                 // the exception code, the frame, the counts of a merge
    QString source;                 // who asked: "window", "logger-tool param set 3 10"
    QString account;                // the tool's account logged in; empty while there are no accounts
    QString digest;                 // its link in the hash chain (hex), given by the archive
    bool operator==(const AuditEntry&) const = default;
};

// The entry of records decoded from a download that were not merged (a
// block read wrong, a record cut short): what was left out and why, so the
// trail shows the download was not taken whole.
AuditEntry LeftOutEntry(int station, qsizetype count, const QString& why, const QString& source);

// Entries of a logger (0: of every logger and none), in a range of the
// computer's wall clock (both ends included; an invalid end is open), of some
// kinds (empty: all), in the order they were stored.
struct AuditQuery {
    qint64 logger = 0;
    QDateTime from;
    QDateTime to;
    QVector<AuditKind> kinds;
};

// The printed sign-off block of a report: the names the operator typed at
// the export and what each signature means. There are no user accounts: the
// names are what was typed, and the entry records who was logged on.
struct SignOff {
    // An electronic signature printed on the report: who (the account's full
    // name), when and what it means. Its record in the archive holds the
    // digest of the file's bytes.
    struct Electronic {
        QString fullName;
        QString account;
        QDateTime at;
        QString meaning;  // "reviewed", "approved", "responsible for the action"
    };
    QVector<Electronic> electronic;
    QString preparedBy;
    QString preparedMeaning = QStringLiteral("prepared the report and checked it against the archive");
    QString reviewedBy;
    QString reviewedMeaning = QStringLiteral("reviewed the report and approves its content");
    QDateTime signedAt;
};

// The audit entry of a report's sign-off: station, range, file and names.
// `digest`: the SHA-256 of the file's bytes (hex), when known.
AuditEntry SignOffEntry(int station, const QDateTime& from, const QDateTime& to, const QString& file,
                        const SignOff& signOff, const QString& digest = {});

// The account this process runs as (its effective user id, from the
// system's user database, never the environment) and the host name.
QString ComputerUser();
QString ComputerHost();

}  // namespace archive
