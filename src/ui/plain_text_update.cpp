#include "plain_text_update.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {
namespace {

bool OneLine(QStringView text)
{
    for (QChar c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            return false;
    return true;
}

// Whether replacing part of the text leaves the box as setPlainText would:
// setPlainText puts the cursor at the start, with nothing selected, clears
// the undo history and scrolls to the cursor, so the box must be in that
// state already, and its document one block of one format.
bool CanReplaceInPlace(const QPlainTextEdit* edit, const QString& shown, const QString& text)
{
    const QTextDocument* document = edit->document();
    const QTextCursor cursor = edit->textCursor();
    if (cursor.position() != 0 || cursor.hasSelection() || document->blockCount() != 1)
        return false;
    if (document->isUndoAvailable() || document->isRedoAvailable() || document->isModified())
        return false;
    if (edit->verticalScrollBar()->value() != 0 || edit->horizontalScrollBar()->value() != 0)
        return false;
    const QList<QTextLayout::FormatRange> formats = document->firstBlock().textFormats();
    for (const QTextLayout::FormatRange& range : formats)
        if (range.format != formats.first().format)
            return false;
    if (!OneLine(shown) || !OneLine(text))
        return false;
    return !shown.isEmpty() && !text.isEmpty();
}

}  // namespace

void SetPlainTextAsIs(QPlainTextEdit* edit, const QString& text)
{
    const QString shown = edit->toPlainText();
    if (shown == text)
        return;
    if (!CanReplaceInPlace(edit, shown, text)) {
        edit->setPlainText(text);
        return;
    }
    // The changed part lies after a common start and before a common end.
    // The cursor of the box stays at 0: at least the first character is kept.
    const qsizetype most = qMin(shown.size(), text.size());
    qsizetype head = 0;
    while (head < most && shown[head] == text[head])
        ++head;
    if (head == 0) {
        edit->setPlainText(text);
        return;
    }
    qsizetype tail = 0;
    while (tail < most - head && shown[shown.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    QTextDocument* document = edit->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // One edit: the box tells of its new text once, when it is whole.
    QTextCursor part(document);
    part.beginEditBlock();
    part.setPosition(int(head));
    part.setPosition(int(shown.size() - tail), QTextCursor::KeepAnchor);
    part.insertText(text.mid(head, text.size() - tail - head));
    part.endEditBlock();
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
}

}  // namespace ui
