/*
 * Ties widgets to panel fields so that each shows the field's text, visibility and, except for
 * buttons, colour. Each binder first copies the field's present state, since the signals only tell
 * of later changes, then connects the two. Labels and buttons only follow; the three edit boxes
 * also send their text back, so each must keep its own updates apart from the operator's typing.
 * Field and widget are held by reference and pointer, and the connections end when either is
 * destroyed.
 */
#include "bind.h"

#include "plain_text_update.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

namespace ui {
namespace {

void BindLook(QWidget* widget, panel::Field& field, bool colorText)
{
    widget->setVisible(field.isVisible());
    QObject::connect(&field, &panel::Field::visibleChanged, widget, &QWidget::setVisible);
    if (!colorText)
        return;
    // Starts from the widget's present palette so that its other roles stay. Edit boxes draw their
    // text with Text, labels with WindowText, so both are set.
    const auto paint = [widget](const QColor& color) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::WindowText, color);
        widget->setPalette(palette);
    };
    // A black field leaves the palette as the style gave it; a later change to black is painted
    // like any other colour.
    if (field.color() != Qt::black)
        paint(field.color());
    QObject::connect(&field, &panel::Field::colorChanged, widget, paint);
}

// The box's text as the field holds it: line breaks as CR LF, as the
// program writes them (the document keeps a CR LF pair as one paragraph break).
QString BoxText(const QTextEdit* edit)
{
    QString text = edit->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

}  // namespace

void BindEdit(QLineEdit* edit, panel::Field& field)
{
    edit->setText(field.text());
    QObject::connect(&field, &panel::Field::textChanged, edit, [edit](const QString& text) {
        // Typed text comes back through this signal, and setting it again would move the cursor to
        // the end and drop the undo history.
        if (edit->text() != text)
            edit->setText(text);
    });
    // textEdited is emitted for the operator's typing only, not for setText, so the field's own
    // updates are not sent back.
    QObject::connect(edit, &QLineEdit::textEdited, &field, &panel::Field::setText);
    BindLook(edit, field, true);
}

void BindLabel(QLabel* label, panel::Field& field)
{
    label->setText(field.text());
    QObject::connect(&field, &panel::Field::textChanged, label, &QLabel::setText);
    BindLook(label, field, true);
}

void BindButton(QAbstractButton* button, panel::Field& field)
{
    button->setText(field.text());
    QObject::connect(&field, &panel::Field::textChanged, button, &QAbstractButton::setText);
    BindLook(button, field, false);
}

void BindPlain(QPlainTextEdit* edit, panel::Field& field)
{
    edit->setPlainText(field.text());
    QObject::connect(&field, &panel::Field::textChanged, edit, [edit](const QString& text) {
        SetPlainTextAsIs(edit, text);
    });
    QObject::connect(edit, &QPlainTextEdit::textChanged, &field, [edit, &field] { field.setText(edit->toPlainText()); });
    BindLook(edit, field, true);
}

void BindRich(QTextEdit* edit, panel::RichField& field)
{
    // The binding's own changes to the box are not read back; everything
    // else that changes it (typing, deleting, pasting, undo) is the operator's.
    const auto own = std::make_shared<bool>(false);
    const auto apply = [own](auto&& change) {
        // Only the outermost change lowers the flag, so one change running inside another leaves
        // it up until both are done.
        const bool outer = !*own;
        *own = true;
        change();
        if (outer)
            *own = false;
    };
    edit->setPlainText(field.text());
    QObject::connect(&field, &panel::RichField::reset, edit,
                     [edit, &field, apply] { apply([&] { edit->setPlainText(field.text()); }); });
    QObject::connect(&field, &panel::RichField::appended, edit, [edit, apply](const QString& text) {
        apply([&] {
            QTextCursor cursor(edit->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(text);
        });
    });
    QObject::connect(&field, &panel::RichField::formatted, edit,
                     [edit, &field, apply](const panel::RichField::Format& f) {
        // The document keeps a CR LF pair of the text as one paragraph break.
        const auto position = [&field](int i) { return i - int(field.text().left(i).count(QStringLiteral("\r\n"))); };
        apply([&] {
            QTextCursor cursor(edit->document());
            cursor.setPosition(position(f.start));
            cursor.setPosition(position(f.start + f.length), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            if (f.bold)
                format.setFontWeight(*f.bold ? QFont::Bold : QFont::Normal);
            if (f.color)
                format.setForeground(*f.color);
            // Merging touches only the properties set above; a format without a colour keeps the
            // colour the text has.
            cursor.mergeCharFormat(format);
        });
    });
    // This signal also fires for formatting, not just for text, hence the flag round all three
    // handlers above.
    QObject::connect(edit, &QTextEdit::textChanged, &field, [edit, &field, own] {
        if (!*own)
            field.setEditedText(BoxText(edit));
    });
}

}  // namespace ui
