#include "app_icon.h"
#include "cli/run.h"
#include "language/translators.h"
#include "platform/disk_files.h"
#include "platform/program_folder.h"
#include "lines/addressed_port.h"
#include "platform/system_clock.h"
#include "ui/activity_watch.h"
#include "ui/form_logic.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// A platform chosen by hand (offscreen for screenshots) needs no display.
bool HasDisplay()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

}  // namespace

#include <cstdio>
#include <optional>

namespace {

// What the window takes: "--program-folder DIR" (or "=DIR") opens it on
// that folder, "--lang en|zh" (or "=en") in that language. Any other
// argument makes a command line.
struct WindowOptions {
    std::optional<QString> folder;
    bool onlyWindowOptions = true;
};

WindowOptions ReadWindowOptions(int argc, char** argv)
{
    WindowOptions options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a.startsWith("--program-folder=")) {
            options.folder = QString::fromLocal8Bit(a.mid(17));
        } else if (a == "--program-folder" && i + 1 < argc) {
            options.folder = QString::fromLocal8Bit(argv[++i]);
        } else if (a.startsWith("--lang=")) {
        } else if (a == "--lang" && i + 1 < argc) {
            ++i;
        } else {
            options.onlyWindowOptions = false;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    // Any other argument: one command without a window (QCoreApplication, no display).
    const WindowOptions options = ReadWindowOptions(argc, argv);
    if (!options.onlyWindowOptions)
        return cli::Main(argc, argv);
    const std::optional<QString>& folderOption = options.folder;
    // Without a display Qt would end with a page about platform plugins;
    // the operator is better served by the one thing to try instead.
    if (!HasDisplay()) {
        std::fputs("logger-tool: no display to open the window on; logger-tool --help lists the commands, "
                   "which need none\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("logger-tool"));
    app.setWindowIcon(AppIcon());

    // Settings files, ports/ and the record files live in the program folder.
    const platform::ProgramFolder chosen = platform::ChooseProgramFolder(platform::ProcessClues(folderOption.value_or(QString())));
    const bool folderNamed = folderOption || chosen.source == platform::FolderSource::Environment;
    // Chinese unless --lang or language.set says English, whatever the
    // system locale: the window is Chinese as the operator knows it. Chosen
    // before the folder is prepared is said, so that it is said in that
    // language (a folder that is not there has no language.set: --lang or
    // Chinese).
    const language::WindowChoice lang = language::ChooseWindowLanguage(QCoreApplication::arguments(), chosen.path);
    for (const QString& said : {lang.problem, language::InstallWindowTranslators(app, lang.language)})
        if (!said.isEmpty())
            std::fprintf(stderr, "logger-tool: %s\n", qPrintable(said));
    const QString problem = folderOption && folderOption->isEmpty()
                                ? QCoreApplication::translate("app", "--program-folder names no folder")
                                : platform::PrepareProgramFolder(chosen, QCoreApplication::applicationDirPath());
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "logger-tool: %s\n", qPrintable(problem));
        QMessageBox::critical(nullptr, QStringLiteral("logger-tool"), problem);
        if (folderNamed)
            return 1;  // a folder the operator named and that is not there: nothing to open on
    }
    const QString programFolder = chosen.path;
    platform::SystemClock clock;
    lines::AddressedPort port(programFolder, clock);
    ui::QtDialogs dialogs;
    platform::DiskFiles files;
    ui::FormLogic form({port, clock, dialogs, files, programFolder});
    ui::MainWindow window(form);
    dialogs.setParent(&window);
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    ui::ActivityWatch activity([&form] { form.login.touch(); });
    app.installEventFilter(&activity);
    // Once the archive has accounts, nothing runs before the login; a cancelled one closes the tool.
    QTimer::singleShot(0, &form, [&form, &window] {
        if (form.logInAtStart())
            form.load();
        else
            window.close();
    });
    return app.exec();
}
