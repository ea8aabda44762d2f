#pragma once
#include <QString>

class QPlainTextEdit;

namespace ui {

// Sets the box's text, unless it shows it already, leaving the box as
// setPlainText does: as it looks and reads (its text, cursor, scroll,
// selection, undo history, modified flag). A text
// of one line that shares its start and end with the one shown replaces only
// the characters between them: the block is laid out once, where
// setPlainText clears the document, lays the text out anew and lays it out
// again to select it and to find the cursor. The reply echo changes on every
// poll in the values alone.
void SetPlainTextAsIs(QPlainTextEdit* edit, const QString& text);

}  // namespace ui
