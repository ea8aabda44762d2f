#pragma once
// The steps of opening that the embedded file and a server share.
#include "dialect.h"
#include "problem.h"

#include <QFileInfo>
#include <QSqlDatabase>

namespace archive {

// A name of its own for each connection the archive opens.
QString NewConnectionName();

// Runs the engine's setup statements, checking each answer it expects.
Problem RunSetup(QSqlDatabase& db, const Dialect& dialect, const QVector<Dialect::Setup>& steps, const QString& path);

// Once connected: refuses a schema of a later version (left untouched), runs
// the engine's store setup and the migration steps, and makes sure that this
// connection may write.
Problem BringUpToDate(QSqlDatabase& db, const Dialect& dialect, qint64 nowMs, const QString& path);

// The engine's integrity check of the whole database (none on a server).
Problem CheckIntegrity(QSqlDatabase& db, const Dialect& dialect, const QString& path);

// A file that does not begin as an SQLite database is refused before SQLite
// opens it (Unreadable); an empty or missing file passes.
Problem CheckSqliteHeader(const QFileInfo& info, const QString& path);

struct ServerAddress;
// The connection options of a server besides its address.
QString ServerConnectOptions(const ServerAddress& server);

}  // namespace archive
