#pragma once
#include <QMainWindow>

class QComboBox;
class QTabWidget;

namespace ui {

class FormLogic;

// frmMain: the four pages in SSTab1 and the command-state frame below them.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(FormLogic& form, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }

private:
    QComboBox* LanguageChoice(FormLogic& form);

    QTabWidget* tabs_;
};

}  // namespace ui
