/*
 * Builds the command echo group: an edit for the command sent, a box for the reply received and a
 * button that opens the traffic window. Both text widgets are bound to fields of form.echo, and
 * the button's handler keeps a reference to the form, so the form must outlive the frame.
 */
#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "traffic_window.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace ui {
namespace {

// "通讯记录": opens the traffic window, made at the first press.
QPushButton* BuildTrafficButton(FormLogic& form, QWidget* frame)
{
    auto* button = MakeButton(QStringLiteral("cmdTraffic"), QCoreApplication::translate("ui", "通讯记录"), frame);
    // The pointer lives in the handler itself, which is mutable so that a press can set it.
    // QPointer turns null when the window is destroyed, so the next press makes a new one. The
    // parent window is looked up at the press, when the frame already sits in its final window.
    QObject::connect(button, &QPushButton::clicked, frame, [&form, frame, window = QPointer<TrafficWindow>()]() mutable {
        if (!window)
            window = new TrafficWindow(form.traffic, form.ctx, frame->window());
        window->show();
        window->raise();
        window->activateWindow();
    });
    return button;
}

}  // namespace

QGroupBox* BuildFrame1(FormLogic& form)
{
    auto* frame = MakeFrame(QStringLiteral("Frame1"), QCoreApplication::translate("ui", "命令状态"));
    auto* grid = new QGridLayout(frame);
    auto* command = MakeEdit(QStringLiteral("txtCommand"), frame, false);
    BindEdit(command, form.echo.txtCommand);
    auto* state = new QPlainTextEdit(frame);
    state->setObjectName(QStringLiteral("txtState"));
    state->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    state->setMaximumHeight(Twips(700));
    BindPlain(state, form.echo.txtState);
    grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "发送命令"), frame), 0, 0);
    grid->addWidget(command, 0, 1);
    // At the right end of the first row; its height is the echo box's, so no row grows.
    auto* traffic = BuildTrafficButton(form, frame);
    traffic->setFixedHeight(command->sizeHint().height());
    grid->addWidget(traffic, 0, 2);
    grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "接收命令"), frame), 1, 0, Qt::AlignTop);
    // Spans columns 1 and 2, so the box also runs beneath the traffic button.
    grid->addWidget(state, 1, 1, 1, 2);
    return frame;
}

}  // namespace ui
