#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// One text box of a small form: its objectName, caption and first text.
struct FormField {
    QString name;
    QString label;
    QString text;
    bool secret = false;  // a password: what is typed is not shown
};

// Message boxes, file dialogs and small forms. Filters use the "label|pattern|label|pattern" form.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;
    // Empty text when the operator cancels.
    virtual QString openFile(const QString& title, const QString& filter, const QString& initialDir) = 0;
    virtual QString saveFile(const QString& title, const QString& filter, const QString& initialDir,
                             bool promptOverwrite) = 0;
    // A form of text boxes, one per field, under `text`: the texts as the
    // operator left them (empty ones too), in the fields' order; none when
    // the operator cancels.
    virtual std::optional<QStringList> fillIn(const QString& title, const QString& text,
                                              const QList<FormField>& fields) = 0;
};

}  // namespace platform
