#pragma once
#include <QGroupBox>

namespace ui {

// A frame (group box) that leaves its caption out of paints that do not
// reach it. Frame6 sits under the status lamp and the counters, which change
// several times a poll; each change repaints the frame beneath them, and the
// style measures, shapes and draws the caption on every paint, clipped away
// or not. Everything else the frame draws is drawn as always.
class CaptionAwareFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the caption is drawn, kept for the size, caption, font and style it was measured for.
    QRect captionRect();

    QRect caption_;
    QSize captionSize_;
    QString captionTitle_;
    QString captionFont_;
    const void* captionStyle_ = nullptr;
};

}  // namespace ui
