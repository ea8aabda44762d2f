/*
 * Builds the row of buttons that drive live polling, with the interval edit at its end. A press
 * calls a method of form.polling directly and the edit is bound to its txtTimerSet_0, so the row
 * keeps no state of its own.
 */
#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

QGroupBox* BuildFrame11(FormLogic& form)
{
    auto* frame = MakeFrame(QStringLiteral("Frame11"), QCoreApplication::translate("ui", "数据实时采集操作"));
    auto* layout = new QHBoxLayout(frame);
    live::Polling& polling = form.polling;
    // QT_TRANSLATE_NOOP only marks a caption for extraction; the lookup happens in the loop, and
    // both must use the context "ui" to find the translation. The table may be local because
    // connect copies the member pointer.
    const struct {
        const char* name;
        const char* caption;
        void (live::Polling::*click)();
    } buttons[] = {
        {"comDoOnce", QT_TRANSLATE_NOOP("ui", "单次"), &live::Polling::comDoOnce},
        {"cmdOneM", QT_TRANSLATE_NOOP("ui", "循环"), &live::Polling::cmdOneM},
        {"cmdStopOnce", QT_TRANSLATE_NOOP("ui", "停止"), &live::Polling::cmdStopOnce},
        {"cmdWaitMode", QT_TRANSLATE_NOOP("ui", "主动上传模式"), &live::Polling::cmdWaitMode},
    };
    for (const auto& b : buttons) {
        auto* button = MakeButton(QString::fromLatin1(b.name), QCoreApplication::translate("ui", b.caption), frame);
        QObject::connect(button, &QPushButton::clicked, &polling, b.click);
        layout->addWidget(button);
    }
    layout->addWidget(MakeLabel(QCoreApplication::translate("ui", "定时(ms)"), frame));
    auto* interval = MakeEdit(QStringLiteral("txtTimerSet_0"), frame);
    BindEdit(interval, polling.txtTimerSet_0);
    layout->addWidget(interval);
    layout->addStretch();
    return frame;
}

}  // namespace ui
