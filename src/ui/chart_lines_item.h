#pragma once
#include "analysis/reduction.h"
#include "analysis/wall_time.h"

#include <QColor>
#include <QGraphicsItem>
#include <QString>
#include <QVector>

namespace ui {

// The records' lines of the analysis chart, painted from their reductions
// into the plot area: each segment a line, a lone record a dot, nothing
// across a gap; the limits as dashed lines under them; markers as dotted
// vertical lines over them, each with its label at the top. Qt Charts' line series would outline every line for its
// hit-testing on each change, which for 64 lines of a few points per pixel
// takes several times the time of a zoom step, and a dashed series is
// outlined at every paint; this item only paints.
class ChartLinesItem : public QGraphicsItem {
public:
    struct Line {
        analysis::Reduction reduction;  // x wall-clock milliseconds, y as shown
        QColor colour;
        int axis = 0;           // the value axis it is drawn against
        QVector<double> limits; // as shown: dashed lines across the plot
    };
    // A moment marked across the plot: a change of sensor.
    struct Marker {
        qint64 at = 0;  // wall-clock milliseconds
        QColor colour;
        QString label;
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
    // The markers; those outside the window are not drawn.
    void setMarkers(QVector<Marker> markers);

    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void paintMarkers(QPainter* painter, QImage& image) const;

    QVector<Line> lines_;
    QVector<Marker> markers_;
    analysis::TimeWindow window_;
    QVector<Range> axes_;
    QRectF area_;
};

}  // namespace ui
