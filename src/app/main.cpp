#include "app_icon.h"
#include "cli/run.h"
#include "platform/disk_files.h"
#include "platform/qt_serial_port.h"
#include "platform/system_clock.h"
#include "ui/form_logic.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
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

int main(int argc, char** argv)
{
    // Any argument: one command without a window (QCoreApplication, no display).
    if (argc > 1)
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

    // Settings files, ports/ and the record files live beside the executable.
    const QString programFolder = QCoreApplication::applicationDirPath();
    platform::QtSerialPort port(programFolder);
    platform::SystemClock clock;
    ui::QtDialogs dialogs;
    platform::DiskFiles files;
    ui::FormLogic form({port, clock, dialogs, files, programFolder});
    ui::MainWindow window(form);
    dialogs.setParent(&window);
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    QTimer::singleShot(0, &form, &ui::FormLogic::load);
    return app.exec();
}
