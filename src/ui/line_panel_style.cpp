/*
 * Draws line edit panels from kept images instead of having the base style draw each one anew.
 * drawPrimitive asks drawKept, which finds the panel for the option's look through panelFor, reads
 * the target's pixels where the panel lets the ground through, and lays down the image kept for
 * exactly that ground. drawnOver makes the images, both for finding those open pixels and for
 * keeping. Where drawKept returns false it has painted nothing, and the base style draws as usual.
 */
#include "line_panel_style.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {
namespace {

constexpr int kGroundsKept = 64;  // grounds a panel is kept for, at most

}  // namespace

LinePanelStyle::LinePanelStyle(QStyle* base) : QProxyStyle(base) {}

LinePanelStyle* LinePanelStyle::shared()
{
    // The application owns the style, so the QPointer turns null with it and a later call makes a
    // new one. The base is created afresh by name because a proxy style takes ownership of its
    // base, which must not be the application's own style.
    static QPointer<LinePanelStyle> style;
    if (!style) {
        style = new LinePanelStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

QImage LinePanelStyle::drawnOver(const QStyleOption& option, const QWidget* widget, QRgb fill,
                                 const QVector<QPoint>& open, const QByteArray& ground) const
{
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    // One pixel for each point of open, in the same order. With open empty the loop does nothing
    // and the fill alone is the ground.
    const auto* beneath = reinterpret_cast<const QRgb*>(ground.constData());
    for (int i = 0; i < open.size(); ++i)
        reinterpret_cast<QRgb*>(image.scanLine(open[i].y()))[open[i].x()] = beneath[i];
    QPainter painter(&image);
    // The same panel, drawn at the picture's origin.
    if (auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
        // A QStyleOptionFrame is copied as such, since a plain QStyleOption copy would lose its
        // line width.
        QStyleOptionFrame at = *frame;
        at.rect = image.rect();
        baseStyle()->drawPrimitive(PE_PanelLineEdit, &at, &painter, widget);
    } else {
        QStyleOption at = option;
        at.rect = image.rect();
        baseStyle()->drawPrimitive(PE_PanelLineEdit, &at, &painter, widget);
    }
    return image;
}

LinePanelStyle::Panel& LinePanelStyle::panelFor(const QStyleOption& option, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    const QPalette& p = option.palette;
    // Options that differ in any of these get a panel of their own; -1 stands for an option
    // without frame data.
    const Look key{option.rect.size(),
                   int(option.state),
                   frame ? frame->lineWidth : -1,
                   p.color(QPalette::Base).rgba(),
                   p.color(QPalette::Window).rgba(),
                   p.color(QPalette::Highlight).rgba(),
                   int(option.direction)};
    auto it = panels_.find(key);
    if (it != panels_.end())
        return *it;
    Panel made;
    const QImage black = drawnOver(option, widget, qRgb(0, 0, 0));
    const QImage white = drawnOver(option, widget, qRgb(255, 255, 255));
    // A pixel the panel covers fully comes out the same over black and white; one that differs
    // lets the ground through. Half-covering white, for example, gives about 128 over black but
    // 255 over white, so the point is open.
    for (int y = 0; y < black.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(black.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(white.constScanLine(y));
        for (int x = 0; x < black.width(); ++x)
            if (a[x] != b[x])
                made.open << QPoint(x, y);
    }
    return *panels_.insert(key, made);
}

// Lays the kept panel down when the pixels beneath its open ones can be read.
bool LinePanelStyle::drawKept(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
    // Kept images have one pixel per logical unit, so a scaled device is left to the base style.
    if (option.rect.isEmpty() || painter->device()->devicePixelRatio() != 1 || !painter->paintEngine())
        return false;
    QPaintDevice* device = painter->paintEngine()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage* target = static_cast<const QImage*>(device);
    if (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QTransform toDevice = painter->deviceTransform();
    // Only a shift by whole pixels keeps image and target pixels in step; a shift of 10.5, for
    // example, is refused.
    if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != qRound(toDevice.dx())
        || toDevice.dy() != qRound(toDevice.dy()))
        return false;
    // In device pixels, for reading the target: a panel at (3, 4) under a shift of (10, 20) is
    // read from (13, 24).
    const QPoint origin = option.rect.topLeft() + QPoint(qRound(toDevice.dx()), qRound(toDevice.dy()));

    Panel& panel = panelFor(option, widget);
    QByteArray ground(int(panel.open.size() * sizeof(QRgb)), Qt::Uninitialized);
    auto* beneath = reinterpret_cast<QRgb*>(ground.data());
    for (int i = 0; i < panel.open.size(); ++i) {
        const QPoint at = origin + panel.open[i];
        // A panel partly outside the target has no ground to read there.
        if (!target->rect().contains(at))
            return false;
        const QRgb pixel = reinterpret_cast<const QRgb*>(target->constScanLine(at.y()))[at.x()];
        if (qAlpha(pixel) != 255)  // only opaque grounds are laid down exactly
            return false;
        beneath[i] = pixel;
    }
    auto kept = panel.overGround.find(ground);
    if (kept == panel.overGround.end()) {
        // At 64 grounds all are dropped at once and keeping starts over, which bounds the memory
        // of each panel.
        if (panel.overGround.size() >= kGroundsKept)
            panel.overGround.clear();
        // Black elsewhere: where the panel covers the ground it does not show.
        kept = panel.overGround.insert(ground, drawnOver(option, widget, qRgb(0, 0, 0), panel.open, ground));
    }
    // Placed in the painter's own coordinates, not at origin, because the painter applies the
    // shift itself.
    painter->drawImage(option.rect.topLeft(), *kept);
    return true;
}

void LinePanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_PanelLineEdit && option && drawKept(*option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace ui
