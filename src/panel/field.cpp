/*
 * Holds the values the window's widgets show and signals their changes. Each setter stores before
 * it emits, so a slot that reads the object back finds the new value. RichField also keeps a list
 * of format ranges beside its text.
 */
#include "field.h"

namespace panel {

Field::Field(QString text, QObject* parent) : QObject(parent), text_(std::move(text)) {}

void Field::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    emit textChanged(text_);
}

void Field::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    emit visibleChanged(visible_);
}

void Field::setColor(const QColor& color)
{
    if (color == color_)
        return;
    color_ = color;
    emit colorChanged(color_);
}

void RichField::setText(const QString& text)
{
    // There is no equality test here: setting the same text again still drops the formats and
    // emits reset.
    text_ = text;
    formats_.clear();
    emit reset();
}

void RichField::setEditedText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    emit edited(text_);
}

void RichField::append(const QString& text)
{
    if (text.isEmpty())
        return;
    text_ += text;
    emit appended(text);
}

void RichField::format(int start, int length, std::optional<bool> bold, std::optional<QColor> color)
{
    // start is clamped first because the limit on length depends on it: in a text of 10
    // characters, start 8 and length 5 become 8 and 2.
    start = qBound(0, start, int(text_.size()));
    length = qBound(0, length, int(text_.size()) - start);
    const Format f{start, length, bold, color};
    formats_.append(f);
    emit formatted(f);
}

}  // namespace panel
