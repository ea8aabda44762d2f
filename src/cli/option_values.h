#pragma once
#include "refusal.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace cli {

// A whole number min..max in decimal digits; the refusal names the option.
Checked<int> ParseWhole(const QString& option, const QString& text, int min, int max);
// A number of seconds, 0 or more, with an optional fraction.
Checked<double> ParseSeconds(const QString& option, const QString& text);

// An output file: {station}, {date} (YYYY-MM-DD) and {time} (HHMM) in its
// name are replaced. With several stations it must hold {station}, so that
// no station overwrites another's file. Its folder must exist (exit 3).
// "-" is standard output: for one station, and not beside --json, which
// has standard output already.
Checked<QString> CheckOutputFile(const QString& option, const QString& pattern, const QVector<int>& stations,
                                 const QDateTime& now);
QString ExpandFileName(const QString& pattern, int station, const QDateTime& time);

}  // namespace cli
