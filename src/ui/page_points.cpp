#include "form_logic.h"
#include "pages.h"

#include <QWidget>

namespace ui {

QWidget* BuildPointsPage(FormLogic& form)
{
    (void)form;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pagePoints"));
    return page;
}

}  // namespace ui
