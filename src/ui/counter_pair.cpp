/*
 * Places two labels in a row, each at the width of its text, without a layout. Changes of text,
 * size, font or style arrive in event(), which calls place(); place() takes each width from
 * widthOf(), which keeps measured widths by number of digits. Those widths hold for one font and
 * style only, so forgetWidths() must run before place() when either changes.
 */
#include "counter_pair.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace ui {

CounterPair::CounterPair(QLabel* first, QLabel* second, int spacing, QWidget* parent)
    : QWidget(parent), labels_{first, second}, spacing_(spacing)
{
    first->setParent(this);
    second->setParent(this);
    forgetWidths();
    // The room the two counts take as the window opens; later counts draw
    // into the row's width without asking the layout above for more.
    const QSize a = first->sizeHint(), b = second->sizeHint();
    hint_ = QSize(a.width() + spacing_ + b.width(), qMax(a.height(), b.height()));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred, QSizePolicy::Label);
    setSizePolicy(policy);
    place();
}

void CounterPair::forgetWidths()
{
    for (auto& widths : widths_)
        widths.clear();
    // One digit of another width than 0, in either label's font, turns the kept widths off for
    // both.
    evenDigits_ = true;
    for (QLabel* label : labels_) {
        const QFontMetrics metrics = label->fontMetrics();
        for (char c = '1'; c <= '9'; ++c)
            evenDigits_ = evenDigits_ && metrics.horizontalAdvance(QLatin1Char(c)) == metrics.horizontalAdvance(u'0');
    }
}

bool CounterPair::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        forgetWidths();
        place();
        break;
    case QEvent::LayoutRequest:  // a label's text changed
    case QEvent::Resize:
    case QEvent::Show:
        place();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

int CounterPair::widthOf(int index)
{
    QLabel* label = labels_[index];
    const QString text = label->text();
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    // Empty text, a sign or a letter is measured afresh every time.
    if (!evenDigits_ || !digits)
        return label->sizeHint().width();
    // A new length starts at 0, meaning not yet measured: going from 98 to 99 reuses the width for
    // 2, going to 100 measures once for 3.
    int& width = widths_[index][int(text.size())];
    if (width == 0)
        width = label->sizeHint().width();
    return width;
}

void CounterPair::place()
{
    int x = 0;
    for (int i = 0; i < 2; ++i) {
        QLabel* label = labels_[i];
        // A hidden label takes neither width nor spacing, so the second moves to the left edge
        // when the first is hidden.
        if (label->isHidden())
            continue;
        const QRect r(x, 0, widthOf(i), height());
        if (label->geometry() != r)
            label->setGeometry(r);
        x += r.width() + spacing_;
    }
}

}  // namespace ui
