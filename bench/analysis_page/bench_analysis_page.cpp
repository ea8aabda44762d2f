// Prints how the analysis page does on a year of records at one a minute
// with 64 points (525,600 records), offscreen: opening the chart of the whole
// year with all 64 points (the archive's read, the recording, the reducers
// and the chart drawn), its statistics, a zoom and a pan step redrawn, and
// the tool's resident memory while it shows that year. The archive is made
// by a child run of this program, and the memory is that of another child
// run that only opens the window on the year, as the operator would. Also
// the check of the archive's hash chain the page starts when it opens the
// archive: how long it takes off the event loop, and the longest the event
// loop waited meanwhile.
#include "year_archive.h"

#include "rig.h"
#include "scripted_dialogs.h"

#include "analysis_page/chain_watch.h"
#include "analysis_page/columns_recording.h"
#include "analysis_page/range_study.h"
#include "analysis_page/statistics_rows.h"
#include "ui/analysis_chart.h"
#include "ui/form_logic.h"
#include "ui/main_window.h"
#include "ui/page_analysis.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

QTextStream out(stdout);

// Each figure as soon as it is measured.
void Flush() { out.flush(); }

double Ms(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// "VmRSS" or "VmHWM" of this process in MB.
double MemoryMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// The chart drawn now, as a screen would show it: what is queued handled,
// then the whole view painted.
void Paint(ui::AnalysisChart& chart)
{
    QCoreApplication::processEvents();
    const QImage shown = chart.grab().toImage();
    Q_UNUSED(shown);
}

// The tool as the operator runs it, in a process of its own: the window
// on the program folder, the analysis page on "全部" of the year; prints
// its resident memory then.
int ShowYear(const QString& folder)
{
    sim::LoggerModel model;
    sim::ManualClock clock;
    sim::FakePort port{model, clock};
    testing::ScriptedDialogs dialogs;
    platform::DiskFiles files;
    ui::FormLogic form({port, clock, dialogs, files, folder});
    ui::MainWindow window(form);
    window.resize(1280, 900);
    window.show();
    window.tabs()->setCurrentIndex(4);
    auto* quick = window.findChild<QComboBox*>(QStringLiteral("cboQuickRange"));
    const int everything = quick->findData(int(analysis_page::QuickRange::Everything));
    quick->setCurrentIndex(everything);
    emit quick->activated(everything);
    auto* page = window.findChild<ui::AnalysisPage*>(QStringLiteral("pageAnalysis"));
    Paint(*page->chart());
    const QImage shown = window.grab().toImage();
    out << QStringLiteral("resident memory of the tool showing the year (%1 records, %2 points): %3 MB, at most %4 MB\n")
               .arg(page->study().recording().records())
               .arg(page->study().shown().size())
               .arg(MemoryMb("VmRSS:"), 0, 'f', 0)
               .arg(MemoryMb("VmHWM:"), 0, 'f', 0);
    Flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "make") == 0) {
        QCoreApplication app(argc, argv);
        QString problem;
        if (!bench::MakeYearArchive(QString::fromLocal8Bit(argv[2]), &problem)) {
            out << problem << '\n';
            Flush();
            return 1;
        }
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "show") == 0)
        return ShowYear(QString::fromLocal8Bit(argv[2]));
    testing::Rig rig;
    const QString path = rig.folder.filePath(QStringLiteral("archive.sqlite"));

    QElapsedTimer timer;
    timer.start();
    QProcess maker;
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(QCoreApplication::applicationFilePath(), {QStringLiteral("make"), path});
    if (!maker.waitForFinished(-1) || maker.exitCode() != 0) {
        out << "the year's archive could not be made\n";
        Flush();
        return 1;
    }
    out << QStringLiteral("archive of %1 records, %2 points made in %3 s (%4 MB)\n")
               .arg(bench::kYearRecords)
               .arg(bench::kYearPoints)
               .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1)
               .arg(QFile(path).size() / 1e6, 0, 'f', 1);
    Flush();
    QProcess shower;
    shower.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    shower.start(QCoreApplication::applicationFilePath(), {QStringLiteral("show"), rig.folder.path()});
    if (!shower.waitForFinished(-1) || shower.exitCode() != 0) {
        out << "the tool showing the year did not end well\n";
        Flush();
        return 1;
    }

    ui::FormLogic form({rig.port, rig.clock, rig.dialogs, rig.files, rig.folder.path()});
    ui::MainWindow window(form);
    window.resize(1280, 900);
    window.show();
    auto* page = window.findChild<ui::AnalysisPage*>(QStringLiteral("pageAnalysis"));
    auto* quick = window.findChild<QComboBox*>(QStringLiteral("cboQuickRange"));
    ui::AnalysisChart* chart = page->chart();

    timer.restart();
    window.tabs()->setCurrentIndex(4);
    Paint(*chart);
    out << QStringLiteral("page shown on the last merge (open, integrity check, a day):  %1 ms\n").arg(Ms(timer), 7, 'f', 1);
    Flush();
    {
        // The check the page started runs on; the figures after it are taken
        // once it has ended. A timer of 5 ms shows whether the loop answered.
        qint64 longestWait = 0;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { longestWait = std::max(longestWait, sinceTick.restart()); });
        tick.start(5);
        QEventLoop loop;
        QObject::connect(&page->chainWatch(), &analysis_page::ChainWatch::changed, &loop, &QEventLoop::quit);
        if (page->chainWatch().state().stage == analysis_page::ChainState::Stage::Checking)
            loop.exec();
        const analysis_page::ChainState& chain = page->chainWatch().state();
        out << QStringLiteral("chain check of the year's archive off the event loop, done %1 ms after the tab was picked (%2 links, %3); "
                              "the event loop waited at most %4 ms meanwhile\n")
                   .arg(Ms(timer), 7, 'f', 1)
                   .arg(chain.check.links)
                   .arg(analysis_page::ChainStateText(chain))
                   .arg(longestWait);
        Flush();
    }

    archive::Archive& store = *form.archive.archive();
    const archive::Logger logger = store.logger(1).value;
    const archive::Answer<archive::Archive::Span> span = store.span(logger.id);
    const analysis::TimeWindow year{analysis::WallMs(span.value.first), analysis::WallMs(span.value.last)};
    {
        // The steps of opening the chart one by one, on a chart of their own
        // with the page's size; its records are gone before the page reads the year.
        timer.restart();
        const qint64 counted = store.count(analysis_page::QueryOf(logger.id, year)).value;
        const double countMs = Ms(timer);
        timer.restart();
        qint64 scanned = 0;
        store.scan(analysis_page::QueryOf(logger.id, year), [&](const archive::StoredRecord&) { return ++scanned, true; });
        out << QStringLiteral("the archive alone: count of %1 records %2 ms, scan without columns %3 ms\n")
                   .arg(counted)
                   .arg(countMs, 0, 'f', 1)
                   .arg(Ms(timer), 0, 'f', 1);
        Flush();

        analysis_page::RangeStudy study;
        timer.restart();
        const archive::Problem read = study.load(store, logger, year, form.shared.SensorKind);
        const double readMs = Ms(timer);
        if (!read.ok()) {
            out << read.message() << '\n';
            Flush();
            return 1;
        }
        timer.restart();
        study.prepareReducers(study.shown());
        QVector<ui::AnalysisChart::Line> lines;
        for (const analysis::Series& series : study.recording().series)
            lines.append({series, study.reducer(series.point.number), series.point.number - 1});
        const double reducersMs = Ms(timer);
        ui::AnalysisChart alone;
        alone.resize(chart->size());
        alone.show();
        timer.restart();
        alone.setLines(lines, study.recordWindow(), study.interval(), analysis::TemperatureScale::Celsius);
        Paint(alone);
        const double chartMs = Ms(timer);
        out << QStringLiteral("opening the chart of the year, 64 points:  %1 ms  (read %2, reducers %3, chart drawn %4;"
                              " %5 points drawn in %6 px)\n")
                   .arg(readMs + reducersMs + chartMs, 7, 'f', 1)
                   .arg(readMs, 0, 'f', 1)
                   .arg(reducersMs, 0, 'f', 1)
                   .arg(chartMs, 0, 'f', 1)
                   .arg(alone.pointsDrawn())
                   .arg(int(alone.chart()->plotArea().width()));
        Flush();
    }

    // The operator picks "全部": the archive's read, the recording, the
    // reducers, the chart and the statistics with their tables in one click.
    const int everything = quick->findData(int(analysis_page::QuickRange::Everything));
    quick->setCurrentIndex(everything);
    double wholePage = 1e18;
    for (int run = 0; run < 3; ++run) {
        timer.restart();
        emit quick->activated(everything);
        Paint(*chart);
        wholePage = std::min(wholePage, Ms(timer));
    }
    out << QStringLiteral("\"全部\" on the page: %1 records, %2 points, chart and statistics:  %3 ms (best of 3; "
                          "%4 changes of sensor marked)\n")
               .arg(page->study().recording().records())
               .arg(page->study().shown().size())
               .arg(wholePage, 7, 'f', 1)
               .arg(chart->markers().size());
    Flush();

    double statisticsMs = 1e18;
    analysis::Analysis figures;
    for (int run = 0; run < 3; ++run) {
        timer.restart();
        figures = page->study().analyse(analysis::kDefaultActivationKelvin);
        const writers::Table rows = analysis_page::StatisticsRows(figures, analysis::TemperatureScale::Celsius);
        statisticsMs = std::min(statisticsMs, Ms(timer));
    }
    int excursions = 0;
    for (const analysis::PointStatistics& s : figures.points)
        excursions += int(s.excursions.size());
    out << QStringLiteral("statistics of the year, 64 points:  %1 ms  (%2 gaps, %3 excursions; best of 3)\n")
               .arg(statisticsMs, 7, 'f', 1)
               .arg(figures.gaps.size())
               .arg(excursions);
    Flush();

    // Zoom in by a fifth around the middle down to a day, then pan by a
    // tenth; each step is the reduction of the 64 lines, the axes and the
    // chart painted, the best of three tries of the same step. The slowest
    // step counts.
    const auto step = [&](const analysis::TimeWindow& from, const std::function<void()>& move) {
        double best = 1e18;
        for (int run = 0; run < 3; ++run) {
            chart->setWindow(from);
            Paint(*chart);
            timer.restart();
            move();
            const double moved = Ms(timer);
            Paint(*chart);
            best = std::min(best, Ms(timer));
            if (qEnvironmentVariableIsSet("BENCH_STEPS"))  // each step's parts
                fprintf(stderr, "step: reductions and axes %.1f ms, painted by %.1f ms\n", moved, Ms(timer));
        }
        return best;
    };
    double zoomWorst = 0, zoomSum = 0;
    int zoomSteps = 0;
    chart->reset();
    for (analysis::TimeWindow w = chart->window(); w.span() > analysis::kDayMs; w = chart->window()) {
        const double ms = step(w, [&] { chart->zoomAround(w.from + w.span() / 2, 0.8); });
        zoomWorst = std::max(zoomWorst, ms);
        zoomSum += ms;
        ++zoomSteps;
    }
    out << QStringLiteral("zoom step (a fifth in), 64 points:  %1 ms worst, %2 ms mean over %3 steps\n")
               .arg(zoomWorst, 7, 'f', 1)
               .arg(zoomSum / zoomSteps, 0, 'f', 1)
               .arg(zoomSteps);
    Flush();
    double panWorst = 0;
    for (analysis::TimeWindow w : {analysis::TimeWindow{year.from, year.from + year.span() / 2},
                                   analysis::TimeWindow{year.from + 30 * analysis::kDayMs, year.from + 60 * analysis::kDayMs}}) {
        for (int k = 0; k < 10; ++k) {
            panWorst = std::max(panWorst, step(w, [&] { chart->pan(0.1); }));
            w = chart->window();
        }
    }
    out << QStringLiteral("pan step (a tenth), half a year and a month:  %1 ms worst\n").arg(panWorst, 7, 'f', 1);
    Flush();
    return 0;
}
