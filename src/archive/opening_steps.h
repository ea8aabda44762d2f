#pragma once
// The steps of opening that the embedded file and a server share.
#include "dialect.h"
#include "problem.h"
#include "transaction.h"

#include <QFileInfo>
#include <QSqlDatabase>

namespace archive {

// A name of its own for each connection the archive opens.
QString NewConnectionName();

// Runs the engine's setup statements, checking each answer it expects.
Problem RunSetup(const Connection& c, const QVector<Dialect::Setup>& steps);

// Once connected: refuses a schema of a later version (left untouched), runs
// the engine's store setup and the migration steps, and makes sure that this
// connection may write.
Problem BringUpToDate(const Connection& c, qint64 nowMs);

// The engine's integrity check of the whole database (none on a server).
Problem CheckIntegrity(const Connection& c);

// A file that does not begin as an SQLite database is refused before SQLite
// opens it (Unreadable); an empty or missing file passes.
Problem CheckSqliteHeader(const QFileInfo& info, const QString& path);

struct ServerAddress;
// The connection options of a server besides its address.
QString ServerConnectOptions(const ServerAddress& server);

}  // namespace archive
