#pragma once

class QWidget;

namespace ui {

// When one colour lies beneath `widget` (the inside of a frame, a page), the
// widget fills itself with that colour and paints as opaque: its repaints
// then leave the widgets beneath it alone, which otherwise all repaint the
// widget's area first, frame, page and window. What lies beneath is drawn
// anew, into a picture, each time the widget is shown, moved or resized or
// its look changes; while it is not one colour the widget stays as it was.
void KeepSolidGround(QWidget* widget);

}  // namespace ui
