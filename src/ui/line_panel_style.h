#pragma once
#include <QHash>
#include <QImage>
#include <QProxyStyle>
#include <QVector>

namespace ui {

// The application's style, except that a line edit's panel (its background
// and frame) is laid down from pictures kept for each size and look, pixel
// for pixel as the style draws it.
//
// A panel drawn over black and over white gives the same pixels wherever
// the style covers what lies beneath; those come from the picture as they
// are. Where the two differ (the rounded corners) what lies beneath shows
// through: there the pixels beneath are read from the device being painted,
// and the panel is drawn once over exactly those, and kept for them. When the
// device cannot be read that way the style draws the panel itself.
class LinePanelStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit LinePanelStyle(QStyle* base);
    // One for the whole program, on the application's style, owned by the application.
    static LinePanelStyle* shared();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // What a panel's pixels depend on besides the ground.
    struct Look {
        QSize size;
        int state = 0;
        int lineWidth = 0;
        QRgb base = 0, window = 0, highlight = 0;
        int direction = 0;
        bool operator==(const Look&) const = default;
    };
    friend size_t qHash(const Look& look, size_t seed)
    {
        return qHashMulti(seed, look.size.width(), look.size.height(), look.state, look.lineWidth, look.base,
                          look.window, look.highlight, look.direction);
    }
    struct Panel {
        QVector<QPoint> open;                // pixels that show what lies beneath
        QHash<QByteArray, QImage> overGround;  // the panel over each ground met at `open`
    };
    Panel& panelFor(const QStyleOption& option, const QWidget* widget) const;
    QImage drawnOver(const QStyleOption& option, const QWidget* widget, QRgb fill,
                     const QVector<QPoint>& open = {}, const QByteArray& ground = {}) const;
    bool drawKept(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;

    mutable QHash<Look, Panel> panels_;
};

}  // namespace ui
