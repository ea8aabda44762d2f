#pragma once
#include <QString>

namespace platform {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// Message boxes and file dialogs. Filters use the "label|pattern|label|pattern" form.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;
    // Empty text when the operator cancels.
    virtual QString openFile(const QString& title, const QString& filter, const QString& initialDir) = 0;
    virtual QString saveFile(const QString& title, const QString& filter, const QString& initialDir,
                             bool promptOverwrite) = 0;
};

}  // namespace platform
