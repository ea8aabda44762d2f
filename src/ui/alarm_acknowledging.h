#pragma once
#include <QtGlobal>

namespace ui {

class FormLogic;

// Acknowledges alarm `id` from the window's alarm list: the login and its
// role first; then a form for the comment and, once the archive has
// accounts, the meaning of the signature and the password again. True when
// the acknowledgement (and its signature) was kept; otherwise the operator
// was told why, or cancelled.
bool AcknowledgeAlarmFromWindow(FormLogic& form, qint64 id);

}  // namespace ui
