/*
 * Shows several lines of records over one time window and turns mouse, wheel and key input into
 * changes of that window. Every zoom and pan ends in setWindow(), which clamps to the bounds,
 * redraws and announces the result; redraw() reduces the visible lines in parallel, fits the value
 * axes and hands everything to the ChartLinesItem that paints it. The QLineSeries added here get
 * no points: they carry the legend entries. lines_, axisOf_ and drawn_ share one index, so
 * setLines() fills all three before the first redraw. settingAxes_ and redrawn_ keep the chart's
 * own changes from coming back as user input.
 */
#include "analysis_chart.h"

#include "analysis/time_ticks.h"

#include "chart_lines_item.h"

#include "analysis_page/chart_window.h"
#include "writers/chart_painter.h"

#include <QCoreApplication>
#include <QChart>
#include <QCategoryAxis>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

using analysis::TimeWindow;

namespace {

constexpr double kWheelStep = 0.8;  // a notch of the wheel shows four fifths of the window
constexpr double kPanStep = 0.1;    // an arrow key moves by a tenth of the window

// About one tick per this many pixels of the plot's width.
constexpr int kPixelsPerTick = 70;

// A point without a caption is named by its number alone: number 3 gives "3", with the caption
// "Hall" it gives "3 Hall".
QString LegendText(const analysis::PointInfo& point)
{
    const QString caption = point.caption.trimmed();
    return caption.isEmpty() ? QString::number(point.number) : QString::number(point.number) + u' ' + caption;
}

// The zone's offset from UTC at a wall-clock time: the axis counts times as
// the PC's local time does.
qint64 ZoneOffsetMs(qint64 wall)
{
    // The wall-clock count less the real instant it names: in a zone eight hours ahead of UTC this
    // is 28,800,000 ms.
    return wall - analysis::WallDateTime(wall).toMSecsSinceEpoch();
}

}  // namespace

// The base class takes the new QChart first, so chart() is already valid when records_ is
// initialised. addAxis() passes the axes to the chart, which deletes them.
AnalysisChart::AnalysisChart(QWidget* parent)
    : QChartView(new QChart, parent),
      records_(new ChartLinesItem(chart())),
      timeAxis_(new QCategoryAxis),
      valueAxes_{new QValueAxis, new QValueAxis}
{
    QChart* c = chart();
    records_->setZValue(50);  // above the grid and the limit lines, below the legend
    connect(c, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        records_->setPlotArea(area);
        if (!settingAxes_)
            placeTicks();
        // One column a pixel of a new width. Not for the width the axes'
        // new labels give after a redraw: the new columns would give other
        // labels again, and so on.
        if (!drawn_.isEmpty() && !redrawn_ && int(area.width()) != columns_)
            QMetaObject::invokeMethod(this, [this] { redraw(); }, Qt::QueuedConnection);
    });
    c->setAnimationOptions(QChart::NoAnimation);
    c->legend()->setAlignment(Qt::AlignRight);
    c->legend()->setShowToolTips(true);
    c->setMargins(QMargins(4, 4, 4, 4));
    // Each label stands at its tick's own time; the default would centre it between two ticks.
    timeAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c->addAxis(timeAxis_, Qt::AlignBottom);
    for (QValueAxis* axis : valueAxes_)
        axis->setLabelFormat(QStringLiteral("%.1f"));
    c->addAxis(valueAxes_[0], Qt::AlignLeft);
    c->addAxis(valueAxes_[1], Qt::AlignRight);
    valueAxes_[1]->setVisible(false);
    connect(timeAxis_, &QValueAxis::rangeChanged, this, &AnalysisChart::axisRangeChanged);
    setRubberBand(QChartView::HorizontalRubberBand);
    // Without tracking, move events come only while a button is down, and the readout and marker
    // tips need them at all times.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QCoreApplication::translate("ui", "左键拖动：放大所选时段；滚轮：缩放；中键或 Ctrl+左键拖动、方向键：平移；右键：缩小"));
}

AnalysisChart::~AnalysisChart() = default;

void AnalysisChart::clear()
{
    // Removing series can touch the axes they were attached to. drawn_ is still filled here, so
    // only the flag stops axisRangeChanged() from taking that for a zoom.
    settingAxes_ = true;
    chart()->removeAllSeries();
    settingAxes_ = false;
    drawn_.clear();
}

QLineSeries* AnalysisChart::addLine(const QPen& pen, int axis, bool inLegend)
{
    auto* line = new QLineSeries;
    line->setPen(pen);
    // The series has to be in the chart before attachAxis(), which works only when both series and
    // axis belong to the same chart.
    chart()->addSeries(line);
    line->attachAxis(timeAxis_);
    line->attachAxis(valueAxes_[axis]);
    if (!inLegend)
        for (QLegendMarker* marker : chart()->legend()->markers(line))
            marker->setVisible(false);
    return line;
}

void AnalysisChart::setLines(const QVector<Line>& lines, const TimeWindow& bounds, qint64 interval,
                             analysis::TemperatureScale scale, bool keepWindow)
{
    // Read before clear() empties drawn_. The state is carried by index: the k-th new line takes
    // over from the k-th old one, and lines beyond the old count start visible.
    QVector<bool> hidden;
    if (keepWindow)
        for (const Drawn& d : drawn_)
            hidden.append(d.hidden);
    clear();
    markers_.clear();
    // Compared before bounds_ is overwritten; the last line of this method needs the answer.
    const bool sameBounds = bounds_ == bounds;
    lines_ = lines;
    bounds_ = bounds;
    interval_ = interval;
    scale_ = scale;
    // One offset, taken at the start of the range, serves the whole axis, so axis time and
    // wall-clock time differ by a constant that axisRangeChanged() can add back.
    offsetMs_ = ZoneOffsetMs(bounds.from);

    // Lines with the first line's unit go left, all others right: units A, B, A, C give 0, 1, 0,
    // 1, so the right axis may carry more than one unit.
    axisOf_.clear();
    for (const Line& line : lines_)
        axisOf_.append(line.series.point.unit == lines_.first().series.point.unit ? 0 : 1);
    valueAxes_[1]->setVisible(axisOf_.contains(1));
    for (int k = 0; k < lines_.size(); ++k) {
        const QColor colour = writers::SeriesColor(lines_[k].colour);
        Drawn d;
        d.entry = addLine(QPen(colour, 1), axisOf_[k], true);
        d.entry->setName(LegendText(lines_[k].series.point));
        d.hidden = k < hidden.size() && hidden[k];
        drawn_.append(d);
        // The captured k stays valid because the next setLines() removes these series, and their
        // legend markers with them, before it assigns new indices.
        for (QLegendMarker* marker : chart()->legend()->markers(d.entry))
            connect(marker, &QLegendMarker::clicked, this, [this, k] { setHidden(k, !isHidden(k)); });
    }
    for (int k = 0; k < drawn_.size(); ++k)
        showLegendEntry(k);
    // Comes last, since the redraw it starts reads the lines, axes and hidden states set above.
    // The old window survives only when the bounds are unchanged.
    setWindow(keepWindow && sameBounds ? window_ : bounds);
}

void AnalysisChart::setMarkers(const QVector<Marker>& markers)
{
    markers_ = markers;
    passMarkers();
}

void AnalysisChart::passMarkers()
{
    QVector<ChartLinesItem::Marker> markers;
    // isHidden() answers false for an index out of range, so the range is checked here before
    // lines_ is indexed.
    for (const Marker& marker : std::as_const(markers_))
        if (marker.line >= 0 && marker.line < lines_.size() && !isHidden(marker.line))
            markers.append({marker.at, writers::SeriesColor(lines_[marker.line].colour), marker.label});
    records_->setMarkers(std::move(markers));
}

QStringList AnalysisChart::markerTextsAt(qreal plotX) const
{
    QStringList texts;
    const double width = std::max(1.0, chart()->plotArea().width());
    for (const Marker& marker : markers_) {
        if (isHidden(marker.line) || marker.line >= lines_.size() || !window_.contains(marker.at))
            continue;
        // With a window of 10,000 ms on a plot 500 pixels wide, a marker 2,000 ms after the start
        // lies at x = 100 and answers for columns 97 to 103.
        const double x = double(marker.at - window_.from) / double(std::max<qint64>(1, window_.span())) * width;
        if (std::abs(x - plotX) <= 3)
            texts << marker.text;
    }
    return texts;
}

void AnalysisChart::setScale(analysis::TemperatureScale scale)
{
    scale_ = scale;
    redraw();
}

void AnalysisChart::setWindow(const TimeWindow& window)
{
    // window_ holds the clamped window, and so does the signal, which may differ from what was
    // asked for. The signal goes out even when nothing changed.
    window_ = analysis_page::Clamp(window, bounds_, analysis_page::MinimumSpan(interval_));
    redraw();
    emit windowChanged(window_);
}

void AnalysisChart::reset() { setWindow(bounds_); }

void AnalysisChart::zoomAround(qint64 centre, double factor)
{
    setWindow(analysis_page::ZoomAround(window_, centre, factor, bounds_, analysis_page::MinimumSpan(interval_)));
}

void AnalysisChart::pan(double share) { setWindow(analysis_page::Pan(window_, qint64(window_.span() * share), bounds_)); }

bool AnalysisChart::isHidden(int line) const { return line >= 0 && line < drawn_.size() && drawn_[line].hidden; }

void AnalysisChart::setHidden(int line, bool hidden)
{
    if (line < 0 || line >= drawn_.size())
        return;
    // Hiding also takes the line out of the value range and drops its markers, hence a full redraw
    // and not just a change of the legend.
    drawn_[line].hidden = hidden;
    redraw();
    showLegendEntry(line);
}

void AnalysisChart::showLegendEntry(int line)
{
    // A hidden line keeps its legend entry, greyed, so a click brings it back.
    const bool hidden = drawn_[line].hidden;
    for (QLegendMarker* marker : chart()->legend()->markers(drawn_[line].entry)) {
        marker->setVisible(true);
        QColor colour = writers::SeriesColor(lines_[line].colour);
        QColor label = palette().color(QPalette::WindowText);
        if (hidden) {
            colour.setAlphaF(0.25);
            label.setAlphaF(0.4);
        }
        marker->setBrush(colour);
        marker->setPen(QPen(colour));
        marker->setLabelBrush(label);
    }
}

qsizetype AnalysisChart::pointsDrawn() const { return pointsDrawn_; }

void AnalysisChart::redraw()
{
    // At least one column, because the plot has no width before its first layout. columns_ lets
    // the plotAreaChanged handler tell a new width from the one already drawn.
    const int columns = std::max(1, int(chart()->plotArea().width()));
    columns_ = columns;
    // The layout the new axes ask for comes before this is undone.
    redrawn_ = true;
    QMetaObject::invokeMethod(this, [this] { redrawn_ = false; }, Qt::QueuedConnection);
    // An empty extent runs from +infinity down to -infinity, so the first value extended into it
    // becomes both its low and its high.
    constexpr double kNothing = std::numeric_limits<double>::infinity();
    ChartLinesItem::Range extents[2] = {{kNothing, -kNothing}, {kNothing, -kNothing}};
    const auto extend = [&](int axis, double v) {
        extents[axis].low = std::min(extents[axis].low, v);
        extents[axis].high = std::max(extents[axis].high, v);
    };

    // The reductions side by side on the computer's cores; each reads its
    // own series only.
    QVector<int> shownLines;
    for (int k = 0; k < drawn_.size(); ++k)
        if (!drawn_[k].hidden && lines_[k].reducer)
            shownLines.append(k);
    // The workers read members by reference. That holds because blockingMapped() returns only when
    // all of them are done, with the results in the order of shownLines.
    const TimeWindow window = window_;
    const analysis::TemperatureScale scale = scale_;
    QVector<ChartLinesItem::Line> drawnLines = QtConcurrent::blockingMapped(shownLines, [&](int k) {
        const analysis::PointInfo& point = lines_[k].series.point;
        QVector<double> limits;
        for (const std::optional<double>& limit : {point.limits.lower, point.limits.upper})
            if (limit)
                limits.append(analysis::DisplayValue(point.unit, *limit, scale));
        return ChartLinesItem::Line{lines_[k].reducer->reduce(window, columns, scale),
                                    writers::SeriesColor(lines_[k].colour), axisOf_[k], limits};
    });
    pointsDrawn_ = 0;
    for (const ChartLinesItem::Line& shown : drawnLines) {
        // Points outside the window do not stretch the value axis, while limits count in any case,
        // so that the dashed lines stay in view.
        for (const QPointF& p : shown.reduction.points)
            if (window_.contains(qint64(p.x())))
                extend(shown.axis, p.y());
        for (double limit : shown.limits)
            extend(shown.axis, limit);
        pointsDrawn_ += shown.reduction.points.size();
    }

    QStringList units[2];
    // Hidden lines count here too, so an axis title does not change when a line is hidden.
    for (int k = 0; k < drawn_.size(); ++k) {
        const QString unit = analysis::DisplayUnit(lines_[k].series.point.unit, scale_).trimmed();
        if (!units[axisOf_[k]].contains(unit))
            units[axisOf_[k]].append(unit);
    }

    settingAxes_ = true;
    QVector<ChartLinesItem::Range> ranges;
    for (int axis = 0; axis < 2; ++axis) {
        ChartLinesItem::Range& e = extents[axis];
        // True for an axis nothing was extended into, since +infinity is not below -infinity; it
        // gets 0 to 1.
        if (!(e.low <= e.high))
            e = {0, 1};
        // Five percent on each side, but at least 0.5: values from 20 to 24 give 19.5 to 24.5,
        // values from 0 to 40 give -2 to 42. A flat line thus still gets a range with some height.
        const double margin = std::max((e.high - e.low) * 0.05, 0.5);
        valueAxes_[axis]->setRange(e.low - margin, e.high + margin);
        valueAxes_[axis]->applyNiceNumbers();
        valueAxes_[axis]->setTitleText(units[axis].join(QStringLiteral(" / ")));
        // Read back from the axis because applyNiceNumbers() has changed the range; the painted
        // lines must use the same one as the axis labels.
        ranges.append({valueAxes_[axis]->min(), valueAxes_[axis]->max()});
    }
    records_->setPlotArea(chart()->plotArea());
    passMarkers();
    records_->setLines(std::move(drawnLines), window_, ranges);
    // At least 1 ms wide, so an empty window does not give the axis a range without width.
    timeAxis_->setRange(double(window_.from - offsetMs_), double(std::max(window_.to, window_.from + 1) - offsetMs_));
    placeTicks();
    settingAxes_ = false;
}

void AnalysisChart::placeTicks()
{
    // Restored at the end rather than cleared: redraw() calls this with the flag already set and
    // still relies on it afterwards.
    const bool setting = settingAxes_;
    settingAxes_ = true;
    // The old categories go first, as append() accepts only an end value beyond the last
    // category's.
    for (const QString& label : timeAxis_->categoriesLabels())
        timeAxis_->remove(label);
    timeAxis_->setStartValue(double(window_.from - offsetMs_));
    // A plot 700 pixels wide asks for 10 ticks; below 210 pixels it asks for the minimum of 2.
    const int wanted = std::max(2, int(chart()->plotArea().width()) / kPixelsPerTick);
    for (const analysis::TimeTick& tick : analysis::TimeTicks(window_, wanted)) {
        QString label = tick.label;
        timeAxis_->append(label.replace(u'\n', u' '), double(tick.time - offsetMs_));
    }
    settingAxes_ = setting;
}

void AnalysisChart::axisRangeChanged()
{
    // The rubber band and the right button zoom through the axes.
    if (settingAxes_ || drawn_.isEmpty())
        return;
    // The axis holds doubles, so both ends are rounded to whole milliseconds before the offset is
    // added back. The redraw then sets the axis again under settingAxes_, so this does not call
    // itself.
    setWindow({qint64(std::llround(timeAxis_->min())) + offsetMs_, qint64(std::llround(timeAxis_->max())) + offsetMs_});
}

qint64 AnalysisChart::wallAt(const QPointF& position) const
{
    const QRectF plot = chart()->plotArea();
    const QPointF at = chart()->mapFromScene(mapToScene(position.toPoint()));
    const double share = plot.width() > 0 ? (at.x() - plot.left()) / plot.width() : 0;
    // The share is not limited to the plot: a position left of it gives a time before the window.
    return window_.from + qint64(std::llround(share * double(window_.span())));
}

void AnalysisChart::wheelEvent(QWheelEvent* event)
{
    // One notch is 120 units; a smaller delta divides to zero and the event is left to the parent.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0 || drawn_.isEmpty()) {
        event->ignore();
        return;
    }
    // Two notches forward give 0.8 * 0.8 = 0.64 of the window, one notch back gives 1.25 of it.
    zoomAround(wallAt(event->position()), std::pow(kWheelStep, notches));
    event->accept();
}

void AnalysisChart::mousePressEvent(QMouseEvent* event)
{
    const bool panButton = event->button() == Qt::MiddleButton
                           || (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ControlModifier));
    // The press is kept from QChartView, which would otherwise start its rubber band on a
    // Ctrl+left drag.
    if (panButton && !drawn_.isEmpty()) {
        panning_ = true;
        panFrom_ = event->position().toPoint();
        panStart_ = window_;
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void AnalysisChart::mouseMoveEvent(QMouseEvent* event)
{
    if (panning_) {
        const double width = std::max(1.0, chart()->plotArea().width());
        const double moved = (event->position().x() - panFrom_.x()) / width;
        // Counted from the window at the press, not from the last move, so rounding does not add
        // up. Dragging 50 pixels right on a plot of 500 shows times a tenth of the window earlier.
        setWindow(analysis_page::Pan(panStart_, -qint64(std::llround(moved * double(panStart_.span()))), bounds_));
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
    const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (drawn_.isEmpty() || !chart()->plotArea().contains(inChart)) {
        showMarkerTip(event, {});
        return;
    }
    showMarkerTip(event, markerTextsAt(inChart.x() - chart()->plotArea().left()));
    const qint64 time = wallAt(event->position());
    const QRectF plot = chart()->plotArea();
    // Within three pixels, or the nearest record when they lie farther apart.
    const qint64 reach = std::max<qint64>(3 * window_.span() / std::max(1.0, plot.width()), interval_);
    // Of each axis' lines the record nearest the cursor; of those the one
    // nearest on the screen.
    std::optional<analysis_page::Reading> best;
    QVector<analysis::Series> bestLines;
    double bestPixels = 0;
    for (int axis = 0; axis < 2; ++axis) {
        QVector<analysis::Series> shown;
        for (int k = 0; k < lines_.size(); ++k)
            if (!drawn_[k].hidden && axisOf_[k] == axis)
                shown.append(lines_[k].series);
        const double value = valueAt(axis, event->position());
        const auto reading = analysis_page::ReadingAt(shown, time, value, reach, scale_);
        if (!reading)
            continue;
        const analysis::PointInfo& point = shown[reading->series].point;
        // Values in different units compare only in pixels. On a plot 400 pixels high, 0.5 off on
        // an axis from 20 to 30 is 20 pixels, while 3 off on one from 0 to 100 is 12 and wins.
        const double perUnit = plot.height() / std::max(1e-9, valueAxes_[axis]->max() - valueAxes_[axis]->min());
        const double pixels =
            std::abs(analysis::DisplayValue(point.unit, reading->tenths / 10.0, scale_) - value) * perUnit;
        if (!best || pixels < bestPixels) {
            best = reading;
            // The reading's series index counts within this axis' shown lines, so that list has to
            // be kept with it.
            bestLines = shown;
            bestPixels = pixels;
        }
    }
    emit readout(analysis_page::ReadoutText(bestLines, time, best, scale_));
}

void AnalysisChart::showMarkerTip(QMouseEvent* event, const QStringList& texts)
{
    if (!texts.isEmpty()) {
        QToolTip::showText(event->globalPosition().toPoint(), texts.join(u'\n'), this);
        markerTipShown_ = true;
    } else if (markerTipShown_) {
        // Hides only a tip shown here; without the flag each move would also close the chart's own
        // help tip.
        QToolTip::hideText();
        markerTipShown_ = false;
    }
}

double AnalysisChart::valueAt(int axis, const QPointF& position) const
{
    const QRectF plot = chart()->plotArea();
    const QPointF at = chart()->mapFromScene(mapToScene(position.toPoint()));
    const QValueAxis* a = valueAxes_[axis];
    // Screen y grows downwards, so the top of the plot is the axis' maximum.
    return a->max() - (at.y() - plot.top()) / std::max(1.0, plot.height()) * (a->max() - a->min());
}

void AnalysisChart::mouseReleaseEvent(QMouseEvent* event)
{
    // QChartView never saw the press that began the pan, so it does not get the release either.
    if (panning_) {
        panning_ = false;
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void AnalysisChart::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: pan(-kPanStep); break;
    case Qt::Key_Right: pan(kPanStep); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomAround(window_.from + window_.span() / 2, kWheelStep); break;
    // The inverse of the plus step: 1 / 0.8 = 1.25, so plus then minus returns to the same span
    // unless a bound cuts in.
    case Qt::Key_Minus: zoomAround(window_.from + window_.span() / 2, 1 / kWheelStep); break;
    case Qt::Key_Home: reset(); break;
    default: QChartView::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace ui
