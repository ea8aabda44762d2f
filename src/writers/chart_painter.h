#pragma once
#include "analysis/series.h"
#include "analysis/units.h"
#include "analysis/wall_time.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QVector>

namespace writers {

// What the report's chart shows: the series of the shown points over the
// window, the limits of each as dashed lines in its colour.
struct ChartInput {
    QVector<analysis::Series> series;
    analysis::TimeWindow window;
    qint64 interval = 0;  // the recording interval: longer steps than twice it are gaps
    analysis::TemperatureScale scale = analysis::TemperatureScale::Celsius;
    QVector<int> colours;  // per series the index SeriesColor takes; empty: its position
};

// The font of the report and its chart: DejaVu Sans for Latin text and signs
// such as ℃ and ℉ (WenQuanYi Micro Hei draws them empty), WenQuanYi Micro Hei
// for Chinese.
QFont ReportFont(qreal points, bool bold = false);

// A colour per series, far apart for neighbours.
QColor SeriesColor(int index);

// The height the chart needs for a width, both in millimetres: the plot and
// a legend with as many rows as the series need.
qreal ChartHeightMm(int seriesCount, qreal widthMm, qreal plotHeightMm);

// Paints the chart into the area from the min/max reduction of each series
// (one column per quarter millimetre), so gaps stay gaps and no spike is
// lost. perMm: device pixels per millimetre.
void PaintChart(QPainter& painter, const QRectF& area, const ChartInput& input, qreal perMm);

}  // namespace writers
