#pragma once
#include "analysis/recording.h"
#include "analysis/statistics.h"
#include "analysis/units.h"

#include <QString>
#include <QVector>

#include <xlsxwriter.h>

namespace writers {

// The cell formats the workbook's sheets share.
struct XlsxFormats {
    lxw_format* header = nullptr;
    lxw_format* time = nullptr;      // a date-time cell
    lxw_format* value = nullptr;     // one decimal
    lxw_format* figure = nullptr;    // two decimals
    lxw_format* duration = nullptr;  // [h]:mm:ss
    lxw_format* share = nullptr;     // 0.0 %
};

// The sheet of statistics and the limits used, and the sheet of excursions
// and gaps, of every logger; an empty text or why a cell was refused.
QString WriteStatisticsSheet(lxw_workbook* book, const QString& name, const QVector<analysis::Recording>& loggers,
                             const QVector<analysis::Analysis>& analyses, const XlsxFormats& formats,
                             analysis::TemperatureScale scale);
QString WriteExcursionsSheet(lxw_workbook* book, const QString& name, const QVector<analysis::Recording>& loggers,
                             const QVector<analysis::Analysis>& analyses, const XlsxFormats& formats,
                             analysis::TemperatureScale scale);

// A wall-clock time as the spreadsheet's serial date.
double SerialOfWallTime(qint64 ms);

}  // namespace writers
