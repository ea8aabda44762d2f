/*
 * Small factories that build a Qt control under a parent, which then owns it, and a conversion
 * from twips to pixels for placing them.
 */
#include "widgets.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace ui {

QGroupBox* MakeFrame(const QString& name, const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Otherwise a button in a dialog could become the default by taking focus, and Enter would
    // press it.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeEdit(const QString& name, QWidget* parent, bool centred)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (centred)
        edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Adding 0.5 before the cut rounds: at 96 dpi 100 twips are 6.67, so 7 pixels. Without a screen 96
// dpi is assumed.
int Twips(int twips)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return int(twips * dpi / 1440.0 + 0.5);
}

}  // namespace ui
