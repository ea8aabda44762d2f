// "快速下载" beside the one-key download: off unless download.set says so,
// kept there when the operator ticks it, and a download with it ticked
// reads the same blocks into page.txt, the record boxes and the decoding as
// one at the specified pause, only sooner. Offscreen, on virtual time.
#include "record_memory.h"
#include "window_fixture.h"

#include "bus/reply_frame.h"
#include "records/block_loop_core.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>

using testing::Window;

namespace {

constexpr int kPoints = 2;
constexpr int kHeld = 40;  // four blocks

struct Download {
    qint64 elapsedMs = 0;
    QByteArray page;
    QString source;
    QString decoded;
    QString notice;
};

// The one-key download of a fresh window, with "快速下载" as given; the
// logger leaves a block read unanswered sooner than gapMs after its last reply.
Download RunDownload(bool fast, int gapMs = 0)
{
    Window w;
    w.form.shared.PointCount = kPoints;
    sim::RecordMemory::Fill(w.rig.model, kPoints, kHeld);
    w.rig.model.memoryReadGapMs = gapMs;
    w.window.tabs()->setCurrentIndex(0);
    auto* box = w.find<QCheckBox>("chkFastDownload");
    if (box->isChecked() != fast)
        box->click();
    const qint64 start = w.rig.clock.nowMs();
    w.click("cmdReadAllpage");
    Download d;
    d.elapsedMs = w.rig.clock.nowMs() - start;
    d.page = w.rig.readFile(QStringLiteral("page.txt"));
    d.source = w.form.records.txtReceive.text();
    d.decoded = w.form.records.txtHaveDone.text();
    d.notice = w.find<QLabel>("lblStatus")->text();
    return d;
}

}  // namespace

class TestFastDownload : public QObject {
    Q_OBJECT
private slots:
    void offUntilTickedAndThenKept()
    {
        Window first;
        first.window.tabs()->setCurrentIndex(0);
        auto* box = first.find<QCheckBox>("chkFastDownload");
        QCOMPARE(box->text(), QStringLiteral("快速下载"));
        QVERIFY(!box->isChecked());
        QVERIFY(box->isVisible());
        // Right under the one-key download, in its column.
        const QWidget* button = first.find<QWidget>("cmdReadAllpage");
        QCOMPARE(box->parentWidget(), button->parentWidget());
        QVERIFY(box->geometry().top() >= button->geometry().bottom());
        QVERIFY(box->geometry().top() - button->geometry().bottom() < button->geometry().height());
        QVERIFY(box->geometry().left() < button->geometry().right() && box->geometry().right() > button->geometry().left());
        box->click();
        QVERIFY(first.form.records.fastDownload());
        QCOMPARE(first.rig.readFile(QStringLiteral("download.set")), QByteArray("fast_download = yes\r\n"));

        // The next window in the same program folder opens with it ticked.
        ui::FormLogic again{{first.rig.port, first.rig.clock, first.rig.dialogs, first.rig.files, first.rig.folder.path()}};
        ui::MainWindow window{again};
        QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("chkFastDownload"))->isChecked());

        box->click();
        QCOMPARE(first.rig.readFile(QStringLiteral("download.set")), QByteArray("fast_download = no\r\n"));
        ui::FormLogic third{{first.rig.port, first.rig.clock, first.rig.dialogs, first.rig.files, first.rig.folder.path()}};
        QVERIFY(!third.records.fastDownload());
    }

    void sameBlocksSooner()
    {
        const Download specified = RunDownload(false);
        const Download fast = RunDownload(true);
        QCOMPARE(fast.page, specified.page);
        QCOMPARE(fast.source, specified.source);
        QCOMPARE(fast.decoded, specified.decoded);
        QCOMPARE(fast.decoded.count(QStringLiteral("\r\n")), kHeld);
        // Four blocks: the specified pause after each, or the line's gap.
        QCOMPARE(specified.elapsedMs - fast.elapsedMs, 4 * (records::kSpecifiedPauseMs - bus::SilenceMs(9600)));
    }

    // A logger that needs a pause: the fast download misses block 0, says
    // so, and reads it and the rest at the specified pace.
    void fallsBackAndSaysSo()
    {
        const Download specified = RunDownload(false);
        const Download fast = RunDownload(true, 300);
        QCOMPARE(fast.notice, QStringLiteral("第 0 块快速读取失败，本次下载其余各块按每块 600 毫秒的间隔读取。"));
        QCOMPARE(fast.page, specified.page);
        QCOMPARE(fast.decoded, specified.decoded);
    }
};

QTEST_MAIN(TestFastDownload)
#include "test_fast_download.moc"
