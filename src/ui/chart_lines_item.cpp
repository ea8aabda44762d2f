#include "chart_lines_item.h"

#include <QPainter>
#include <QPolygonF>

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
    QPolygonF polyline;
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
        for (qsizetype s = 0; s < r.segmentCount(); ++s) {
            polyline.clear();
            for (qsizetype i = r.segmentBegin(s); i < r.segmentEnd(s); ++i) {
                const QPointF& p = r.points[i];
                polyline.append({area_.left() + (p.x() - double(window_.from)) * xScale,
                                 area_.bottom() - (p.y() - low) * yScale});
            }
            if (polyline.size() == 1)
                painter->drawEllipse(polyline.first(), 2.0, 2.0);
            else
                painter->drawPolyline(polyline);
        }
    }
}

}  // namespace ui
