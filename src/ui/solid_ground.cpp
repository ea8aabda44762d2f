/*
 * Watches a widget through an event filter and, while one opaque colour lies beneath it, fills
 * that colour before the widget paints itself. A change of place, size or look cancels this at
 * once and queues a single look(), which draws the ground with DrawBeneath and compares the
 * pixels. solid_ and the widget's WA_OpaquePaintEvent are switched together: opaque without the
 * fill could leave stale pixels.
 */
#include "solid_ground.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace ui {
namespace {

// What the widgets beneath `widget` paint at its place: each of its parents
// from the window down, each drawn alone, and the parents' other children
// that lie lower and overlap it, with theirs.
QImage DrawBeneath(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QList<QWidget*> chain;
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain.prepend(w);
    // Each part lands where its top-left corner lies from the widget's.
    const auto draw = [&](QWidget* part, const QPoint& partAt, const QRegion& area, QWidget::RenderFlags flags) {
        // For a widget at (10, 20) in its parent, partAt is (-10, -20), so the area moves to (10,
        // 20) in the parent's own coordinates. render() puts the region's top-left corner at the
        // given point, hence that corner is added back, giving (0, 0) in the image.
        const QRegion inside = area.translated(-partAt) & part->rect();
        if (!inside.isEmpty())
            part->render(&image, partAt + inside.boundingRect().topLeft(), inside, flags);
    };
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget* level = chain[i];
        QWidget* next = chain[i + 1];
        const QPoint at = widget->mapTo(level, QPoint(0, 0));
        const QRegion area(widget->rect());
        // Positions below are from the widget's top-left corner.
        draw(level, -at, area, level->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        for (QObject* object : level->children()) {
            // children() is in stacking order, so from next onwards the siblings lie above the
            // branch that holds the widget.
            if (object == next)
                break;
            auto* lower = qobject_cast<QWidget*>(object);
            if (!lower || lower->isWindow() || lower->isHidden())
                continue;
            draw(lower, lower->pos() - at, area, QWidget::DrawChildren);
        }
    }
    return image;
}

class SolidGround : public QObject {
public:
    explicit SolidGround(QWidget* widget) : QObject(widget), widget_(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            // The painter closes before the filter returns false, after which the widget's own
            // paintEvent draws over the fill.
            if (solid_) {
                QPainter painter(widget_);
                for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                    painter.fillRect(r, ground_);
            }
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange:
            forget();
            if (!pending_) {
                // Once the layouts have placed everything.
                pending_ = true;
                QMetaObject::invokeMethod(this, [this] { look(); }, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void forget()
    {
        solid_ = false;
        widget_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

    void look()
    {
        // Cleared first, so that a change arriving from now on queues another look.
        pending_ = false;
        forget();
        if (!widget_->isVisible() || widget_->size().isEmpty())
            return;
        const QImage beneath = DrawBeneath(widget_);
        const QRgb first = beneath.pixel(0, 0);
        // A ground that is not opaque cannot be replaced by a fill. At alpha 255 premultiplied and
        // plain values are the same, so the raw pixels below can be compared with what pixel()
        // returned.
        if (qAlpha(first) != 255)
            return;
        for (int y = 0; y < beneath.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(beneath.constScanLine(y));
            for (int x = 0; x < beneath.width(); ++x)
                if (line[x] != first)
                    return;
        }
        ground_ = QColor::fromRgb(first);
        solid_ = true;
        widget_->setAttribute(Qt::WA_OpaquePaintEvent, true);
    }

    QWidget* widget_;
    QColor ground_;
    bool solid_ = false;
    bool pending_ = false;
};

}  // namespace

// The widget is the filter's QObject parent and deletes it, so no caller has to keep or free it.
void KeepSolidGround(QWidget* widget) { new SolidGround(widget); }

}  // namespace ui
