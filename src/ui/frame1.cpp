#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

QGroupBox* BuildFrame1(FormLogic& form)
{
    auto* frame = MakeFrame(QStringLiteral("Frame1"), QStringLiteral("命令状态"));
    auto* grid = new QGridLayout(frame);
    auto* command = MakeEdit(QStringLiteral("txtCommand"), frame, false);
    BindEdit(command, form.echo.txtCommand);
    auto* state = new QPlainTextEdit(frame);
    state->setObjectName(QStringLiteral("txtState"));
    state->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    state->setMaximumHeight(Twips(700));
    BindPlain(state, form.echo.txtState);
    grid->addWidget(MakeLabel(QStringLiteral("发送命令"), frame), 0, 0);
    grid->addWidget(command, 0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("接收命令"), frame), 1, 0, Qt::AlignTop);
    grid->addWidget(state, 1, 1);
    return frame;
}

}  // namespace ui
