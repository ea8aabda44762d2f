#pragma once
#include <QHash>
#include <QWidget>

class QLabel;

namespace ui {

// lblCicle and lblCounter side by side, each as wide as its count, as a row
// layout places them. A QLabel asks its layout again on every new text; in a
// layout that request climbs to SSTab1, which then lays out and repaints the
// whole page on every poll. Here it ends at this widget: it asks nothing of
// the layout it sits in (its size hint is the room the counts had as the
// window opened), and it only moves the second label when the first one's
// width changes.
class CounterPair : public QWidget {
    Q_OBJECT
public:
    CounterPair(QLabel* first, QLabel* second, int spacing, QWidget* parent = nullptr);

    QSize sizeHint() const override { return hint_; }
    QSize minimumSizeHint() const override { return hint_; }

protected:
    bool event(QEvent* event) override;

private:
    void place();
    // The label's width for its text, as its size hint gives it. Counts are
    // digits, and with digits of one width (as in the fonts in use) the width
    // only changes with their number, so it is asked for once a length.
    int widthOf(int index);
    void forgetWidths();

    QLabel* labels_[2];
    QHash<int, int> widths_[2];  // width by number of digits
    bool evenDigits_ = false;
    int spacing_;
    QSize hint_;
};

}  // namespace ui
