#pragma once
#include "console.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace cli {

// "-" as a file option's value: standard output, by convention.
inline bool IsStandardOutput(const QString& file) { return file == u"-"; }
inline const QString kStandardOutputName = QStringLiteral("standard output");

// Puts bytes on standard output; empty when they all went, else why not.
using StdoutSink = std::function<QString(const QByteArray& bytes)>;
// The sink of a console: its out stream's device, written after what the
// stream holds.
StdoutSink SinkOf(Console& console);

// Writes an output file through `write` (its path in, the error out, empty
// when written). For "-" the writer writes into a file of a temporary
// folder, whose bytes then go to standard output whole: a writer that fails
// midway puts nothing there. Returns the error, naming the file or standard
// output; empty when written.
QString WriteOutputFile(const QString& file, const StdoutSink& sink, const std::function<QString(const QString& path)>& write);

}  // namespace cli
