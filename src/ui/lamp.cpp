/*
 * Shows the echo's lamp state as one of three images painted once, at construction. BuildLamp
 * takes over the present state and then follows lampChanged; setLamp switches which named label
 * counts as visible and asks for a repaint, and paintEvent draws the matching kept image.
 */
#include "lamp.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace ui {
namespace {

constexpr int kSize = 16;

QPixmap LampImage(const QColor& color)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(color.darker(160));
    // Starting at 1 and 14 wide, the ellipse ends at 15, which leaves a pixel on each side of the
    // 16 for the smoothed outline.
    painter.drawEllipse(1, 1, 14, 14);
    return pixmap;
}

// The numbers follow the order of the table in the constructor, so both must change together. A
// state other than Yellow or Connected gives 0, the red lamp.
int IndexOf(panel::Lamp lamp) { return lamp == panel::Lamp::Yellow ? 1 : lamp == panel::Lamp::Connected ? 2 : 0; }

}  // namespace

LampPicture::LampPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    const QString tip = QCoreApplication::translate("ui", "数据采集通讯状态指示");
    setToolTip(tip);
    setFixedSize(kSize, kSize);
    // The stacked box it replaces was as willing to grow as its stack layout,
    // and so made Frame6 take the spare height of the column.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const struct {
        const char* name;
        QColor color;
    } lamps[kLamps] = {
        {"imgNotConnected", QColor(220, 30, 30)},
        {"ImgYellow", QColor(240, 200, 0)},
        {"imgConnected", QColor(30, 190, 50)},
    };
    for (int i = 0; i < kLamps; ++i) {
        images_[i] = LampImage(lamps[i].color);
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(lamps[i].name));
        label->setPixmap(images_[i]);
        label->setToolTip(tip);
        // With an empty geometry a label can be visible and still cover nothing of the picture.
        label->setGeometry(0, 0, 0, 0);
        label->setVisible(i == IndexOf(lamp_));
        named_[i] = label;
    }
}

void LampPicture::setLamp(panel::Lamp lamp)
{
    if (lamp == lamp_)
        return;
    // Uses the old lamp_, so it must come before the assignment below.
    named_[IndexOf(lamp_)]->setVisible(false);
    named_[IndexOf(lamp)]->setVisible(true);
    lamp_ = lamp;
    update();
}

void LampPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemPixmap(&painter, rect(), Qt::AlignLeft | Qt::AlignVCenter, images_[IndexOf(lamp_)]);
}

QWidget* BuildLamp(panel::Echo& echo, QWidget* parent)
{
    auto* picture = new LampPicture(parent);
    // The signal reports only later changes, so the present state is set by hand first.
    picture->setLamp(echo.lamp());
    QObject::connect(&echo, &panel::Echo::lampChanged, picture, &LampPicture::setLamp);
    return picture;
}

}  // namespace ui
