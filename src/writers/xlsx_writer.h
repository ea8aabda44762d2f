#pragma once
#include "analysis/recording.h"
#include "analysis/units.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace writers {

// The records of one or more loggers as an .xlsx workbook, one sheet per
// logger: the header "时间" and the point labels, frozen; then one row per
// record with the time as a date-time cell and the values as numbers shown
// with one decimal, an empty cell where a record lacks a point. A sheet
// holds 1,048,575 records; a logger with more goes on in sheets named
// "<name> (2)" and so on. The file is replaced only once it is complete.
// False with the reason in *error.
bool WriteXlsxFile(const QString& path, const QVector<analysis::Recording>& loggers,
                   analysis::TemperatureScale scale, QString* error);

// The sheet names the loggers get: the logger's title (report_input.h)
// without the characters a sheet name may not hold, at most 31 characters,
// each name used once.
QStringList SheetNames(const QVector<analysis::Recording>& loggers);

}  // namespace writers
