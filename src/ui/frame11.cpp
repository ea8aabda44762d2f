#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace ui {

QGroupBox* BuildFrame11(FormLogic& form)
{
    auto* frame = MakeFrame(QStringLiteral("Frame11"), QStringLiteral("数据实时采集操作"));
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(MakeLabel(QStringLiteral("定时(ms)"), frame));
    auto* interval = MakeEdit(QStringLiteral("txtTimerSet_0"), frame);
    BindEdit(interval, form.polling.txtTimerSet_0);
    layout->addWidget(interval);
    layout->addStretch();
    return frame;
}

}  // namespace ui
