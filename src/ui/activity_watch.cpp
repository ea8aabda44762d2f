/*
 * Calls seen_ for each key press, mouse button press or wheel event that reaches the filter, then
 * leaves the event to the base class.
 */
#include "activity_watch.h"

#include <QEvent>

namespace ui {

ActivityWatch::ActivityWatch(std::function<void()> seen, QObject* parent) : QObject(parent), seen_(std::move(seen)) {}

bool ActivityWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        seen_();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
