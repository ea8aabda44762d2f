#pragma once
#include "analysis/reduction.h"
#include "analysis/wall_time.h"

#include <QColor>
#include <QGraphicsItem>
#include <QVector>

namespace ui {

// The records' lines of the analysis chart, painted from their reductions
// into the plot area: each segment a polyline, a lone record a dot, nothing
// across a gap. Qt Charts' line series would outline every line for its
// hit-testing on each change, which for 64 lines of a few points per pixel
// takes several times the time of a zoom step; this item only paints.
class ChartLinesItem : public QGraphicsItem {
public:
    struct Line {
        analysis::Reduction reduction;  // x wall-clock milliseconds, y as shown
        QColor colour;
    };

    explicit ChartLinesItem(QGraphicsItem* parent = nullptr);

    // The lines, and what the plot area shows: the times of the window
    // across its width, low to high values up its height.
    void setLines(QVector<Line> lines, const analysis::TimeWindow& window, double low, double high);
    void setPlotArea(const QRectF& area);

    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QVector<Line> lines_;
    analysis::TimeWindow window_;
    double low_ = 0;
    double high_ = 1;
    QRectF area_;
};

}  // namespace ui
