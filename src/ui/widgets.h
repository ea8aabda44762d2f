#pragma once
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// Controls carry their name as objectName, as the operator's manual names them.
QGroupBox* MakeFrame(const QString& name, const QString& caption, QWidget* parent = nullptr);
QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent = nullptr);
QLineEdit* MakeEdit(const QString& name, QWidget* parent = nullptr, bool centred = true);
QLabel* MakeLabel(const QString& text, QWidget* parent = nullptr, const QString& name = {});
// Twips (1/1440 inch) to pixels at the screen's resolution.
int Twips(int twips);

}  // namespace ui
