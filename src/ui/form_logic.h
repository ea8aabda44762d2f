#pragma once
#include "accounts/window_login.h"
#include "archive_feed/keeper.h"
#include "analysis_page/archive_keeper.h"
#include "archive/archive_settings.h"
#include "config/device_config.h"
#include "decoding/exporting.h"
#include "panel/context.h"
#include "panel/line_setup.h"
#include "panel/port_settings.h"
#include "live/grid.h"
#include "live/polling.h"
#include "publish/poll_publishing.h"
#include "platform/kept_files_dialogs.h"
#include "records/records.h"
#include "sensors/sensors.h"
#include "traffic/history.h"

#include <QObject>

namespace ui {

struct Services {
    platform::SerialPort& port;
    platform::Clock& clock;
    platform::Dialogs& dialogs;
    platform::Files& files;
    QString programFolder;
};

// Everything behind the window, without a widget: the shared state, the link
// and the operations of every page. The window binds to it; tests drive it.
class FormLogic : public QObject {
    Q_OBJECT
public:
    explicit FormLogic(const Services& services, QObject* parent = nullptr);

    panel::Shared shared;
    bus::Link link;
    panel::Echo echo;
    traffic::History traffic;  // every exchange of the link, for the traffic window
    // The operator's dialogs: no file chosen to save into takes the place of
    // the archive, its outbox or a settings file.
    platform::KeptFilesDialogs dialogs;
    panel::Context ctx;
    panel::PortSettings ports;
    panel::LineSetup lineSetup;  // line.set: the least reply wait, the pause after connecting; network lines
    live::Grid grid;
    live::Polling polling;
    publish::PollPublishing publishing;  // the cyclic poll's live values over MQTT, as mqtt.set says
    config::DeviceConfig device;
    records::Records records;
    decoding::Exporting exporting;
    sensors::Sensors sensors;
    // The installation's archive and site: archive.set, else the program
    // folder's archive.sqlite and the host name.
    archive::ArchiveChoice archiveChoice;
    // The window's one handle on the records archive: every decoding merged
    // into it, for the analysis page; its problems told as the operator's boxes.
    analysis_page::ArchiveKeeper archive;
    // Every write to a logger and every serial read and write, kept in the
    // same archive; the window works on without it.
    archive_feed::Keeper trail;

    // The login once the archive has accounts: at start, after the idle
    // time (login.set), and before whatever the archive records or writes
    // to the logger; entries then name the account.
    accounts::WindowLogin login;

    // Before load: the login when the archive has accounts. False when the
    // operator cancelled it: the tool closes.
    bool logInAtStart();
    // Loading of frmMain: the start-up sequence, then publishing as mqtt.set says.
    void load();

private:
    // Whether the archive has accounts, on a connection of its own that only
    // reads, so the look neither opens the records' archive nor tells of it.
    std::optional<bool> accountsOn();

    std::unique_ptr<platform::Timer> idleTimer_;  // looks for the idle time while a login is on
    std::unique_ptr<archive::Archive> accountsLook_;
    std::optional<qint64> accountsLookFailedMs_;  // when the last look could not open the archive
};

}  // namespace ui
