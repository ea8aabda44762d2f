#include "value_box.h"

#include "line_panel_style.h"

namespace ui {

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setStyle(LinePanelStyle::shared());
}

}  // namespace ui
