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
        int axis = 0;  // the value axis it is drawn against
    };
    // What a value axis shows, low to high up the plot area.
    struct Range {
        double low = 0;
        double high = 1;
    };

    explicit ChartLinesItem(QGraphicsItem* parent = nullptr);

    // The lines, and what the plot area shows: the times of the window
    // across its width, each axis' range up its height.
    void setLines(QVector<Line> lines, const analysis::TimeWindow& window, const QVector<Range>& axes);
    void setPlotArea(const QRectF& area);

    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QVector<Line> lines_;
    analysis::TimeWindow window_;
    QVector<Range> axes_;
    QRectF area_;
};

}  // namespace ui
