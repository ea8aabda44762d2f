#include "form_logic.h"
#include "pages.h"

#include <QWidget>

namespace ui {

QWidget* BuildRecordsPage(FormLogic& form)
{
    (void)form;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageRecords"));
    BindExport(form, page);
    return page;
}

}  // namespace ui
