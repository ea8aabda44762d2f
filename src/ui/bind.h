#pragma once
#include "bus/field.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace ui {

// Widgets show their field; what the operator types goes back into it.
void BindEdit(QLineEdit* edit, bus::Field& field);
void BindLabel(QLabel* label, bus::Field& field);
void BindButton(QAbstractButton* button, bus::Field& field);
void BindPlain(QPlainTextEdit* edit, bus::Field& field);
void BindRich(QTextEdit* edit, bus::RichField& field);

}  // namespace ui
