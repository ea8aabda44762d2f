/*
 * Paints a line chart with limits, grid and legend through a QPainter, with sizes given in
 * millimetres and scaled by perMm. PaintChart first takes the legend's rows off the area to find
 * the plot, then reduces each series to the plot's columns and derives the value axis from the
 * reduced points and the limits. Grid and labels are drawn first, then limits, then series, so
 * that readings lie on top. ChartHeightMm and PaintChart share LegendRows and must get the same
 * series count and width, or the legend will not fit the height asked for.
 */
#include "chart_painter.h"

#include "analysis/time_ticks.h"

#include "analysis/format.h"
#include "analysis/reduction.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace writers {

namespace {

// All in millimetres, but for kColumnsPerMm, which sets how finely the series are reduced.
constexpr qreal kLegendItemMm = 30;
constexpr qreal kLegendRowMm = 4.2;
constexpr qreal kValueLabelsMm = 14;
constexpr qreal kTimeLabelsMm = 9;
constexpr qreal kTopMm = 5;
constexpr qreal kRightMm = 3;
constexpr qreal kColumnsPerMm = 4;

int LegendColumns(qreal widthMm) { return std::max(1, int(widthMm / kLegendItemMm)); }

// Rounds up: a width of 170 mm holds 5 columns, so 12 series need (12 + 4) / 5 = 3 rows.
int LegendRows(int seriesCount, qreal widthMm)
{
    const int columns = LegendColumns(widthMm);
    return (seriesCount + columns - 1) / columns;
}

// A step of 1, 2 or 5 times a power of ten giving about `wanted` steps.
double NiceStep(double span, int wanted)
{
    // The span must be above zero for the logarithm. A span of 10.8 in 6 steps gives a rough 1.8
    // and a power of 1, so the step is 2.
    const double rough = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough)
            return m * power;
    return 10 * power;
}


// The pixel size replaces the 10 points, so the text grows with perMm: 2.4 mm at 10 pixels per
// millimetre are 24 pixels. At least 1, since Qt refuses a pixel size of zero.
QFont ChartFont(qreal perMm, qreal heightMm)
{
    QFont font = ReportFont(10);
    font.setPixelSize(std::max(1, int(std::lround(heightMm * perMm))));
    return font;
}

}  // namespace

QFont ReportFont(qreal points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSizeF(points);
    font.setBold(bold);
    // Any letter spacing turns the font's ligatures off: "confirmed" stays
    // six letters in the PDF's text, so a search for it finds it.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

QColor SeriesColor(int index)
{
    // Twelve clearly different hues first, then the same hues darker and lighter.
    static const int hues[] = {210, 10, 120, 280, 35, 180, 330, 60, 240, 150, 0, 300};
    // Index 14 takes the third hue, 120, in its darker round; from index 36 on the colours repeat.
    // The index must not be negative.
    const int hue = hues[index % 12];
    const int round = index / 12 % 3;
    return QColor::fromHsv(hue, round == 2 ? 140 : 230, round == 1 ? 140 : 200);
}

// plotHeightMm includes the strip above the plot and the time labels, 14 mm together: with 100 mm,
// PaintChart leaves 86 mm for the plot itself.
qreal ChartHeightMm(int seriesCount, qreal widthMm, qreal plotHeightMm)
{
    return plotHeightMm + kLegendRowMm * LegendRows(seriesCount, widthMm) + 2;
}

void PaintChart(QPainter& painter, const QRectF& area, const ChartInput& input, qreal perMm)
{
    using namespace analysis;
    painter.save();
    const qreal widthMm = area.width() / perMm;
    const int rows = LegendRows(int(input.series.size()), widthMm);
    const QRectF plot(area.left() + kValueLabelsMm * perMm, area.top() + kTopMm * perMm,
                      area.width() - (kValueLabelsMm + kRightMm) * perMm,
                      area.height() - (kTopMm + kTimeLabelsMm + kLegendRowMm * rows + 2) * perMm);

    TimeWindow window = input.window;
    // An empty window is widened by a minute on each side, or x() below would divide by zero.
    if (window.span() <= 0)
        window = {window.from - kMinuteMs, window.to + kMinuteMs};

    // Reduce each series to the plot's columns; the value range covers the
    // points and the limits.
    const int columns = std::max(1, int(plot.width() / perMm * kColumnsPerMm));
    QVector<Reduction> reduced;
    // Starting from the infinities lets the first value set both ends, and low stays infinite when
    // there is neither a point nor a limit.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Series& series : input.series) {
        reduced.append(Reducer(series, input.interval).reduce(window, columns, input.scale));
        for (const QPointF& p : reduced.last().points) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
        for (const std::optional<double>& limit : {series.point.limits.lower, series.point.limits.upper})
            if (limit && std::isfinite(*limit)) {
                const double shown = DisplayValue(series.point.unit, *limit, input.scale);
                low = std::min(low, shown);
                high = std::max(high, shown);
            }
    }
    // Nothing to show still gets an axis, from 0 to 1.
    if (!std::isfinite(low)) {
        low = 0;
        high = 1;
    }
    // A nearly flat series is given room, so noise does not fill the plot and NiceStep never gets
    // a span of zero.
    if (high - low < 0.2) {
        low -= 1;
        high += 1;
    }
    // A little room, so a limit at the range's end is not drawn on the frame.
    const double margin = (high - low) * 0.04;
    low -= margin;
    high += margin;
    // Both ends move out to whole steps, so grid lines fall on the frame: values from 20 to 30
    // become 19.6 to 30.4 with the margin, the step is 2 and the axis runs from 18 to 32.
    const double step = NiceStep(high - low, 6);
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;

    const auto x = [&](double t) { return plot.left() + (t - window.from) / double(window.span()) * plot.width(); };
    // Measured up from the bottom, since the painter's y grows downwards.
    const auto y = [&](double v) { return plot.bottom() - (v - low) / (high - low) * plot.height(); };

    // Frame, grid and labels.
    const QFont font = ChartFont(perMm, 2.4);
    painter.setFont(font);
    // Measured for the painter's device, so that widths used for eliding match the text as drawn
    // there.
    const QFontMetricsF metrics(font, painter.device());
    const QPen grid(QColor(225, 225, 225), 0.15 * perMm);
    const QPen ink(QColor(60, 60, 60), 0.25 * perMm);
    painter.setPen(grid);
    // The range is at least 0.216 wide here, so the step is no smaller than 0.05 and two decimals
    // are enough.
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    // The half step of slack keeps the top line when repeated adding has carried v slightly past
    // high.
    for (double v = low; v <= high + step / 2; v += step) {
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
        painter.setPen(ink);
        // Two text heights tall and centred on the grid line, so the number sits level with it.
        const QRectF label(area.left(), y(v) - metrics.height(), plot.left() - area.left() - 1.2 * perMm,
                           2 * metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, FormatFixed(v, decimals));
    }
    // Passes a count of one per 24 mm of plot, and never less than two.
    for (const analysis::TimeTick& tick : analysis::TimeTicks(window, std::max(2, int(plot.width() / perMm / 24)))) {
        const qreal at = x(double(tick.time));
        painter.setPen(grid);
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(ink);
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + 0.8 * perMm));
        const QRectF label(at - 15 * perMm, plot.bottom() + 1 * perMm, 30 * perMm, kTimeLabelsMm * perMm);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
    QStringList units;
    for (const Series& series : input.series)
        if (!units.contains(DisplayUnit(series.point.unit, input.scale).trimmed()))
            units.append(DisplayUnit(series.point.unit, input.scale).trimmed());
    // One unit stands over the axis only when all series share it; with mixed units none is drawn.
    if (units.size() == 1)
        painter.drawText(QRectF(area.left(), area.top(), plot.left() - area.left(), kTopMm * perMm),
                         Qt::AlignRight | Qt::AlignVCenter, units.first());
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // Limits, then the series, clipped to the plot.
    painter.setClipRect(plot.adjusted(-0.3 * perMm, -0.3 * perMm, 0.3 * perMm, 0.3 * perMm));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A series beyond the end of the colours list takes its own position as index.
    const auto colour = [&](int k) { return SeriesColor(k < input.colours.size() ? input.colours[k] : k); };
    for (int k = 0; k < input.series.size(); ++k) {
        const Series& series = input.series[k];
        QPen pen(colour(k), 0.2 * perMm, Qt::DashLine);
        painter.setPen(pen);
        for (const std::optional<double>& limit : {series.point.limits.lower, series.point.limits.upper})
            if (limit && std::isfinite(*limit)) {
                const qreal at = y(DisplayValue(series.point.unit, *limit, input.scale));
                painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
            }
    }
    // reduced holds one entry per input series in the same order, so k picks the matching colour.
    for (int k = 0; k < reduced.size(); ++k) {
        const Reduction& r = reduced[k];
        painter.setPen(QPen(colour(k), 0.3 * perMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour(k));
        // Each segment is a polyline of its own, so no line is drawn across a gap.
        for (qsizetype s = 0; s < r.segmentCount(); ++s) {
            const qsizetype begin = r.segmentBegin(s);
            const qsizetype end = r.segmentEnd(s);
            // A polyline of one point would show nothing, so a lone reading becomes a dot.
            if (end - begin == 1) {
                const QPointF at(x(r.points[begin].x()), y(r.points[begin].y()));
                painter.drawEllipse(at, 0.35 * perMm, 0.35 * perMm);
                continue;
            }
            QPolygonF line;
            line.reserve(end - begin);
            for (qsizetype i = begin; i < end; ++i)
                line.append(QPointF(x(r.points[i].x()), y(r.points[i].y())));
            painter.drawPolyline(line);
        }
    }
    // The legend lies below the plot and would be clipped away.
    painter.setClipping(false);

    // The legend under the time labels.
    const int perRow = LegendColumns(widthMm);
    const qreal legendTop = plot.bottom() + (kTimeLabelsMm + 1) * perMm;
    const qreal itemWidth = area.width() / perRow;
    for (int k = 0; k < input.series.size(); ++k) {
        // Filled row by row: with 5 per row, item 7 stands in the second row, third column.
        const QPointF at(area.left() + (k % perRow) * itemWidth, legendTop + (k / perRow) * kLegendRowMm * perMm);
        const qreal middle = at.y() + kLegendRowMm * perMm / 2;
        painter.setPen(QPen(colour(k), 0.6 * perMm));
        painter.drawLine(QPointF(at.x(), middle), QPointF(at.x() + 5 * perMm, middle));
        painter.setPen(ink);
        const QRectF label(at.x() + 6.5 * perMm, at.y(), itemWidth - 7 * perMm, kLegendRowMm * perMm);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(PointLabel(input.series[k].point, input.scale), Qt::ElideRight,
                                            label.width()));
    }
    // Gives the caller back its pen, brush, font and render hints as they were before the chart.
    painter.restore();
}

}  // namespace writers
