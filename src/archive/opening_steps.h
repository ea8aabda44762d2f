#pragma once
// The steps of opening that the embedded file and a server share.
#include "dialect.h"
#include "problem.h"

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

}  // namespace archive
