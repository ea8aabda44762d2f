#pragma once
#include <QHash>
#include <QLineEdit>
#include <QTextLayout>
#include <memory>

namespace ui {

// A value box of the grid (txtValue1(k)): a read-only line edit to everything
// that reads it, its text and its name included, and it paints as one: its
// text as the line edit lays it out, once a value. Only its frame comes from
// pictures the boxes share (LinePanelStyle): the style's rounded,
// antialiased frame costs more than the rest of a box's paint, and 64 boxes
// change together on every poll.
//
// A box in its plain state (no selected text, a text that fits, no
// placeholder, side widgets or style sheet) can also be painted by the
// picture it lies on, into that picture's painter (paintPlain), pixel for
// pixel as its own paint event draws it; see GridPicture.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueBox(QWidget* parent = nullptr);
    ~ValueBox() override;

    // Whether paintPlain draws the box as it stands.
    bool isPlain() const;
    // The box as its paint event draws it, with the painter at the box's origin.
    void paintPlain(QPainter& painter) const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Plain;
    const Plain& plain() const;
    mutable std::unique_ptr<Plain> plain_;  // the text laid out as the line edit lays it out
    mutable QHash<char16_t, bool> inkWithinLine_;  // by character of the font
};

}  // namespace ui
