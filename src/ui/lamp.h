#pragma once
#include "panel/echo.h"

#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;

namespace ui {

// The status lamp in its borderless picture box Picture1: one 16 x 16 picture
// whose image changes, so a change repaints those 256 pixels (and, unless it
// keeps a solid ground, what lies beneath them).
// imgNotConnected, ImgYellow and imgConnected stay as labels holding their
// image; exactly one of them is visible, the one last brought to the front.
// They take no room: the picture box draws the image itself.
class LampPicture : public QWidget {
    Q_OBJECT
public:
    explicit LampPicture(QWidget* parent = nullptr);

    void setLamp(panel::Lamp lamp);
    panel::Lamp lamp() const { return lamp_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kLamps = 3;
    std::array<QPixmap, kLamps> images_;
    std::array<QLabel*, kLamps> named_;
    panel::Lamp lamp_ = panel::Lamp::NotConnected;
};

// Picture1 with the echo's lamp, following it.
QWidget* BuildLamp(panel::Echo& echo, QWidget* parent);

}  // namespace ui
