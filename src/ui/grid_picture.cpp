#include "grid_picture.h"

#include "value_box.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

GridPicture::GridPicture(QWidget* parent) : QWidget(parent) {}

// The boxes go after the picture's own members, with the other children.
GridPicture::~GridPicture()
{
    for (ValueBox* box : boxes_) {
        box->disconnect(this);
        box->removeEventFilter(this);
    }
}

void GridPicture::addBox(ValueBox* box)
{
    boxes_.append(box);
    box->installEventFilter(this);
    // A new text, or its selection, can change whether the box is plain.
    connect(box, &QLineEdit::textChanged, this, [this, box] { review(box); });
    connect(box, &QLineEdit::selectionChanged, this, [this, box] { review(box); });
    connect(box, &QObject::destroyed, this, [this, box] {
        boxes_.removeAll(box);
        reachedInto_.remove(box);
    });
    review(box);
}

// The box's own updates are off (not those of a parent turned off for a while).
bool GridPicture::paints(const ValueBox* box) const { return box->testAttribute(Qt::WA_ForceUpdatesDisabled); }

void GridPicture::setStandingIn(bool on)
{
    standingIn_ = on;
    for (ValueBox* box : boxes_)
        review(box);
}

bool GridPicture::canStandIn(const ValueBox* box) const
{
    if (!standingIn_ || box->parentWidget() != this || !box->isPlain())
        return false;
    if (placesChanged_) {
        // Nothing else on the picture may reach into a box, beneath it or above it.
        auto* self = const_cast<GridPicture*>(this);
        self->placesChanged_ = false;
        self->reachedInto_.clear();
        for (QObject* object : children()) {
            auto* other = qobject_cast<QWidget*>(object);
            if (!other || other->isHidden() || other->isWindow() || qobject_cast<ValueBox*>(other))
                continue;
            for (const ValueBox* each : boxes_)
                if (other->geometry().intersects(each->geometry()))
                    self->reachedInto_.insert(each);
        }
    }
    return !reachedInto_.contains(box);
}

// The box paints itself, or the picture paints it; whichever paints it now
// paints it afresh.
void GridPicture::review(ValueBox* box)
{
    const bool standIn = canStandIn(box);
    if (standIn == paints(box)) {
        if (standIn && box->isVisible())
            update(box->geometry());
        return;
    }
    box->setUpdatesEnabled(!standIn);  // on again, the box repaints itself
    if (standIn)
        update(box->geometry());
}

void GridPicture::reviewAllLater()
{
    if (reviewPending_)
        return;
    reviewPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            reviewPending_ = false;
            for (ValueBox* box : boxes_)
                review(box);
        },
        Qt::QueuedConnection);
}

void GridPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (const ValueBox* box : boxes_) {
        const QRect place = box->geometry();
        if (!paints(box) || box->isHidden() || !dirty.intersects(place))
            continue;
        painter.save();
        painter.translate(place.topLeft());
        painter.setClipRect(box->rect());
        box->paintPlain(painter);
        painter.restore();
    }
}

bool GridPicture::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->parentWidget() != this)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // A box's place, or another widget's, may now overlap another.
        placesChanged_ = true;
        reviewAllLater();
        if (auto* box = qobject_cast<ValueBox*>(widget); box && paints(box))
            update(box->geometry());
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange:
        // The look of its panel or its text; what it can be painted as.
        if (auto* box = qobject_cast<ValueBox*>(widget))
            review(box);
        break;
    default:
        break;
    }
    return false;
}

// The other widgets on the picture (the captions and units) are watched for
// their places too.
void GridPicture::childEvent(QChildEvent* event)
{
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

}  // namespace ui
