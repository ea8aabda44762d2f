/*
 * Builds the settings shared by all commands from the command line, falling back on the settings
 * files in the program folder. The folder is settled first, because the port choice and both files
 * depend on it. A bad option ends the work at once with a usage error, while a settings file that
 * cannot be used only adds a warning and leaves default values in force. Values taken from a file
 * are range-checked like typed ones before they are accepted.
 */
#include "common_settings.h"

#include "option_values.h"
#include "station_list.h"
#include "lines/line_settings.h"
#include "bus/settings_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace cli {
namespace {

// nullopt means the file could not be opened; an empty file gives an empty array. The warnings
// below rely on that difference.
std::optional<QByteArray> ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

Checked<int> ParseBaud(const QString& text)
{
    bool ok = false;
    const int baud = text.toInt(&ok);
    // Both tests are needed: "fast" fails the conversion, while "1200" converts well but is not in
    // kBaudRates.
    if (!ok || !kBaudRates.contains(baud))
        return UsageError(QStringLiteral("--baud %1: the logger runs at 9600, 19200 or 38400").arg(text));
    return baud;
}

}  // namespace

Checked<CommonSettings> ResolveCommon(const Invocation& inv, const QString& defaultProgramFolder)
{
    CommonSettings s;
    s.json = inv.has(QStringLiteral("json"));
    s.quiet = inv.has(QStringLiteral("quiet"));
    s.verbose = inv.has(QStringLiteral("verbose"));
    if (s.quiet && s.verbose)
        return UsageError(QStringLiteral("--quiet and --verbose contradict each other"));
    s.user = inv.value(QStringLiteral("user"));
    if (inv.has(QStringLiteral("user")) && s.user.isEmpty())
        return UsageError(QStringLiteral("--user needs an account name"));
    s.passwordFile = inv.value(QStringLiteral("password-file"));
    // The password file is refused without --user, since there would be no account for it to
    // belong to; an empty file name is refused too.
    if (inv.has(QStringLiteral("password-file")) && (s.passwordFile.isEmpty() || !inv.has(QStringLiteral("user"))))
        return UsageError(QStringLiteral("--password-file FILE goes with --user NAME"));

    s.programFolder = defaultProgramFolder;
    if (inv.has(QStringLiteral("program-folder"))) {
        const QString folder = inv.value(QStringLiteral("program-folder"));
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return UsageError(QStringLiteral("--program-folder %1: there is no such folder").arg(folder));
        // Made absolute, so that paths built from it do not depend on the current directory later
        // on.
        s.programFolder = QFileInfo(folder).absoluteFilePath();
    }
    const QDir folder(s.programFolder);

    if (inv.has(QStringLiteral("baud"))) {
        const Checked<int> baud = ParseBaud(inv.value(QStringLiteral("baud")));
        if (!baud)
            return baud.refusal();
        s.baud = *baud;
    }
    // Both waits follow one rule, a whole number from 0 to kLongestLineWaitMs, and are stored
    // through the pointer paired with the name. An option not given keeps its 0.
    for (const auto& [name, into] : {std::pair{QStringLiteral("wait-ms"), &s.replyWaitMs},
                                     std::pair{QStringLiteral("connect-pause-ms"), &s.connectPauseMs}}) {
        if (!inv.has(name))
            continue;
        const Checked<int> ms = ParseWhole(QStringLiteral("--") + name, inv.value(name), 0, lines::kLongestLineWaitMs);
        if (!ms)
            return ms.refusal();
        *into = *ms;
    }
    s.unattended = inv.command && (inv.command->id == CommandId::Download || inv.command->id == CommandId::Poll);
    if (inv.has(QStringLiteral("port"))) {
        const Checked<PortChoice> port = ParsePort(inv.value(QStringLiteral("port")), s.programFolder);
        if (!port)
            return port.refusal();
        s.port = *port;
    }
    // comm.set is read as soon as one of the two options is missing, and then only the missing one
    // is taken from it: with --port given and --baud not, the port in the file is ignored.
    const bool usesLine = inv.command && inv.command->usesLine;
    if (usesLine && (!inv.has(QStringLiteral("port")) || !inv.has(QStringLiteral("baud")))) {
        const QString path = folder.filePath(QStringLiteral("comm.set"));
        const auto bytes = ReadFile(path);
        const bus::CommParse comm = bus::ParseCommSet(bytes.value_or(QByteArray()));
        // A file that is missing or not well formed gives nothing at all: the defaults of
        // CommSettings replace it as a whole, so no half-read value gets through.
        const bus::CommSettings settings = bytes && comm.wellFormed ? comm.settings : bus::CommSettings{};
        if (!bytes || !comm.wellFormed) {
            // Only the values really taken are named, so with --port given the warning speaks of
            // the baud rate alone.
            QStringList used;
            if (!inv.has(QStringLiteral("port")))
                used << QStringLiteral("COM%1").arg(settings.PortNumber);
            if (!inv.has(QStringLiteral("baud")))
                used << QStringLiteral("%1 baud").arg(settings.BaudRate);
            s.warnings << QStringLiteral("%1 %2; using %3 as the window does")
                              .arg(path, bytes ? QStringLiteral("is not well formed") : QStringLiteral("cannot be read"),
                                   used.join(QStringLiteral(" at ")));
        }
        if (!inv.has(QStringLiteral("port"))) {
            if (settings.PortNumber < 1)
                return UsageError(QStringLiteral("%1 holds port %2; give --port").arg(path, QString::number(settings.PortNumber)));
            s.port = PortNumbered(settings.PortNumber, s.programFolder);
        }
        if (!inv.has(QStringLiteral("baud"))) {
            if (!kBaudRates.contains(settings.BaudRate))
                return UsageError(QStringLiteral("%1 holds %2 baud; give --baud 9600, 19200 or 38400")
                                      .arg(path, QString::number(settings.BaudRate)));
            s.baud = settings.BaudRate;
        }
    }

    // Tested here because the port may have come from --port or from comm.set. A command that does
    // not use the line passes even with a port problem.
    if (usesLine && !s.port.problem.isEmpty())
        return UsageError(QStringLiteral("%1; nothing was sent").arg(s.port.problem));

    if (inv.has(QStringLiteral("station"))) {
        const Checked<QVector<int>> stations = ParseStationList(inv.value(QStringLiteral("station")), QStringLiteral("--station"));
        if (!stations)
            return stations.refusal();
        s.stations = *stations;
        s.stationsGiven = true;
    } else if (inv.command && inv.command->usesStation) {
        const QString path = folder.filePath(QStringLiteral("ModSet.set"));
        const auto bytes = ReadFile(path);
        const bus::ModParse mod = bus::ParseModSet(bytes.value_or(QByteArray()));
        int station = 2;  // the station field's text before ModSet.set is read
        if (mod.settings.StationAddress) {
            // A stored address of 0 is run as station 1, so it passes the range test below; a
            // stored 300 does not and is refused.
            station = *mod.settings.StationAddress == 0 ? 1 : *mod.settings.StationAddress;
        } else {
            s.warnings << QStringLiteral("%1 %2; using station 2 as the window does")
                              .arg(path, bytes ? QStringLiteral("holds no station") : QStringLiteral("cannot be read"));
        }
        if (station < kFirstStation || station > kLastStation)
            return UsageError(QStringLiteral("%1 holds station %2, outside 1..255; give --station").arg(path, QString::number(station)));
        s.stations = {station};
    }
    return s;
}

}  // namespace cli
