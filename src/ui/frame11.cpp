#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

QGroupBox* BuildFrame11(FormLogic& form)
{
    auto* frame = MakeFrame(QStringLiteral("Frame11"), QStringLiteral("数据实时采集操作"));
    auto* layout = new QHBoxLayout(frame);
    live::Polling& polling = form.polling;
    const struct {
        const char* name;
        const char* caption;
        void (live::Polling::*click)();
    } buttons[] = {
        {"comDoOnce", "单次", &live::Polling::comDoOnce},
        {"cmdOneM", "循环", &live::Polling::cmdOneM},
        {"cmdStopOnce", "停止", &live::Polling::cmdStopOnce},
        {"cmdWaitMode", "主动上传模式", &live::Polling::cmdWaitMode},
    };
    for (const auto& b : buttons) {
        auto* button = MakeButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), frame);
        QObject::connect(button, &QPushButton::clicked, &polling, b.click);
        layout->addWidget(button);
    }
    layout->addWidget(MakeLabel(QStringLiteral("定时(ms)"), frame));
    auto* interval = MakeEdit(QStringLiteral("txtTimerSet_0"), frame);
    BindEdit(interval, polling.txtTimerSet_0);
    layout->addWidget(interval);
    layout->addStretch();
    return frame;
}

}  // namespace ui
