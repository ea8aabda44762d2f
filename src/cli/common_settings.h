#pragma once
#include "arguments.h"
#include "port_choice.h"
#include "refusal.h"

#include <QStringList>
#include <QVector>

namespace cli {

// The options every command takes, checked, with the defaults the window
// would use: port and baud rate from comm.set, the station from ModSet.set.
struct CommonSettings {
    QString programFolder;
    PortChoice port;
    int baud = 9600;
    QVector<int> stations;
    bool stationsGiven = false;  // --station was given
    bool json = false;
    int replyWaitMs = 0;         // --wait-ms: every reply waited for at least this long (0: the commands' own)
    int connectPauseMs = 0;      // --connect-pause-ms: after the line is opened, before the first frame
    bool unattended = false;     // download and poll: a network line that drops is tried again
    bool quiet = false;    // only errors on stderr
    bool verbose = false;  // every exchange on stderr, as the traffic window lists it
    QString user;          // --user: the tool account to log in as (empty: none given)
    QString passwordFile;  // --password-file: where its password is; empty: asked on the terminal
    QStringList warnings;        // settings files that could not be used, for stderr
};

inline const QVector<int> kBaudRates{9600, 19200, 38400};

// Reads comm.set only for a command that opens the line and ModSet.set only
// for one that runs per station, and only where the option is not given.
Checked<CommonSettings> ResolveCommon(const Invocation& inv, const QString& defaultProgramFolder);

}  // namespace cli
