#include "value_box.h"

#include "line_panel_style.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyleOptionFrame>

namespace ui {
namespace {

// A line edit keeps its text this far inside its contents.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// Whether a character's ink lies within the font's line, a pixel to spare
// each way: a text of such characters is never taller than the line, so the
// line edit centres it by the line's height alone.
bool InkWithinLine(const QFontMetrics& metrics, QChar c)
{
    const QRect ink = metrics.boundingRect(c);
    return ink.top() > -metrics.ascent() && ink.bottom() < metrics.descent() - 1;
}

// The height a line edit gives its text's line: the text's ink height
// when that is taller than the font's line. `within` keeps, by character of
// the font, whether its ink lies within the line.
int LineHeight(const QFont& font, const QString& text, QHash<char16_t, bool>& within)
{
    const QFontMetrics metrics(font);
    bool all = true;
    for (QChar c : text) {
        auto it = within.find(c.unicode());
        if (it == within.end())
            it = within.insert(c.unicode(), InkWithinLine(metrics, c));
        all = all && *it;
    }
    return all ? metrics.height() : qMax(metrics.boundingRect(text).height(), metrics.height());
}

}  // namespace

struct ValueBox::Plain {
    QString text;
    QFont font;
    QTextLayout layout;
    int ascent = 0;
    int widthUsed = 0;
    int lineHeight = 0;
    int lineWidth = 0;  // the room the text has in the box
};

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setStyle(LinePanelStyle::shared());
}

ValueBox::~ValueBox() = default;

const ValueBox::Plain& ValueBox::plain() const
{
    const QString shown = text();
    if (plain_ && plain_->text == shown && plain_->font == font())
        return *plain_;
    plain_ = std::make_unique<Plain>();
    Plain& p = *plain_;
    p.text = shown;
    p.font = font();
    // As the line edit lays out its text: one line, trailing blanks kept.
    p.layout.setCacheEnabled(true);  // else drawing shapes the text again
    p.layout.setText(shown);
    p.layout.setFont(p.font);
    QTextOption option = p.layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    p.layout.setTextOption(option);
    p.layout.beginLayout();
    const QTextLine line = p.layout.createLine();
    p.layout.endLayout();
    p.ascent = qRound(line.ascent());
    p.widthUsed = qRound(line.naturalTextWidth()) + 1;
    p.lineHeight = LineHeight(p.font, shown, inkWithinLine_);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    p.lineWidth = r.width() - 2 * kHorizontalMargin;
    return p;
}

void ValueBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        plain_.reset();
        inkWithinLine_.clear();
    }
    QLineEdit::changeEvent(event);
}

void ValueBox::resizeEvent(QResizeEvent* event)
{
    plain_.reset();
    QLineEdit::resizeEvent(event);
}

bool ValueBox::isPlain() const
{
    if (!isReadOnly() || hasSelectedText() || echoMode() != Normal || !placeholderText().isEmpty()
        || !actions().isEmpty() || isClearButtonEnabled() || !inputMask().isEmpty())
        return false;
    if (layoutDirection() != Qt::LeftToRight || text().isRightToLeft())
        return false;
    if (!styleSheet().isEmpty() || !qApp->styleSheet().isEmpty() || style() != LinePanelStyle::shared())
        return false;
    // A text wider than its box scrolls by where the cursor has been.
    const Plain& p = plain();
    return p.widthUsed <= p.lineWidth;
}

void ValueBox::paintPlain(QPainter& painter) const
{
    const Plain& p = plain();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);

    const Qt::Alignment va = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int top = r.y() + (r.height() - p.lineHeight + 1) / 2;
    switch (va & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom:
        top = r.y() + r.height() - p.lineHeight - kVerticalMargin;
        break;
    case Qt::AlignTop:
        top = r.y() + kVerticalMargin;
        break;
    default:
        break;
    }
    const QRect lineRect(r.x() + kHorizontalMargin, top, r.width() - 2 * kHorizontalMargin, p.lineHeight);
    int scroll = 0;
    switch (va & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
    case Qt::AlignRight:
        scroll = p.widthUsed - lineRect.width() + 1;
        break;
    case Qt::AlignHCenter:
        scroll = (p.widthUsed - lineRect.width()) / 2;
        break;
    default:
        break;
    }
    const QPoint at = lineRect.topLeft() - QPoint(scroll, p.ascent - fontMetrics().ascent());
    painter.setPen(palette().text().color());
    p.layout.draw(&painter, at, {}, r);
    painter.restore();
}

}  // namespace ui
