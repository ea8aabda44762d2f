/*
 * Answers the program's dialog requests with Qt widgets, each call blocking in a modal dialog
 * until the user is done. The platform's enums and filter strings go in, and Qt's results are
 * turned back into an Answer, a path or a list of texts. The calls share only parent_, which may
 * be null and then gives a dialog without a parent.
 */
#include "qt_dialogs.h"

#include <QDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QStringList>
#include <functional>

namespace ui {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Takes the parts in pairs: "CSV|*.csv|All|*.*" becomes "CSV (*.csv);;All (*.*)". A label that
// already contains its pattern stays as it is, a last part without a partner is dropped, and an
// empty filter gives an empty string.
QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        if (!label.contains(parts[i + 1]))
            label += QStringLiteral(" (%1)").arg(parts[i + 1]);
        out << label;
    }
    return out.join(QStringLiteral(";;"));
}

Answer QtDialogs::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    QMessageBox box(parent_);
    box.setText(text);
    box.setWindowTitle(title);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any other result counts as No for a Yes/No question, so only an explicit Yes is taken as
    // consent; with the other button sets it counts as Ok.
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

QString QtDialogs::openFile(const QString& title, const QString& filter, const QString& initialDir)
{
    // ReadOnly keeps the dialog from renaming or deleting files and from creating folders.
    // Cancelling gives a null string.
    return QFileDialog::getOpenFileName(parent_, title, initialDir, QtFilter(filter), nullptr,
                                        QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
}

QString QtDialogs::saveFile(const QString& title, const QString& filter, const QString& initialDir,
                            bool promptOverwrite)
{
    QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    if (!promptOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(parent_, title, initialDir, QtFilter(filter), nullptr, options);
}

std::optional<QStringList> QtDialogs::fillIn(const QString& title, const QString& text,
                                             const QList<platform::FormField>& fields)
{
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("fillInDialog"));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    if (!text.isEmpty()) {
        auto* label = new QLabel(text, &dialog);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* form = new QFormLayout;
    // One reader a field, in field order, hides whether a combo box or a line edit holds the text.
    // The captured pointers belong to dialog, so the readers must run before it goes out of scope.
    QList<std::function<QString()>> readers;
    for (const platform::FormField& field : fields) {
        if (!field.choices.isEmpty()) {
            auto* box = new QComboBox(&dialog);
            box->setObjectName(field.name);
            box->addItems(field.choices);
            // The box is not editable, so this selects the matching choice; a text not among them
            // leaves the first one selected.
            box->setCurrentText(field.text);
            form->addRow(field.label, box);
            readers.append([box] { return box->currentText(); });
            continue;
        }
        auto* edit = new QLineEdit(field.text, &dialog);
        edit->setObjectName(field.name);
        if (field.secret)
            edit->setEchoMode(QLineEdit::Password);
        form->addRow(field.label, edit);
        readers.append([edit] { return edit->text(); });
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Cancelling gives nullopt, which a caller can tell from a form confirmed with empty fields.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QStringList texts;
    for (const auto& read : readers)
        texts.append(read());
    return texts;
}

}  // namespace ui
