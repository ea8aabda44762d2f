/*
 * Paints a group box and skips its caption when the paint does not touch it. paintEvent compares
 * the region to be painted with the caption's place, which captionRect measures through the style
 * and keeps until size, title, font or style changes.
 */
#include "caption_aware_frame.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace ui {

QRect CaptionAwareFrame::captionRect()
{
    const QString font = this->font().key();
    if (caption_.isNull() || captionSize_ != size() || captionTitle_ != title() || captionFont_ != font
        || captionStyle_ != style()) {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        // A pixel round it for the glyphs' edges.
        caption_ = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this)
                       .adjusted(-2, -2, 2, 2);
        captionSize_ = size();
        captionTitle_ = title();
        captionFont_ = font;
        captionStyle_ = style();
    }
    return caption_;
}

void CaptionAwareFrame::paintEvent(QPaintEvent* event)
{
    // The region is tested piece by piece, so two small areas on either side of the caption do not
    // count as touching it.
    if (title().isEmpty() || event->region().intersects(captionRect())) {
        QGroupBox::paintEvent(event);
        return;
    }
    // As QGroupBox paints itself, without the caption none of this paint shows.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Without its text the style may draw differently where the caption stands, but that place
    // lies outside the region being painted.
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace ui
