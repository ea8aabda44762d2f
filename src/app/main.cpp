#include "app_icon.h"
#include "cli/run.h"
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

// "--program-folder DIR" (or "--program-folder=DIR") alone opens the window
// on that folder; any other argument is a command line.
std::optional<QString> WindowFolderOption(int argc, char** argv)
{
    const QByteArray option("--program-folder");
    if (argc == 2 && QByteArray(argv[1]).startsWith(option + '='))
        return QString::fromLocal8Bit(argv[1] + option.size() + 1);
    if (argc == 3 && QByteArray(argv[1]) == option)
        return QString::fromLocal8Bit(argv[2]);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    // Any other argument: one command without a window (QCoreApplication, no display).
    const std::optional<QString> folderOption = WindowFolderOption(argc, argv);
    if (argc > 1 && !folderOption)
        return cli::Main(argc, argv);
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
    const QString problem = folderOption && folderOption->isEmpty()
                                ? QStringLiteral("--program-folder names no folder")
                                : platform::PrepareProgramFolder(chosen, QCoreApplication::applicationDirPath());
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "logger-tool: %s\n", qPrintable(problem));
        const bool named = folderOption || chosen.source == platform::FolderSource::Environment;
        QMessageBox::critical(nullptr, QStringLiteral("logger-tool"), problem);
        if (named)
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
