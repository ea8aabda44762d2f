// Picture3_0 paints the value boxes on it itself: the window looks, pixel
// for pixel, as when every box paints itself, both on the screen after the
// changes of polls (the repaints as they happen) and drawn whole; a poll
// that changes every value paints the picture once and no box.
// Offscreen, on virtual time.
#include "rig.h"

#include "ui/form_logic.h"
#include "ui/grid_picture.h"
#include "ui/main_window.h"
#include "ui/value_box.h"

#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

namespace {

struct Window {
    testing::Rig rig;
    ui::FormLogic form{{rig.port, rig.clock, rig.dialogs, rig.files, rig.folder.path()}};
    ui::MainWindow window{form};
    ui::GridPicture* picture = nullptr;
    explicit Window(int points)
    {
        rig.openPort();
        form.grid.layout(points);
        window.show();
        window.tabs()->setCurrentIndex(0);
        picture = window.findChild<ui::GridPicture*>(QStringLiteral("Picture3_0"));
        if (!picture)
            qFatal("no Picture3_0");
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    ui::ValueBox* box(int k)
    {
        return window.findChild<ui::ValueBox*>(QStringLiteral("txtValue1_%1").arg(k));
    }
    // What the screen shows: the window's backing store, as the repaints left it.
    QImage screen()
    {
        settle();
        return window.windowHandle()->screen()->grabWindow(window.winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    // The window drawn whole, into an image (the boxes' panels laid down
    // from pictures) and into a pixmap (drawn by the style).
    QImage drawn()
    {
        QImage image(window.size(), QImage::Format_RGB32);
        window.render(&image);
        return image;
    }
    QImage grabbed() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Values as the poll writes them, and texts it never writes.
const char* const kTexts[] = {"25.3", "00.5", "-05.2", "-2553.5", "123.4", "00.0", "0", "", "6553.5",
                              "1234567890.123", "温度", " 1 ", "Ág"};

void Fill(Window& w, int shift)
{
    for (int k = 0; k < live::Grid::kPoints; ++k)
        w.form.grid.txtValue1(k).setText(QString::fromUtf8(kTexts[(k + shift) % std::size(kTexts)]));
}

}  // namespace

class TestGridPicture : public QObject {
    Q_OBJECT
private slots:
    // The picture's boxes against boxes that all paint themselves: after
    // each of several polls' changes on the screen, and drawn whole.
    void looksAsBoxesPaintingThemselves_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("kind");  // the first point's sensor kind
        QTest::newRow("64 points") << 64 << 11;
        QTest::newRow("16 points, 温度 under the first box") << 16 << 0;
        QTest::newRow("2 points, 环境湿度") << 2 << 2;
        QTest::newRow("no points") << 0 << 11;
    }
    void looksAsBoxesPaintingThemselves()
    {
        QFETCH(int, points);
        QFETCH(int, kind);
        Window w(points);
        w.form.grid.DivShow(0, kind);
        for (int poll = 0; poll < 4; ++poll) {
            Fill(w, poll);
            w.form.grid.setValueColor(poll, poll % 2 ? Qt::red : Qt::black);
            const QImage onScreen = w.screen(), drawn = w.drawn(), grabbed = w.grabbed();
            w.picture->setStandingIn(false);
            QCOMPARE(w.screen(), onScreen);
            QCOMPARE(w.drawn(), drawn);
            QCOMPARE(w.grabbed(), grabbed);
            w.picture->setStandingIn(true);
            QCOMPARE(w.screen(), onScreen);
        }
    }

    // Which boxes the picture paints: plain ones with nothing reaching into them.
    void paintsThePlainBoxesOnly()
    {
        Window w(64);
        Fill(w, 0);
        w.settle();
        for (int k = 0; k < live::Grid::kPoints; ++k) {
            const QString text = w.box(k)->text();
            const bool wide = text == u"1234567890.123";
            QCOMPARE(w.picture->paints(w.box(k)), !wide);
        }
        // A long caption reaches under its box; selected text the picture does not draw.
        w.form.grid.DivShow(0, 2);
        w.box(1)->setSelection(0, 2);
        w.settle();
        QVERIFY(!w.picture->paints(w.box(0)));
        QVERIFY(!w.picture->paints(w.box(1)));
        const QImage selected = w.screen();
        w.box(1)->deselect();
        w.form.grid.DivShow(0, 13);
        w.form.grid.lblValue(0).setText(QStringLiteral("1"));
        w.settle();
        QVERIFY(w.picture->paints(w.box(0)));
        QVERIFY(w.picture->paints(w.box(1)));
        QVERIFY(w.screen() != selected);
        // Focus changes the panel's look: painted as the box would, either way.
        w.box(5)->setFocus();
        const QImage focused = w.screen();
        w.picture->setStandingIn(false);
        QCOMPARE(w.screen(), focused);
    }

    // A poll's new values: one paint, of the picture, and none of a box.
    void aPollPaintsThePictureOnce()
    {
        Window w(64);
        struct Paints : QObject {
            QHash<QString, int> by;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++by[o->objectName()];
                return false;
            }
        } paints;
        qApp->installEventFilter(&paints);
        for (int k = 0; k < live::Grid::kPoints; ++k)
            w.form.grid.txtValue1(k).setText(QStringLiteral("%1.%2").arg(k + 10).arg(k % 10));
        w.settle();
        qApp->removeEventFilter(&paints);
        QCOMPARE(paints.by.value(QStringLiteral("Picture3_0")), 1);
        for (int k = 0; k < live::Grid::kPoints; ++k)
            QCOMPARE(paints.by.value(QStringLiteral("txtValue1_%1").arg(k)), 0);
        QCOMPARE(w.box(63)->text(), QStringLiteral("73.3"));
    }
};

QTEST_MAIN(TestGridPicture)
#include "test_grid_picture.moc"
