#pragma once
#include <QLineEdit>

namespace ui {

// A value box of the grid (txtValue1(k)): a read-only line edit to everything
// that reads it, its text and its name included, and it paints as one: its
// text as the line edit lays it out, once a value. Only its frame comes from
// pictures the boxes share (LinePanelStyle): the style's rounded,
// antialiased frame costs more than the rest of a box's paint, and 64 boxes
// change together on every poll.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueBox(QWidget* parent = nullptr);
};

}  // namespace ui
