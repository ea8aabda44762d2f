/*
 * Paints the same picture at four sizes and collects them in one icon, so that Qt can pick a size
 * near the one needed instead of stretching a single image.
 */
#include "app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // All coordinates below are on a 64 by 64 grid; at 16 pixels the factor is 0.25 and the
        // pen of 3 becomes 0.75 pixels wide.
        p.scale(size / 64.0, size / 64.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x4e, 0x79));
        p.drawRoundedRect(4, 8, 56, 48, 6, 6);
        p.setBrush(QColor(0xe8, 0xf1, 0xf8));
        p.drawRoundedRect(10, 14, 44, 26, 2, 2);
        QPainterPath curve;
        curve.moveTo(12, 34);
        for (const QPointF& pt : {QPointF(20, 28), QPointF(27, 31), QPointF(34, 21), QPointF(41, 25), QPointF(48, 18), QPointF(52, 20)})
            curve.lineTo(pt);
        // drawPath would otherwise fill the area under the open curve with the display's colour.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(curve);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0xcc, 0x71));
        p.drawEllipse(QPointF(16, 48), 3, 3);
        p.setBrush(QColor(0xf1, 0xc4, 0x0f));
        p.drawEllipse(QPointF(26, 48), 3, 3);
        // The painter must let go of the pixmap before it is copied into the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
