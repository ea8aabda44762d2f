// The live page's controls that change on every poll: they look as the stock
// controls they stand for, pixel for pixel, and a change of theirs lays out
// nothing above them. Offscreen, on virtual time.
#include "rig.h"

#include "ui/form_logic.h"
#include "ui/main_window.h"
#include "ui/caption_aware_frame.h"
#include "ui/line_panel_style.h"
#include "ui/value_box.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QtTest>

namespace {

// Counts the layout requests that reach one widget.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::LayoutRequest;
        return false;
    }
};

// Something uneven to stand on: stripes and a glyph, so that what shows
// through a control's rounded corners differs from pixel to pixel.
void PaintBackdrop(QPaintDevice* device)
{
    QPainter painter(device);
    for (int x = 0; x < device->width(); x += 3)
        painter.fillRect(x, 0, 3, device->height(), QColor::fromHsv((x * 7) % 360, 120, 230));
    painter.setPen(Qt::darkBlue);
    painter.drawText(QRect(0, 0, device->width(), device->height()), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("温度 88"));
}

class Backdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { PaintBackdrop(this); }
};

QFont GridFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSizeF(14.25);
    return font;
}

// A line edit as the value boxes were before, or a value box, on the
// backdrop, overlapping it at its left edge as the grid's captions do.
QImage BoxShot(QLineEdit* box, const QString& text, const QColor& color, Qt::Alignment alignment, const QFont& font)
{
    Backdrop backdrop;
    backdrop.resize(110, 34);
    box->setParent(&backdrop);
    box->setFont(font);
    box->setAlignment(alignment);
    box->setGeometry(2, 6, 81, 21);
    box->setText(text);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, color);
    box->setPalette(palette);
    return backdrop.grab().toImage();
}

QImage FrameShot(QGroupBox* frame, const QSize& size, const QRegion& region)
{
    frame->resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    PaintBackdrop(&image);
    frame->render(&image, QPoint(), region, QWidget::RenderFlags());
    return image;
}

// The application's style, counting the line-edit panels it draws itself.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        panels += element == PE_PanelLineEdit;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable int panels = 0;
};

// A line edit's panel at (x, y) on the backdrop, as `style` draws it.
QImage PanelShot(QStyle* style, const QLineEdit& edit, QPoint at, QImage::Format format)
{
    QImage image(110, 34, format);
    PaintBackdrop(&image);
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = QRect(at, QSize(81, 21));
    option.lineWidth = 1;
    option.state |= QStyle::State_Sunken;
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
    return image;
}

struct Window {
    testing::Rig rig;
    ui::FormLogic form{{rig.port, rig.clock, rig.dialogs, rig.files, rig.folder.path()}};
    ui::MainWindow window{form};
    Window()
    {
        rig.openPort();
        window.show();
        window.tabs()->setCurrentIndex(0);
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    template <class T>
    T* find(const char* name)
    {
        T* w = window.findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
};

}  // namespace

class TestLivePagePaint : public QObject {
    Q_OBJECT
private slots:
    void valueBoxLooksAsTheLineEditItStandsFor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("gridFont");
        const int centre = int(Qt::AlignCenter);
        QTest::newRow("initial 0") << QStringLiteral("0") << QColor(Qt::black) << centre << true;
        QTest::newRow("25.3") << QStringLiteral("25.3") << QColor(Qt::black) << centre << true;
        QTest::newRow("negative") << QStringLiteral("-05.2") << QColor(Qt::black) << centre << true;
        QTest::newRow("widest value") << QStringLiteral("-2553.5") << QColor(Qt::black) << centre << true;
        QTest::newRow("red, not written yet") << QStringLiteral("00.0") << QColor(Qt::red) << centre << true;
        QTest::newRow("empty") << QString() << QColor(Qt::black) << centre << true;
        QTest::newRow("wider than the box") << QStringLiteral("1234567890.123") << QColor(Qt::black) << centre << true;
        QTest::newRow("left aligned, default font") << QStringLiteral("25.3") << QColor(Qt::black)
                                                    << int(Qt::AlignLeft | Qt::AlignVCenter) << false;
        QTest::newRow("right aligned") << QStringLiteral("25.3") << QColor(Qt::black)
                                       << int(Qt::AlignRight | Qt::AlignVCenter) << true;
    }
    void valueBoxLooksAsTheLineEditItStandsFor()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QFETCH(int, alignment);
        QFETCH(bool, gridFont);
        const QFont font = gridFont ? GridFont() : QFont();
        auto* stock = new QLineEdit;
        auto* box = new ui::ValueBox;
        const QImage expected = BoxShot(stock, text, color, Qt::Alignment(alignment), font);
        const QImage actual = BoxShot(box, text, color, Qt::Alignment(alignment), font);
        QCOMPARE(actual, expected);
    }

    // The panel from pictures, on devices of both formats and at places
    // where the corners fall on different pixels of the backdrop; drawn by
    // the style only to take its pictures, and where the device is not an
    // image that can be read.
    void linePanelIsLaidDownAsTheStyleDrawsIt()
    {
        auto* counting = new CountingStyle;
        ui::LinePanelStyle kept(counting);
        QLineEdit edit;
        int drawn = 0;
        for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            for (QPoint at : {QPoint(0, 0), QPoint(2, 6), QPoint(5, 6), QPoint(2, 6)}) {
                QCOMPARE(PanelShot(&kept, edit, at, format), PanelShot(counting, edit, at, format));
                drawn += 1;  // the reference
            }
        }
        // Over black and white once, then once for each of the three places'
        // grounds, which are the same pixels in both formats.
        QCOMPARE(counting->panels, drawn + 2 + 3);
        const int before = counting->panels;
        QPicture picture;
        QPainter painter(&picture);
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.rect = QRect(0, 0, 81, 21);
        kept.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
        QCOMPARE(counting->panels, before + 1);
    }

    void valueBoxIsAReadOnlyLineEdit()
    {
        ui::ValueBox box;
        box.setText(QStringLiteral("25.3"));
        QLineEdit* edit = &box;
        QCOMPARE(edit->text(), QStringLiteral("25.3"));
        QVERIFY(edit->isReadOnly());
    }

    // Paints that do not reach the caption leave it out; those that do, and
    // paints after the size or caption changed, draw it where it now is.
    void captionAwareFrameLooksAsAGroupBox_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("part");  // the part repainted; empty: all of it
        QTest::newRow("whole frame") << QSize(150, 140) << QStringLiteral("采集状态") << QRect();
        QTest::newRow("under the lamp") << QSize(150, 140) << QStringLiteral("采集状态") << QRect(10, 60, 16, 16);
        QTest::newRow("left edge and corner") << QSize(150, 140) << QStringLiteral("采集状态") << QRect(0, 10, 12, 130);
        QTest::newRow("lower right corner") << QSize(150, 140) << QStringLiteral("采集状态") << QRect(130, 120, 20, 20);
        QTest::newRow("across the caption") << QSize(150, 140) << QStringLiteral("采集状态") << QRect(0, 0, 60, 30);
        QTest::newRow("other size") << QSize(90, 60) << QStringLiteral("采集状态") << QRect(5, 30, 80, 25);
        QTest::newRow("other caption") << QSize(150, 140) << QStringLiteral("Status") << QRect(5, 30, 140, 100);
    }
    void captionAwareFrameLooksAsAGroupBox()
    {
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(QRect, part);
        const QRegion region = part.isNull() ? QRegion() : QRegion(part);
        QGroupBox stock(title);
        ui::CaptionAwareFrame frame(QStringLiteral("采集状态"));
        // Painted first at another size and with another caption.
        FrameShot(&frame, QSize(150, 140), QRegion());
        frame.setTitle(title);
        QCOMPARE(FrameShot(&frame, size, region), FrameShot(&stock, size, region));
        QCOMPARE(FrameShot(&frame, size, region), FrameShot(&stock, size, region));
    }

    // New counts, lamp changes and values: nothing asks the page's layout
    // again, and the counters stand where a row layout put them.
    void pollChangesLayOutNothingAbovePanels()
    {
        Window w;
        const LayoutRequests atTabs(w.window.tabs());
        auto* cicle = w.find<QLabel>("lblCicle");
        auto* counter = w.find<QLabel>("lblCounter");
        const int spacing = w.find<QGroupBox>("Frame6")->layout()->spacing();
        const struct {
            const char* cicle;
            const char* counter;
        } counts[] = {{"1", "1"}, {"2", "3"}, {"10", "11"}, {"99999", "65536"}, {"123456789", "0"}, {"7", "7"}};
        const panel::Lamp lamps[] = {panel::Lamp::Yellow, panel::Lamp::Connected, panel::Lamp::NotConnected};
        int i = 0;
        for (const auto& c : counts) {
            w.form.polling.lblCicle.setText(QString::fromLatin1(c.cicle));
            w.form.polling.lblCounter.setText(QString::fromLatin1(c.counter));
            w.form.echo.setLamp(lamps[i % 3]);
            w.form.grid.txtValue1(i).setText(QStringLiteral("%1.5").arg(i + 20));
            ++i;
            w.settle();
            QCOMPARE(cicle->text(), QString::fromLatin1(c.cicle));
            QCOMPARE(counter->text(), QString::fromLatin1(c.counter));
            QCOMPARE(cicle->width(), cicle->sizeHint().width());
            QCOMPARE(counter->width(), counter->sizeHint().width());
            QCOMPARE(counter->x(), cicle->x() + cicle->width() + spacing);
            QCOMPARE(cicle->height(), counter->height());
        }
        QCOMPARE(atTabs.count, 0);
    }

    // The lamp, the counters and the grid fill themselves with the colour
    // beneath them, so their repaints leave the frame and the page alone.
    // The page looks the same as when everything beneath paints first.
    void solidGroundLooksAsWhatLiesBeneath()
    {
        Window w;
        w.form.polling.lblCicle.setText(QStringLiteral("12"));
        w.form.polling.lblCounter.setText(QStringLiteral("345"));
        w.form.echo.setLamp(panel::Lamp::Connected);
        w.form.grid.txtValue1(0).setText(QStringLiteral("-05.2"));
        w.settle();
        const char* solid[] = {"Picture1", "lblCicle", "lblCounter", "Picture3_0"};
        for (const char* name : solid)
            QVERIFY2(w.find<QWidget>(name)->testAttribute(Qt::WA_OpaquePaintEvent), name);
        // The window as a whole: a control grabbed alone has no page beneath it.
        const auto page = [&] { return w.window.grab().toImage(); };
        const QImage filled = page();
        // A change of look: each paints as before, over what lies beneath, until it has looked again.
        for (const char* name : solid) {
            QEvent changed(QEvent::StyleChange);
            QCoreApplication::sendEvent(w.find<QWidget>(name), &changed);
            QVERIFY2(!w.find<QWidget>(name)->testAttribute(Qt::WA_OpaquePaintEvent), name);
        }
        QCOMPARE(page(), filled);
        w.settle();
        for (const char* name : solid)
            QVERIFY2(w.find<QWidget>(name)->testAttribute(Qt::WA_OpaquePaintEvent), name);

        // A poll's changes paint the changed controls and nothing of the frame or page.
        struct Paints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                count += e->type() == QEvent::Paint;
                return false;
            }
        } beneath;
        // A caption that ends short of its box is kept off it.
        auto* caption = w.find<QLabel>("lblValue_1");
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->geometry().right() + 1, w.find<QWidget>("txtValue1_1")->x());
        for (const char* name : {"Frame6", "SSTab1", "pageLive", "lblValue_1"})
            w.find<QWidget>(name)->installEventFilter(&beneath);
        w.form.polling.lblCicle.setText(QStringLiteral("13"));
        w.form.polling.lblCounter.setText(QStringLiteral("346"));
        w.form.echo.setLamp(panel::Lamp::Yellow);
        w.form.grid.txtValue1(0).setText(QStringLiteral("-05.3"));
        w.form.grid.txtValue1(1).setText(QStringLiteral("12.5"));
        w.settle();
        QCOMPARE(beneath.count, 0);
        // A long one keeps its whole place, under the box's edge, and back again.
        w.form.grid.lblValue(1).setText(QStringLiteral("环境湿度"));
        QCOMPARE(caption->width(), ui::Twips(495));
        w.form.grid.lblValue(1).setText(QStringLiteral("2"));
        QCOMPARE(caption->geometry().right() + 1, w.find<QWidget>("txtValue1_1")->x());
    }

    void lampIsOnePictureShowingTheLampInFront_data()
    {
        QTest::addColumn<int>("lamp");
        QTest::addColumn<QString>("name");
        QTest::newRow("red") << int(panel::Lamp::NotConnected) << QStringLiteral("imgNotConnected");
        QTest::newRow("yellow") << int(panel::Lamp::Yellow) << QStringLiteral("ImgYellow");
        QTest::newRow("green") << int(panel::Lamp::Connected) << QStringLiteral("imgConnected");
    }
    void lampIsOnePictureShowingTheLampInFront()
    {
        QFETCH(int, lamp);
        QFETCH(QString, name);
        Window w;
        w.form.echo.setLamp(panel::Lamp::Yellow);
        w.form.echo.setLamp(panel::Lamp(lamp));
        w.settle();
        auto* picture = w.find<QWidget>("Picture1");
        QCOMPARE(picture->size(), QSize(16, 16));
        for (const char* each : {"imgNotConnected", "ImgYellow", "imgConnected"})
            QCOMPARE(w.find<QLabel>(each)->isVisible(), name == QLatin1String(each));
        // The picture shows the image the label in front holds, as that label
        // showed it over what lies beneath (a corner the lamp leaves bare).
        const QRect at(picture->mapTo(&w.window, QPoint(0, 0)), picture->size());
        const QImage window = w.window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage expected(at.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(window.pixel(at.topLeft()));
        QLabel reference;
        reference.setPixmap(w.find<QLabel>(qPrintable(name))->pixmap());
        reference.resize(at.size());
        reference.render(&expected, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(window.copy(at), expected);
    }
};

QTEST_MAIN(TestLivePagePaint)
#include "test_live_page_paint.moc"
