/*
 * Counts events on their way to the application's objects, through a filter on qApp that lasts
 * from constructor to destructor and adds to totals that are never reset.
 */
#include "paint_census.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

PaintCensus::PaintCensus(QWidget* watchedForLayout, QObject* parent) : QObject(parent), watched_(watchedForLayout)
{
    qApp->installEventFilter(this);
}

PaintCensus::~PaintCensus() { qApp->removeEventFilter(this); }

bool PaintCensus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        qint64 pixels = 0;
        // The rectangles of a region do not overlap, so no pixel counts twice: 10x10 and 5x2 give
        // 110.
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            pixels += qint64(r.width()) * r.height();
        ++counts_.paints;
        counts_.pixels += pixels;
        if (byWidget_) {
            const QString name = watched->objectName();
            Counts& c = perWidget_[name.isEmpty() ? QString::fromLatin1(watched->metaObject()->className()) : name];
            ++c.paints;
            c.pixels += pixels;
        }
    } else if (event->type() == QEvent::LayoutRequest && watched == watched_) {
        ++counts_.layoutRequests;
    } else if (event->type() == QEvent::SockAct) {
        ++counts_.lineWakeUps;
    }
    // False lets the event go on to its receiver; true would swallow it.
    return false;
}
