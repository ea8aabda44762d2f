#pragma once
#include "panel/field.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace ui {

// Widgets show their field; what the operator types goes back into it.
void BindEdit(QLineEdit* edit, panel::Field& field);
void BindLabel(QLabel* label, panel::Field& field);
void BindButton(QAbstractButton* button, panel::Field& field);
void BindPlain(QPlainTextEdit* edit, panel::Field& field);
void BindRich(QTextEdit* edit, panel::RichField& field);

}  // namespace ui
