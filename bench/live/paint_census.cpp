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
        ++counts_.paints;
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            counts_.pixels += qint64(r.width()) * r.height();
    } else if (event->type() == QEvent::LayoutRequest && watched == watched_) {
        ++counts_.layoutRequests;
    }
    return false;
}
