#include "lamp.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStackedLayout>

namespace ui {
namespace {

QLabel* Lamp(const QString& name, const QColor& color, QWidget* parent)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(color.darker(160));
    painter.drawEllipse(1, 1, 14, 14);
    painter.end();
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setToolTip(QStringLiteral("数据采集通讯状态指示"));
    return label;
}

}  // namespace

QWidget* BuildLamp(panel::Echo& echo, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("Picture1"));
    auto* stack = new QStackedLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    QLabel* red = Lamp(QStringLiteral("imgNotConnected"), QColor(220, 30, 30), box);
    QLabel* yellow = Lamp(QStringLiteral("ImgYellow"), QColor(240, 200, 0), box);
    QLabel* green = Lamp(QStringLiteral("imgConnected"), QColor(30, 190, 50), box);
    stack->addWidget(red);
    stack->addWidget(yellow);
    stack->addWidget(green);
    const auto show = [=](panel::Lamp lamp) {
        stack->setCurrentWidget(lamp == panel::Lamp::Yellow ? yellow : lamp == panel::Lamp::Connected ? green : red);
    };
    show(echo.lamp());
    QObject::connect(&echo, &panel::Echo::lampChanged, box, show);
    box->setFixedSize(16, 16);
    return box;
}

}  // namespace ui
