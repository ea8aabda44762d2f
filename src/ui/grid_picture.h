#pragma once
#include <QSet>
#include <QVector>
#include <QWidget>

namespace ui {

class ValueBox;

// Picture3_0, the picture box the point grid lies in. It paints the value
// boxes on it itself, in its own paint event, each as the box would paint
// itself (ValueBox::paintPlain); such a box has its updates off, so it never
// paints on its own, and a poll that changes all 64 values is one paint of
// the picture rather than 64. The boxes stay line edits to everything that
// reads them: their names, texts, colours, places and focus.
//
// A box the picture cannot stand in for paints itself as before: one that is
// not plain (selected text, a text wider than the box), and one that another
// widget on the picture reaches into (a caption longer than its place, whose
// glyphs lie beneath the box's rounded corners).
class GridPicture : public QWidget {
    Q_OBJECT
public:
    explicit GridPicture(QWidget* parent = nullptr);
    ~GridPicture() override;

    // Boxes added are painted by the picture while they are plain.
    void addBox(ValueBox* box);
    // Whether the picture paints the box at present.
    bool paints(const ValueBox* box) const;
    // Off: every box paints itself, as a line edit does (for comparing).
    void setStandingIn(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    bool canStandIn(const ValueBox* box) const;
    void review(ValueBox* box);
    void reviewAllLater();

    QVector<ValueBox*> boxes_;
    QSet<const ValueBox*> reachedInto_;  // boxes another widget on the picture reaches into
    bool placesChanged_ = true;
    bool standingIn_ = true;
    bool reviewPending_ = false;
};

}  // namespace ui
