#include "form_logic.h"
#include "pages.h"

#include <QWidget>

namespace ui {

QWidget* BuildDevicePage(FormLogic& form)
{
    (void)form;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageDevice"));
    return page;
}

}  // namespace ui
