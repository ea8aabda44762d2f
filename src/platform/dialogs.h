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
    FormField(QString name_, QString label_, QString text_ = {}, bool secret_ = false, QStringList choices_ = {})
        : name(std::move(name_)), label(std::move(label_)), text(std::move(text_)), secret(secret_),
          choices(std::move(choices_))
    {
    }
    QString name;
    QString label;
    QString text;
    bool secret = false;  // a password: what is typed is not shown
    QStringList choices;  // when given, one of these is picked instead of typed; the text is the one first shown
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
