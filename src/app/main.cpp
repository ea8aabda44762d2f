#include "app_icon.h"
#include "cli/run.h"
#include "platform/disk_files.h"
#include "lines/addressed_port.h"
#include "platform/system_clock.h"
#include "ui/form_logic.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    // Any argument: one command without a window (QCoreApplication, no display).
    if (argc > 1)
        return cli::Main(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("logger-tool"));
    app.setWindowIcon(AppIcon());

    // Settings files, ports/ and the record files live beside the executable.
    const QString programFolder = QCoreApplication::applicationDirPath();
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
    QTimer::singleShot(0, &form, &ui::FormLogic::load);
    return app.exec();
}
