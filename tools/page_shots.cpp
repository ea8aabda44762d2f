// page-shots: opens the tool's window against the simulated logger on a
// pseudo-terminal, lets it start up and poll, and saves a picture of each
// page: page-1.png .. page-4.png in the folder given, and of the traffic
// window with the exchanges of all that: traffic.png. Then a week of a cold
// store (cold_store_week.h) goes into the archive beside the download, and
// the analysis page shows it: analysis.png.
#include "cold_store_week.h"
#include "pty_server.h"
#include "scripted_dialogs.h"

#include "analysis_page/point_infos.h"
#include "analysis_page/quick_range.h"
#include "platform/disk_files.h"
#include "platform/qt_serial_port.h"
#include "platform/system_clock.h"
#include "ui/form_logic.h"
#include "ui/main_window.h"
#include "language/translators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

QString kSuffix;  // "-en" for the English pictures

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Saves a picture of the widget; false after saying why not.
bool Save(QWidget& widget, const QString& path)
{
    if (!widget.grab().save(path)) {
        fprintf(stderr, "page-shots: cannot write %s\n", qPrintable(path));
        return false;
    }
    printf("%s\n", qPrintable(path));
    return true;
}

void Click(QWidget& window, const char* name)
{
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->click();
}

constexpr int kAnalysisPage = 4;

// The cold store's week merged into the archive with its names and limits,
// shown whole on the analysis page.
bool ShowColdStore(ui::FormLogic& form, ui::MainWindow& window, platform::Clock& clock, const QString& out)
{
    const archive::MergeResult merged = form.archive.merge(tools::ColdStoreWeek(), QStringLiteral("示例"));
    archive::Archive* store = form.archive.archive();
    if (!merged.ok() || !store) {
        fprintf(stderr, "page-shots: the archive took no records: %s\n", qPrintable(merged.problem.message()));
        return false;
    }
    store->setLoggerName(tools::kColdStoreStation, tools::kColdStoreName);
    for (const analysis::PointInfo& point : tools::ColdStorePoints())
        store->setPointSetting(merged.logger, analysis_page::SettingOf(point, analysis_page::DefaultPointInfo(
                                                                                  point.number, form.shared.SensorKind)));
    for (const archive::SerialTableRead& read : tools::ColdStoreSerialReads())
        store->noteSerialTable(read);
    for (const archive::CalibrationRecord& record : tools::ColdStoreCalibrations())
        store->noteCalibration(record, {});
    // The page shows the logger of the latest merge when it is shown.
    window.tabs()->setCurrentIndex(kAnalysisPage);
    auto* quick = window.findChild<QComboBox*>(QStringLiteral("cboQuickRange"));
    if (!quick) {
        fprintf(stderr, "page-shots: no analysis page\n");
        return false;
    }
    const int everything = quick->findData(int(analysis_page::QuickRange::Everything));
    quick->setCurrentIndex(everything);
    emit quick->activated(everything);
    clock.waitFor(200, {});
    return Save(window, QDir(out).filePath(QStringLiteral("analysis%1.png").arg(kSuffix)));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // "--lang en" first: the English window, its pictures named page-1-en.png ...
    QStringList args = QCoreApplication::arguments().mid(1);
    const language::Asked lang = language::FromArguments(args);
    if (!lang.problem.isEmpty()) {
        fprintf(stderr, "page-shots: %s\n", qPrintable(lang.problem));
        return 1;
    }
    if (const qsizetype at = args.indexOf(QStringLiteral("--lang")); at >= 0)
        args.remove(at, 2);
    args.removeIf([](const QString& a) { return a.startsWith(QStringLiteral("--lang=")); });
    const bool english = lang.language == language::Language::English;
    if (const QString missing = language::InstallWindowTranslators(app, lang.language.value_or(language::Language::Chinese));
        !missing.isEmpty())
        fprintf(stderr, "page-shots: %s\n", qPrintable(missing));
    kSuffix = english ? QStringLiteral("-en") : QString();
    const QString out = !args.isEmpty() ? args.first() : QStringLiteral(".");
    QDir().mkpath(out);

    QTemporaryDir folder;
    WriteFile(folder.filePath("comm.set"), "4,9600\r\n");
    WriteFile(folder.filePath("ModSet.set"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n");
    sim::LoggerModel model;
    model.station = 1;  // the default of the sensor serial boxes too
    sim::InstallStandardFeatures(model);
    model.setReg(161, 12);
    model.setReg(138, 40);
    sim::PtyServer server(model);
    if (!server.start() || !server.linkAs(folder.path(), 4)) {
        fprintf(stderr, "page-shots: no pseudo-terminal: %s\n", qPrintable(server.errorString()));
        return 1;
    }

    platform::QtSerialPort port(folder.path());
    platform::SystemClock clock;
    testing::ScriptedDialogs dialogs;  // no modal box may stop the pictures
    platform::DiskFiles files;
    ui::FormLogic form({port, clock, dialogs, files, folder.path()});
    ui::MainWindow window(form);
    window.show();
    form.load();
    Click(window, "comDoOnce");  // one live poll fills the grid
    Click(window, "cmdReadAllpage");
    Click(window, "cmdTimeRead");
    Click(window, "cmdReadSet_0");
    Click(window, "cmdReadSensorID");
    for (const auto& asked : dialogs.asked)
        fprintf(stderr, "page-shots: the tool said: %s\n", qPrintable(asked.text));

    int failures = 0;
    constexpr int kSpecifiedPages = 4;
    for (int page = 0; page < kSpecifiedPages; ++page) {
        window.tabs()->setCurrentIndex(page);
        if (page == 1)  // the decoded records rather than the raw text
            if (auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab2")))
                tabs->setCurrentIndex(0);
        clock.waitFor(200, {});
        failures += Save(window, QDir(out).filePath(QStringLiteral("page-%1%2.png").arg(page + 1).arg(kSuffix))) ? 0 : 1;
    }

    Click(window, "cmdTraffic");
    if (auto* traffic = window.findChild<QWidget*>(QStringLiteral("frmTraffic"))) {
        clock.waitFor(200, {});
        failures += Save(*traffic, QDir(out).filePath(QStringLiteral("traffic%1.png").arg(kSuffix))) ? 0 : 1;
    } else {
        fprintf(stderr, "page-shots: no traffic window\n");
        ++failures;
    }

    failures += ShowColdStore(form, window, clock, out) ? 0 : 1;
    return failures ? 1 : 0;
}
