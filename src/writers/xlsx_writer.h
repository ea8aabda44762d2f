#pragma once
#include "analysis/recording.h"
#include "analysis/statistics.h"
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
// "<name> (2)" and so on. After the loggers' sheets come two sheets of
// figures: "统计与限值", a row per logger and point with its statistics and
// the limits they were judged by, and "超限与间断", a row per excursion, per
// stretch missing at the start or end of the range and per gap, with the
// coverage of each logger's range. `analyses` (one per logger, in order) are
// the figures the page shows; when empty each logger's records are analysed
// from the first to the last record. The file is replaced only once it is
// complete. False with the reason in *error.
bool WriteXlsxFile(const QString& path, const QVector<analysis::Recording>& loggers,
                   analysis::TemperatureScale scale, QString* error,
                   const QVector<analysis::Analysis>& analyses = {});

// The names of the two sheets of figures.
QString StatisticsSheetName();
QString ExcursionsSheetName();

// The sheet names the loggers get: the logger's title (report_input.h)
// without the characters a sheet name may not hold, at most 31 characters,
// each name used once.
QStringList SheetNames(const QVector<analysis::Recording>& loggers);

}  // namespace writers
