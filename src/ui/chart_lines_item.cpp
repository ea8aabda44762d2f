#include "chart_lines_item.h"

#include <QPainter>
#include <QLineF>

#include <algorithm>
#include <cmath>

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

void ChartLinesItem::setPlotArea(const QRectF& area)
{
    if (area == area_)
        return;
    prepareGeometryChange();
    area_ = area;
}

void ChartLinesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (area_.isEmpty() || window_.span() < 0)
        return;
    const double xScale = window_.span() > 0 ? area_.width() / double(window_.span()) : 0;
    painter->setClipRect(area_);
    QVector<QLineF> strokes;
    for (const Line& line : lines_) {
        if (line.axis < 0 || line.axis >= axes_.size() || !(axes_[line.axis].high > axes_[line.axis].low))
            continue;
        const double low = axes_[line.axis].low;
        const double yScale = area_.height() / (axes_[line.axis].high - low);
        QPen pen(line.colour, 1);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(line.colour);
        const analysis::Reduction& r = line.reduction;
        const auto at = [&](const QPointF& p) {
            return QPointF(area_.left() + (p.x() - double(window_.from)) * xScale, area_.bottom() - (p.y() - low) * yScale);
        };
        for (qsizetype s = 0; s < r.segmentCount(); ++s) {
            const qsizetype begin = r.segmentBegin(s);
            const qsizetype end = r.segmentEnd(s);
            if (end - begin == 1) {
                painter->drawEllipse(at(r.points[begin]), 2.0, 2.0);  // a lone record between gaps
                continue;
            }
            // The records of one pixel column drawn as one stroke from their
            // lowest to their highest value, joined to the next column from
            // its last record to that column's first: the picture of the
            // polyline through them, with each pixel drawn once.
            strokes.clear();
            qsizetype i = begin;
            QPointF previousLast;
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
                if (joined)
                    strokes.append(QLineF(previousLast, first));
                if (bottom > top)
                    strokes.append(QLineF(first.x(), top, first.x(), bottom));
                previousLast = last;
                joined = true;
            }
            painter->drawLines(strokes);
        }
    }
}

}  // namespace ui
