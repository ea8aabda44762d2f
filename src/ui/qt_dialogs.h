#pragma once
#include "platform/dialogs.h"

class QWidget;

namespace ui {

// The dialogs service of the window: QMessageBox, Qt's own file dialog
// (not the native one) and a QDialog of line edits for forms.
class QtDialogs final : public platform::Dialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    platform::Answer message(const QString& text, const QString& title, platform::Buttons buttons,
                             platform::Icon icon) override;
    QString openFile(const QString& title, const QString& filter, const QString& initialDir) override;
    QString saveFile(const QString& title, const QString& filter, const QString& initialDir,
                     bool promptOverwrite) override;
    std::optional<QStringList> fillIn(const QString& title, const QString& text,
                                      const QList<platform::FormField>& fields) override;

private:
    QWidget* parent_ = nullptr;
};

// "label|pattern|label|pattern" to Qt's "label (pattern);;label (pattern)".
QString QtFilter(const QString& filter);

}  // namespace ui
