#pragma once
#include "analysis/reduction.h"
#include "analysis/series.h"
#include "analysis/units.h"
#include "analysis/wall_time.h"

#include <QChartView>
#include <QStringList>
#include <QVector>

class QCategoryAxis;
class QLegendMarker;
class QLineSeries;
class QValueAxis;

namespace ui {

class ChartLinesItem;

// The chart of the analysis page: a line per shown point drawn from its
// min/max reduction at one column per pixel of the plot, broken at every gap
// of the records, with its upper and lower limit as dashed lines in its
// colour; the first line's unit on the left axis, any other on the right.
// Left drag zooms into the times dragged over, the wheel zooms
// around the cursor, a middle or Ctrl+left drag and the arrow keys pan, the
// right button zooms out; reset() shows the whole range again. A legend
// entry hides or shows its point's lines. A marker (a change of sensor) is a
// dotted vertical line in its line's colour with its label at the top, its
// text in a tooltip when the cursor is on it; hidden with its line.
class AnalysisChart : public QChartView {
    Q_OBJECT
public:
    explicit AnalysisChart(QWidget* parent = nullptr);
    ~AnalysisChart() override;

    struct Line {
        analysis::Series series;
        const analysis::Reducer* reducer = nullptr;  // of the series; lives while the chart shows it
        int colour = 0;                              // the index of writers::SeriesColor
    };
    // Shows the lines over the bounds (the records' first to last time), all
    // of the bounds when keepWindow is false or the window no longer fits.
    void setLines(const QVector<Line>& lines, const analysis::TimeWindow& bounds, qint64 interval,
                  analysis::TemperatureScale scale, bool keepWindow = false);
    void setScale(analysis::TemperatureScale scale);

    struct Marker {
        int line = 0;    // the index in the lines shown of the line it belongs to
        qint64 at = 0;   // wall-clock ms
        QString label;   // at its top
        QString text;    // its tooltip
    };
    // Replaces the markers; setLines() removes them.
    void setMarkers(const QVector<Marker>& markers);
    const QVector<Marker>& markers() const { return markers_; }
    // The texts of the markers drawn within three pixels of a column of the plot.
    QStringList markerTextsAt(qreal plotX) const;

    const analysis::TimeWindow& window() const { return window_; }
    void setWindow(const analysis::TimeWindow& window);
    void reset();
    // Zoom and pan steps as the wheel and the keys make them.
    void zoomAround(qint64 centre, double factor);
    void pan(double share);
    // The points of the reductions drawn now, all lines together.
    qsizetype pointsDrawn() const;
    bool isHidden(int line) const;
    void setHidden(int line, bool hidden);

signals:
    // The time and value under the cursor.
    void readout(const QString& text);
    void windowChanged(const analysis::TimeWindow& window);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Drawn {
        QLineSeries* entry = nullptr;  // the point's series: its name, colour and legend entry
        bool hidden = false;
    };
    void clear();
    void redraw();
    void passMarkers();  // the markers of the lines not hidden, to the item that paints them
    QLineSeries* addLine(const QPen& pen, int axis, bool inLegend);
    void showLegendEntry(int line);
    double valueAt(int axis, const QPointF& position) const;
    void showMarkerTip(QMouseEvent* event, const QStringList& texts);
    void axisRangeChanged();
    void placeTicks();
    qint64 wallAt(const QPointF& position) const;

    ChartLinesItem* records_;  // the lines of the records, painted from the reductions
    qsizetype pointsDrawn_ = 0;
    // Wall-clock milliseconds less offsetMs_, ticked at round times (time_ticks.h).
    QCategoryAxis* timeAxis_;
    // Left: the unit of the first line; right: the others (a humidity beside temperatures).
    QValueAxis* valueAxes_[2];
    QVector<int> axisOf_;  // per line
    QVector<Line> lines_;
    QVector<Drawn> drawn_;
    QVector<Marker> markers_;
    bool markerTipShown_ = false;
    analysis::TimeWindow bounds_;
    analysis::TimeWindow window_;
    qint64 interval_ = 0;
    qint64 offsetMs_ = 0;  // wall-clock time minus the axis' time (the PC zone's offset at the range)
    analysis::TemperatureScale scale_ = analysis::TemperatureScale::Celsius;
    bool settingAxes_ = false;
    int columns_ = 0;       // the plot's width in pixels at the last redraw
    bool redrawn_ = false;  // until the events that redraw posted are handled
    bool panning_ = false;
    QPoint panFrom_;
    analysis::TimeWindow panStart_;
};

}  // namespace ui
