#pragma once
#include <QSqlDatabase>
#include "problem.h"

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>

namespace archive {

// Everything the database engines spell differently, in one place. The
// schema and every query are written once with the placeholders of sql();
// "INSERT ... ON CONFLICT (...) DO NOTHING" and "DO UPDATE SET x = excluded.x"
// are spelled the same by SQLite and PostgreSQL, so they need none.
struct Dialect {
    QString driver;            // the Qt SQL driver
    QString idColumn;          // {id}: a generated whole-number key
    QString bytesType;         // {bytes}: a binary column
    QString keyedTable;        // {keyed}: after a table whose primary key is its order
    // {word:COLUMN}: the 16-bit word of point p.point in the value words of
    // COLUMN (two bytes a point, high byte first), as a whole number
    // 0..65535; %1 stands for the column.
    QString pointWord;
    // {clock}: the logger clock reading v.stamp (seconds, logger_clock.h) as
    // a date and time without zone, as dashboards chart it.
    QString clockTime;
    // {replace_view}: how record_values is made anew. PostgreSQL replaces it
    // in place, so that the roles granted it keep their grant; SQLite knows
    // no grants and drops it first ({drop_replaced_view}, a statement of its
    // own; empty on PostgreSQL, so the migration skips it there).
    QString replaceView;
    QString dropReplacedView;
    QString beginWrite;        // opens a transaction that holds the write lock from its start
    // Inside a write transaction: waits for the transaction lock of one bound
    // 64-bit key, so that writers of the same thing (a migration, one queued
    // download) take turns. Empty where beginWrite already lets one writer in.
    QString lockKey;
    // Inside a write transaction: waits for the lock of one logger, two bound
    // 32-bit keys (logger_locks.h). Empty where beginWrite already lets one writer in.
    QString loggerLock;
    struct Setup {
        QString statement;
        QString expect;  // the first value it must answer (case aside), or empty
    };
    QVector<Setup> sessionSetup;  // run first on every connection; changes nothing in the file
    QVector<Setup> storeSetup;    // kept in the file: run once it is known to be an archive
    QString tableExists;       // one bound table name; a row when the table exists
    QString anyTable;          // a row when the database holds any table at all
    QString integrityCheck;    // rows of findings, the first "ok" when sound; empty: none
    Problem::Kind (*classify)(const QSqlError&) = nullptr;

    // The statement with its placeholders filled in.
    QString sql(QString statement) const;
    // A problem of this engine's error, for the archive at `path`. Given the
    // connection it happened on, an SQLite failure the disk's lack of space
    // caused is told as a full disk, however SQLite worded it.
    Problem problem(const QSqlError& error, const QString& path, const QSqlDatabase& db = {}) const;
    // The statements that make the database refuse any change or removal of
    // a table's rows: the tool only ever adds to it.
    QStringList appendOnly(const QString& table) const;
    // The guard of a table whose rows may change but never go: an account is
    // disabled, never deleted, so that the entries it made keep its name.
    QStringList neverDeleted(const QString& table) const;
    // Run in a write transaction before the hash chain's head is read, so
    // that no two writers extend the same head; empty where the transaction
    // already holds the whole database.
    QString chainLock() const;
    // Opens a transaction whose reads all see one state of the database,
    // whatever is written meanwhile; it is ended with ROLLBACK.
    QString beginSnapshot() const;

    // SQLite: WAL journal, foreign keys, a sync at every commit so that a
    // merge the operator was told of survives a power cut.
    static Dialect Sqlite();
    // PostgreSQL through QPSQL: identity keys, bytea, the tables of the
    // connection's current schema, advisory locks for the writers' turns.
    static Dialect Postgres();
};

}  // namespace archive
