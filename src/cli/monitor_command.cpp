// monitor: the service that watches every line of its configuration until
// it is stopped; monitor pause|resume LINE through its control socket.
#include "commands.h"
#include "line.h"
#include "password_input.h"
#include "port_choice.h"

#include "accounts/accounts_note.h"
#include "accounts/directory.h"
#include "accounts/login_settings.h"

#include "monitor/control_socket.h"
#include "monitor/hang_up.h"
#include "monitor/line_thread.h"
#include "monitor/monitor_config.h"
#include "monitor/monitor_service.h"
#include "monitor/port_hold.h"
#include "monitor/service_manager.h"
#include "platform/clock.h"
#include "platform/qt_serial_port.h"

#include <QCoreApplication>
#include <QTimer>

namespace cli {
namespace {

// The faults of a configuration on stderr, one a line.
ExitCode Refuse(Session& session, const QVector<monitor::ConfigFault>& faults)
{
    for (const monitor::ConfigFault& fault : faults)
        session.warn(fault.text());
    // The closing words hold only because RunMonitor calls this before the control socket and the
    // service exist; a reload words its refusal itself.
    session.warn(QStringLiteral("the configuration was refused; nothing was started"));
    return ExitCode::Usage;
}

// The configuration read and checked, its ports too (as --port takes them).
monitor::ConfigReading ReadConfig(const QString& file, const QString& programFolder)
{
    // Port faults are added to those the reader found instead of ending at the first, so one run
    // shows them together. Start and reload both read through here and so judge a port alike.
    monitor::ConfigReading reading = monitor::ReadMonitorConfig(file, programFolder);
    for (const monitor::LineConfig& line : reading.config.lines) {
        if (line.port.isEmpty())
            continue;
        const Checked<PortChoice> port = ParsePort(line.port, programFolder);
        if (!port)
            reading.faults.append({file, QStringLiteral("line.%1/port").arg(line.name), port.refusal().message});
    }
    return reading;
}

// Each line on a thread of its own, its port noted as the monitor's while open.
monitor::LineHostFactory ThreadedLines(const QString& programFolder, const QString& config)
{
    // Folder and file are captured by value because the factory outlives this call: the service
    // asks it for lines later.
    return [programFolder, config](const monitor::LineConfig& line, const monitor::WatchTiming& timing) {
        // ReadConfig has put each non-empty port through the same ParsePort, and a configuration
        // with faults is dropped at start and at reload, so the result is dereferenced without a
        // test.
        const PortChoice port = *ParsePort(line.port, programFolder);
        // A numbered port is resolved to its device name, since NoteHold and DropHold both go by
        // the device; a port given as a device is used as it stands.
        const QString device =
            port.number > 0 ? platform::ResolvePortDevice(programFolder, port.number) : port.device;
        auto make = [programFolder] { return std::make_unique<platform::QtSerialPort>(programFolder); };
        auto open = [port, device, config, name = line.name, baud = line.baud](platform::SerialPort& serial) {
            // The cast holds because make, just above, builds a QtSerialPort; another port class
            // there needs a change here too.
            auto& qt = static_cast<platform::QtSerialPort&>(serial);
            // The line's settings go in before the port is opened. If they are not taken, the port
            // stays closed and no hold is noted.
            if (!qt.applySettings(platform::SettingsText(baud)))
                return platform::OpenResult::Failed;
            const platform::OpenResult result = port.number > 0 ? qt.open(port.number) : qt.openDevice(port.device);
            // Noted only after a successful open, so a failed try does not mark the device as the
            // monitor's.
            if (result == platform::OpenResult::Opened)
                monitor::NoteHold(device, config, name);
            return result;
        };
        // Undoes open in reverse: first the note, then the port, so the note does not outlast the
        // open port.
        auto close = [device](platform::SerialPort& serial) {
            monitor::DropHold(device);
            serial.close();
        };
        return std::make_unique<monitor::ThreadedLine>(line, timing, make, open, close);
    };
}

// The monitor's login, once its archive has accounts: the account of
// [monitor] account, its password from password_file (its user's alone),
// judged as any login. The account's name, empty while there are no
// accounts, or why the monitor may not start.
Checked<QString> MonitorLogin(Session& session, const monitor::MonitorConfig& config)
{
    const QString folder = session.common.programFolder;
    archive::Opening opening = archive::Archive::open(config.archive, {});
    if (!opening.archive) {
        // An unreadable archive stops the start only where a login may be due: accounts were noted
        // for this folder, or the configuration names an account. Otherwise the empty name lets
        // the service start.
        if (!accounts::AccountsNoted(folder) && config.account.isEmpty())
            return QString();  // the service tells of the archive as it always did
        return Refusal{ExitCode::File, QCoreApplication::translate("cli::Monitor", "the monitor's login cannot be checked: %1").arg(opening.problem.message())};
    }
    const auto required = accounts::Directory(*opening.archive, QStringLiteral("monitor")).required();
    if (!required.ok())
        return Refusal{ExitCode::File, QCoreApplication::translate("cli::Monitor", "the accounts of %1 cannot be read: %2")
                                           .arg(opening.archive->path(), required.problem.message())};
    // An account named for an archive that needs no login is refused as a usage error rather than
    // passed over, so the configuration cannot suggest a login that never takes place.
    if (!required.value) {
        if (!config.account.isEmpty())
            return Refusal{ExitCode::Usage, QCoreApplication::translate("cli::Monitor", "%1: monitor/account %2: the archive %3 has no accounts; leave it out")
                                                .arg(config.file, config.account, opening.archive->path())};
        return QString();
    }
    session.noteAccounts();
    if (config.account.isEmpty())
        return Refusal{ExitCode::Denied, QCoreApplication::translate("cli::Monitor", "the archive %1 has accounts: name the monitor's account in %2 "
                                            "(monitor/account and monitor/password_file); nothing was started")
                                             .arg(opening.archive->path(), config.file)};
    Checked<QByteArray> password = PasswordFromFile(config.passwordFile);
    if (!password)
        return password.refusal();
    // A second Directory over the same archive, now with the lockout limits of the login settings;
    // the first was only asked whether accounts are required.
    accounts::Directory directory(*opening.archive, QStringLiteral("monitor"),
                                  accounts::LoadLoginSettings(folder).settings.lockout);
    const accounts::Directory::Login login =
        directory.login(config.account, *password, session.clock.localNow().toMSecsSinceEpoch());
    // Wiped before the result is looked at, so the refusals below also return with this buffer
    // cleared.
    accounts::Wipe(*password);
    // A login turned down ends as Denied; one that could not be judged, because login.problem is
    // set, ends as File.
    if (!login.accepted())
        return Refusal{login.problem.ok() ? ExitCode::Denied : ExitCode::File,
                       QCoreApplication::translate("cli::Monitor", "monitor/account %1: %2; nothing was started").arg(config.account, login.refusal())};
    // The right password is not enough: the role must also allow downloads. The account is
    // dereferenced only here, after accepted() has been asked.
    if (!accounts::Allows(login.account->role, accounts::Action::Download))
        return Refusal{ExitCode::Denied, QCoreApplication::translate("cli::Monitor", "monitor/account %1 (%2) may not %3")
                                             .arg(config.account, accounts::RoleWord(login.account->role),
                                                  accounts::ActionText(accounts::Action::Download))};
    return config.account;
}

}  // namespace

// The order matters: configuration, login and control socket can each refuse while nothing runs
// yet; then reload, stop and watchdog are connected, and only then does the service start. The
// lambdas hold references to locals of this function, which stay alive because exec() returns
// before they are destroyed.
ExitCode RunMonitor(Session& session, const MonitorOptions& options)
{
    const QString folder = session.common.programFolder;
    const monitor::ConfigReading reading = ReadConfig(options.config, folder);
    if (!reading.ok())
        return Refuse(session, reading.faults);
    const Checked<QString> account = MonitorLogin(session, reading.config);
    if (!account)
        return session.fail(account.refusal());

    monitor::ServiceParts parts;
    parts.wallNow = [] { return QDateTime::currentDateTime(); };
    parts.lines = ThreadedLines(folder, options.config);
    parts.log = [&session](const QString& line) { session.warn(QStringLiteral("monitor: ") + line); };
    parts.timer = [&session] { return session.clock.createTimer(); };
    parts.account = *account;
    monitor::MonitorService service(reading.config, parts);

    const QString controlPath = monitor::ControlPath(options.config, reading.config.control);
    monitor::ControlSocket control(controlPath, [&service](const QString& request) {
        // Split at the first blank: "pause north" gives the verb "pause" and the line "north".
        // Without a blank the index is -1 and left() returns the whole text, so a bare "pause"
        // reaches pauseLine with an empty name.
        const qsizetype blank = request.indexOf(u' ');
        const QString verb = request.left(blank);
        const QString line = blank < 0 ? QString() : request.mid(blank + 1).trimmed();
        if (verb != u"pause" && verb != u"resume")
            return QStringLiteral("refused: pause LINE or resume LINE");
        if (!service.pauseLine(line, verb == u"pause"))
            return QStringLiteral("refused: no line %1").arg(line);
        // RunMonitorControl takes a reply that begins with "ok" as success and anything else as a
        // refusal, so these first words are part of the protocol.
        return QStringLiteral("ok: line %1 %2").arg(line, verb == u"pause" ? QStringLiteral("paused") : QStringLiteral("resumed"));
    });
    // listen() returns its problem as text, empty when it worked. It comes before service.start(),
    // so no line is watched by a monitor that cannot be reached.
    if (const QString problem = control.listen(); !problem.isEmpty())
        return session.fail({ExitCode::File, QStringLiteral("the control socket: %1").arg(problem)});

    monitor::ServiceManager manager;
    monitor::HangUp hangUp;
    QObject::connect(&hangUp, &monitor::HangUp::raised, &service, [&] {
        // Both ways out of this handler end in ready(), so the manager is not left waiting in the
        // reloading state.
        manager.reloading();
        const monitor::ConfigReading again = ReadConfig(options.config, folder);
        // Not sent through Refuse, whose last words are that nothing was started: here the service
        // runs on with the configuration it has.
        if (!again.ok()) {
            for (const monitor::ConfigFault& fault : again.faults)
                session.warn(QStringLiteral("monitor: ") + fault.text());
            session.warn(QStringLiteral("monitor: the new configuration was refused; the one in use is kept"));
            manager.ready(QStringLiteral("new configuration refused, %1 kept").arg(options.config));
            return;
        }
        session.warn(QStringLiteral("monitor: configuration read again"));
        service.reconfigure(again.config);
        manager.ready(QStringLiteral("watching %1 lines").arg(again.config.lines.size()));
    });
    // stop() does not leave the event loop itself; that happens when the service emits finished,
    // connected below.
    QObject::connect(&session.stop, &StopRequest::raised, &service, [&] {
        manager.stopping();
        service.stop();
    });
    // The watchdog hears from the monitor only while each line's thread
    // keeps ending its rounds; a line stuck for good gets the service restarted.
    QTimer watchdog;
    if (const qint64 interval = manager.watchdogMs(); interval > 0) {
        // A line may be silent for four poll intervals, but at least a minute: polling every 300 s
        // allows 1200000 ms, every 10 s would give 40000 and is raised to 60000. The 4LL keeps the
        // product in 64 bits.
        const qint64 allow = qMax<qint64>(60000, 4LL * reading.config.pollIntervalSeconds * 1000);
        // Twice within the manager's interval, so one late tick does not miss it: 30000 ms gives a
        // tick every 15000. The floor of 500 ms keeps a tiny interval from making a busy timer.
        watchdog.setInterval(int(qMax<qint64>(interval / 2, 500)));
        QObject::connect(&watchdog, &QTimer::timeout, &service, [&service, &manager, allow] {
            if (service.linesAlive(allow))
                manager.keepAlive();
        });
        watchdog.start();
    }
    // Queued, because exit() has no effect before exec() runs: a finished emitted earlier waits in
    // the queue and still ends the loop.
    QObject::connect(&service, &monitor::MonitorService::finished, QCoreApplication::instance(),
                     [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);

    session.warn(QStringLiteral("monitor: %1 lines, control at %2").arg(reading.config.lines.size()).arg(controlPath));
    service.start();
    // Known only after start(), so the service is already running and has to be stopped before the
    // command fails. ready() has not been called by then.
    if (!service.metricsProblem().isEmpty()) {
        service.stop();
        return session.fail({ExitCode::File, service.metricsProblem()});
    }
    manager.ready(QStringLiteral("watching %1 lines").arg(reading.config.lines.size()));
    const int code = QCoreApplication::exec();
    session.warn(QStringLiteral("monitor: stopped"));
    // The finished handler exits with 0; any other code means the loop was ended some other way.
    return code == 0 ? ExitCode::Done : ExitCode::Partial;
}

ExitCode RunMonitorControl(Session& session, const MonitorOptions& options)
{
    // Only the control entry is wanted, so the ports are not checked and faults do not end the
    // command: a running monitor can still be reached while its file is being edited. File and
    // entry must be those the monitor started with, or ControlPath gives another socket.
    const monitor::ConfigReading reading = monitor::ReadMonitorConfig(options.config, session.common.programFolder);
    const QString path = monitor::ControlPath(options.config, reading.config.control);
    QString error;
    const QString reply =
        monitor::SendControl(path, QStringLiteral("%1 %2").arg(options.pause ? "pause" : "resume", options.line), &error);
    // No exchange with the monitor ends as a Line failure; an answer other than "ok" is shown in
    // the monitor's own words as a usage error.
    if (!error.isEmpty())
        return session.fail({ExitCode::Line, error});
    if (!reply.startsWith(QLatin1String("ok")))
        return session.fail(UsageError(reply));
    session.console.out << reply << '\n';
    return ExitCode::Done;
}

}  // namespace cli
