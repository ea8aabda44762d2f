#pragma once
#include "panel/echo.h"

#include <QWidget>

namespace ui {

// The status lamp: imgNotConnected, ImgYellow and imgConnected stacked in one
// borderless picture box; the one last brought to the front is the one seen.
QWidget* BuildLamp(panel::Echo& echo, QWidget* parent);

}  // namespace ui
