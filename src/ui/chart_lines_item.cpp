#include "chart_lines_item.h"

#include <QFontMetrics>
#include <QPainter>
#include <QImage>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

ChartLinesItem::ChartLinesItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setFlag(QGraphicsItem::ItemClipsToShape);
}

void ChartLinesItem::setLines(QVector<Line> lines, const analysis::TimeWindow& window, const QVector<Range>& axes)
{
    lines_ = std::move(lines);
    window_ = window;
    axes_ = axes;
    update();
}

void ChartLinesItem::setMarkers(QVector<Marker> markers)
{
    markers_ = std::move(markers);
    update();
}

void ChartLinesItem::setPlotArea(const QRectF& area)
{
    if (area == area_)
        return;
    prepareGeometryChange();
    area_ = area;
}

void ChartLinesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QSize size = area_.size().toSize();
    if (size.isEmpty() || window_.span() < 0)
        return;
    // The lines are drawn into an image of the plot area, a pixel column at
    // a time: the records of a column are one vertical stroke from their
    // lowest to their highest value, which also reaches the last value of
    // the column before. That is the picture of the polyline through them,
    // each pixel set once, and a few milliseconds for 64 lines of a year.
    // Joins across more than one column (fewer records than pixels) and
    // lone records are painted.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double xScale = window_.span() > 0 ? area_.width() / double(window_.span()) : 0;
    const int width = size.width();
    const int height = size.height();
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    // The limits first, under every line: four pixels on, four off.
    for (const Line& line : lines_) {
        if (line.axis < 0 || line.axis >= axes_.size() || !(axes_[line.axis].high > axes_[line.axis].low))
            continue;
        const Range& axis = axes_[line.axis];
        for (double limit : line.limits) {
            const int y = int(std::floor(area_.height() - (limit - axis.low) * area_.height() / (axis.high - axis.low)));
            if (y < 0 || y >= height)
                continue;
            QRgb* row = pixels + y * stride;
            for (int x = 0; x < width; ++x)
                if (x % 8 < 4)
                    row[x] = line.colour.rgba();
        }
    }
    QVector<QLineF> joins;
    QVector<QPointF> dots;
    for (const Line& line : lines_) {
        if (line.axis < 0 || line.axis >= axes_.size() || !(axes_[line.axis].high > axes_[line.axis].low))
            continue;
        const double low = axes_[line.axis].low;
        const double yScale = area_.height() / (axes_[line.axis].high - low);
        const QRgb rgb = line.colour.rgba();
        const auto at = [&](const QPointF& p) {
            return QPointF((p.x() - double(window_.from)) * xScale, area_.height() - (p.y() - low) * yScale);
        };
        const auto stroke = [&](int x, double from, double to) {
            if (x < 0 || x >= width)
                return;
            const int top = std::max(0, int(std::floor(std::min(from, to))));
            const int bottom = std::min(height - 1, int(std::floor(std::max(from, to))));
            for (QRgb *p = pixels + top * stride + x, *stop = pixels + bottom * stride + x; p <= stop; p += stride)
                *p = rgb;
        };
        joins.clear();
        dots.clear();
        const analysis::Reduction& r = line.reduction;
        for (qsizetype s = 0; s < r.segmentCount(); ++s) {
            const qsizetype begin = r.segmentBegin(s);
            const qsizetype end = r.segmentEnd(s);
            if (end - begin == 1) {
                dots.append(at(r.points[begin]));  // a lone record between gaps
                continue;
            }
            qsizetype i = begin;
            QPointF previousLast;
            int previousColumn = 0;
            bool joined = false;
            while (i < end) {
                const QPointF first = at(r.points[i]);
                const int column = int(std::floor(first.x()));
                double top = first.y(), bottom = first.y();
                QPointF last = first;
                for (++i; i < end; ++i) {
                    const QPointF p = at(r.points[i]);
                    if (int(std::floor(p.x())) != column)
                        break;
                    top = std::min(top, p.y());
                    bottom = std::max(bottom, p.y());
                    last = p;
                }
                if (joined && column == previousColumn + 1) {
                    top = std::min(top, previousLast.y());
                    bottom = std::max(bottom, previousLast.y());
                } else if (joined) {
                    joins.append(QLineF(previousLast, first));
                }
                stroke(column, top, bottom);
                previousLast = last;
                previousColumn = column;
                joined = true;
            }
        }
        if (!joins.isEmpty() || !dots.isEmpty()) {
            QPainter onImage(&image);
            onImage.setPen(QPen(line.colour, 1));
            onImage.setBrush(line.colour);
            onImage.drawLines(joins);
            for (const QPointF& dot : std::as_const(dots))
                onImage.drawEllipse(dot, 2.0, 2.0);
        }
    }
    paintMarkers(painter, image);
}

void ChartLinesItem::paintMarkers(QPainter* painter, QImage& image) const
{
    // Each marker a column of the image, three pixels on, two off; its label
    // on a pale ground at the top, moved a row down where it would cover the
    // label before it.
    struct Shown {
        int x;
        const Marker* marker;
    };
    QVector<Shown> shown;
    const double xScale = window_.span() > 0 ? area_.width() / double(window_.span()) : 0;
    const int width = image.width();
    const int height = image.height();
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (const Marker& marker : markers_) {
        if (!window_.contains(marker.at))
            continue;
        const int x = std::min(width - 1, int(std::floor(double(marker.at - window_.from) * xScale)));
        if (x < 0)
            continue;
        const QRgb rgb = marker.colour.rgba();
        for (int y = 0; y < height; ++y)
            if (y % 5 < 3)
                pixels[y * stride + x] = rgb;
        shown.append({x, &marker});
    }
    painter->drawImage(area_.topLeft(), image);
    if (shown.isEmpty())
        return;
    const QFontMetrics metrics(painter->font());
    const int rowHeight = metrics.height() + 2;
    QVector<int> rowEnds;  // the right edge of the last label of each row
    for (const Shown& s : std::as_const(shown)) {
        const int textWidth = metrics.horizontalAdvance(s.marker->label) + 4;
        // Right of its line, or left of it near the plot's right edge.
        const int left = s.x + 3 + textWidth <= width ? s.x + 3 : std::max(0, s.x - 3 - textWidth);
        qsizetype row = 0;
        while (row < rowEnds.size() && rowEnds[row] > left)
            ++row;
        if ((row + 1) * rowHeight > height)
            continue;  // the plot is full of labels: the line alone, its text in the tooltip
        if (row == rowEnds.size())
            rowEnds.append(0);
        rowEnds[row] = left + textWidth + 2;
        const QRectF box(area_.left() + left, area_.top() + 2 + row * rowHeight, textWidth, rowHeight - 2);
        painter->fillRect(box, QColor(255, 255, 255, 210));
        painter->setPen(s.marker->colour);
        painter->drawText(box, Qt::AlignCenter, s.marker->label);
    }
}

}  // namespace ui
