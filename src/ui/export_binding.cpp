#include "form_logic.h"
#include "pages.h"

#include <QAbstractButton>
#include <QWidget>

namespace ui {

// "处理并导出EXCEL" on the records page runs the spreadsheet export.
void BindExport(FormLogic& form, QWidget* recordsPage)
{
    auto* button = recordsPage->findChild<QAbstractButton*>(QStringLiteral("cmdDoWithData"));
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, &form.exporting, &exporter::Exporting::cmdDoWithData);
}

}  // namespace ui
