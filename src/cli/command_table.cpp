/*
 * Holds the tool's command line as data: the common options, and for each command its id, name,
 * positional words, help texts and own options. BuildCommands fills the list on the first call of
 * Commands(), and CommonOptions() does the same for the shared options; both then hand out
 * references to the same lists. FindCommand, FindOption and CommandTakes search them by exact
 * name, and the pointers the first two return point into them. Several help texts repeat defaults
 * and limits that the option parsers enforce on their own, so such a figure has to be changed in
 * both places.
 */
#include "command_table.h"

#include "device/geometry.h"
#include "device/parameters.h"

namespace cli {
namespace {

// The empty value name is what sets a flag apart from an option made by Value. Names are read as
// Latin-1 and help as UTF-8, so a help text may hold characters such as 设置, while a name should
// stay plain ASCII.
OptionDef Flag(const char* name, const char* help) { return {QString::fromLatin1(name), {}, QString::fromUtf8(help)}; }
// valueName is the placeholder for the option's value. It must not be empty, or the entry would
// look the same as one made by Flag.
OptionDef Value(const char* name, const char* valueName, const char* help)
{
    return {QString::fromLatin1(name), QString::fromLatin1(valueName), QString::fromUtf8(help)};
}

// Options that several commands share are built once here and copied into their lists, which keeps
// the wording the same. They are set up during this file's static initialization, so Commands()
// may first be called only after that, from main onwards; BuildCommands would otherwise copy
// entries that are not built yet.
const OptionDef kTimeFrom = Value("from", "T", "first moment of the range");
const OptionDef kTimeTo = Value("to", "T", "last moment of the range");
// Offered by export, stats and report. archive sensors leaves it out and takes only --from and
// --to. ParseArchiveOptions refuses it together with either of those.
const OptionDef kLast = Value("last", "SPAN",
                              "instead of --from/--to: the 24h or 7d up to the logger's last record in the archive");
// The parsers of command_options refuse an empty value for it, because an empty archive name
// stands for the default.
const OptionDef kArchive =
    Value("archive", "FILE", "the archive file or a postgresql:// URL (default: archive.sqlite in the program folder)");

// Appends the entries in a fixed field order: id, name, positional words, summary, help, options
// and two flags. A name of two words is one string with a single space. The order of the entries
// matters to FindOption, which takes the first command that has an option of the wanted name.
// Where the two flags are left out, as for info, poll, download, clock and the param commands,
// CommandDef's own defaults apply.
QList<CommandDef> BuildCommands()
{
    QList<CommandDef> c;
    // The list of options is empty, so only the common ones go with ports, --json among them. Both
    // closing flags are spelled out as false; left out, the entry would take the defaults that
    // info, poll and the other logger commands use.
    c.append({CommandId::Ports, QStringLiteral("ports"), {},
              QStringLiteral("the COMn list with the device behind each and whether it is present"),
              QStringLiteral("Lists COM1..COM25 as the window does, and any further ports/COM<n> links of the\n"
                             "program folder: the device behind each and whether it is there. Nothing is sent.\n"
                             "--json prints a JSON array of {\"port\", \"device\", \"exists\", \"linked\"}."),
              {}, false, false});
    // --wait-ms and --station are not in this list because they are common options;
    // ParseScanOptions gives them their meaning for a scan. The 247 and the 100 ms in the text are
    // its kLastModbusStation and kGatewayAllowanceMs written out by hand, so they have to follow
    // those constants. scan is the only entry whose closing flags are true and false.
    c.append({CommandId::Scan, QStringLiteral("scan"), {},
              QStringLiteral("which stations answer a read of register 161, with their point count"),
              QStringLiteral("Reads register 161 (the number of measuring points in use) from each station in\n"
                             "turn, 1..247 unless --from/--to or --station say otherwise, each with the\n"
                             "shortest wait that the line time at the baud rate allows. Prints the station,\n"
                             "point count and reply time of each station that answers, and lists stations\n"
                             "whose reply was garbled. Exit 2 when none answered, 4 when a reply was garbled\n"
                             "or the scan was interrupted. --wait-ms is the wait for each station instead;\n"
                             "on a network line the shortest wait has 100 ms more for the gateway."),
              {Value("from", "A", "first station (default 1)"), Value("to", "B", "last station (default 247)")},
              true, false});
    // The word "fifteen" is plain text, while param get computes its range from
    // device::kParameterCount. A change of that constant has to be carried over here by hand.
    c.append({CommandId::Info, QStringLiteral("info"), {},
              QStringLiteral("point count, clock, record count, pointer and working parameters"),
              QStringLiteral("Reads the logger's point count, clock, record count and pointer and the fifteen\n"
                             "working parameters, and prints them as a table, or one JSON object."),
              {}});
    // The points option is written as a braced OptionDef because its help is put together with
    // arg, and Value takes only plain character strings. Its upper bound is the constant
    // ParsePollOptions checks with, so those two cannot drift apart. The interval's range and its
    // default of 1000 are typed here and have to follow PollOptions and its parser.
    c.append({CommandId::Poll, QStringLiteral("poll"), {},
              QStringLiteral("live values, as the window's poll"),
              QStringLiteral("Polls the live values as the window's poll does (function 3 from register 1),\n"
                             "until --count polls are done or Ctrl-C. Each poll prints the time\n"
                             "YYYY-MM-DD HH:MM:SS.mmm, then the values with one decimal, separated by tabs,\n"
                             "— where no sensor is; with --json one object {\"computer_time\", \"station\",\n"
                             "\"values\"} per line, null where no sensor is. Several\n"
                             "stations are polled in turn in each interval. With --mqtt each value of a poll\n"
                             "that passed the reply rule also goes to <prefix>/<site>/<station>/<point> as\n"
                             "{\"time\", \"value\", \"unit\"}; a broker that is away never holds the poll, and\n"
                             "what was sent and dropped is told on stderr at the end. On a network line that\n"
                             "drops, it tries again as download does and polls on once the line is back."),
              {{QStringLiteral("points"), QStringLiteral("N"),
                QStringLiteral("values to read, 1..%1 (default: the logger's point count)").arg(device::kMaxPoints)},
               Value("count", "K", "stop after K polls (default: until Ctrl-C)"),
               Value("interval-ms", "T", "time between polls, 1..65535 (default 1000)"),
               Value("mqtt", "URL",
                     "also publish each value: mqtt://[user@]host[:port][/prefix] (mqtts:// for TLS), the rest "
                     "from mqtt.set")}});
    // ParseDownloadOptions adds rules that the option texts do not spell out: --no-archive goes
    // neither with --archive nor with --clear-after, --json does not go with a FILE of -, and
    // --xls and --csv may not name the same file.
    c.append({CommandId::Download, QStringLiteral("download"), {},
              QStringLiteral("the one-key download: records into the archive, page.txt, a workbook or CSV"),
              QStringLiteral("Reads the record information and every block, decodes the records, merges them\n"
                             "into the archive and appends every block to page.txt as the window does. --xls\n"
                             "writes the workbook as 处理并导出EXCEL does, --csv the CSV of the analysis page.\n"
                             "In FILE, {station}, {date} (YYYY-MM-DD) and {time} (HHMM) are replaced; with\n"
                             "several stations FILE must hold {station}. Each station is its own archive\n"
                             "transaction; a silent station does not stop the others. Prints per station the\n"
                             "records read, new in the archive, already there, skipped and the failed blocks.\n"
                             "Ctrl-C stops after the current exchange, keeps and commits what was read, and\n"
                             "exits 4.\n"
                             "The next block goes out once the reply is in and the line has been quiet for\n"
                             "3.5 characters; from the first failed block on, the download pauses 600 ms\n"
                             "after every block as the window does, and says so. --block-pause-ms sets a\n"
                             "fixed pause instead.\n"
                             "--clear-after clears the logger's record memory only once every block was read\n"
                             "without a fault, the archive commit succeeded and the logger took no record\n"
                             "meanwhile; otherwise it clears nothing and says why. It is never asked about:\n"
                             "the flag is the answer. CLEARED is yes only when the count read back is 0,\n"
                             "unknown when the clear went out but no count came back.\n"
                             "With FILE - the file goes to standard output (one station) and the summary\n"
                             "to stderr.\n"
                             "On a network line (--port tcp://, rfc2217://, modbus-tcp://) that drops or does\n"
                             "not connect, it tries again after 1, 2, 4, 8, 16 s, then every 30 s, for up to\n"
                             "ten minutes, and reads a station that was cut again from its start."),
              {Value("xls", "FILE", "write the workbook (- for standard output)"),
               Value("csv", "FILE", "write the records as CSV (- for standard output)"),
               kArchive, Flag("no-archive", "do not merge into the archive"),
               Flag("clear-after", "clear the logger's records after a faultless download and commit"),
               Value("block-pause-ms", "N",
                     "pause N ms after every block, 0..65535; 600 is the window's pace (default: the next block "
                     "as soon as the line is quiet, 600 ms from the first failed block on)")}});
    // The 2 s in the text is kSetToleranceSeconds of the clock command, and the allowed drift is
    // the larger of it and --max-drift rounded down. With --max-drift 1 a read-back 2 s off still
    // counts as set; with --max-drift 10 one of 10 s does and one of 11 s does not. Without
    // --max-drift the allowance is 2 s.
    c.append({CommandId::Clock, QStringLiteral("clock"), {},
              QStringLiteral("the logger's clock against the computer's; --sync sets it"),
              QStringLiteral("Reads the logger's clock and prints it, the computer's time and the drift in\n"
                             "seconds. --sync writes the computer's time into the logger; with --max-drift,\n"
                             "only when the drift is over that many seconds. The clock is SET only when it is\n"
                             "read back within the allowed drift (--max-drift, and never less than 2 s);\n"
                             "a sync whose writes went out but whose read-back does not show that is not\n"
                             "set, says why and exits 4. A --sync without --max-drift writes the time even\n"
                             "when the read before it fails (the old time is then unknown)."),
              {Flag("sync", "write the computer's time"),
               Value("max-drift", "SECONDS", "with --sync: only when the drift is over this")}});
    // Indexes start at 0, hence the constant less one. %2 is the register of parameter 0, so
    // parameter N sits N registers further on. The point count may be read through this command,
    // though param set refuses it.
    c.append({CommandId::ParamGet, QStringLiteral("param get"), {QStringLiteral("N")},
              QStringLiteral("read working parameter N (0..%1)").arg(device::kParameterCount - 1),
              QStringLiteral("Reads working parameter N, 0..%1 (register %2 + N), as page 3 does.")
                  .arg(device::kParameterCount - 1)
                  .arg(device::kFirstParameterRegister),
              {}});
    // Each arg call replaces the lowest-numbered marker still left, whatever its place in the
    // text. The text names %3 and %4 before %1 and %2, so the chain has to stay lowest value,
    // highest value, last index, point count; putting it in reading order would print the indexes
    // as the limits.
    c.append({CommandId::ParamSet, QStringLiteral("param set"), {QStringLiteral("N"), QStringLiteral("VALUE")},
              QStringLiteral("write working parameter N and read it back"),
              QStringLiteral("Reads working parameter N, 0..%3 but not %4 (the point count, which page 3\n"
                             "only reads), writes VALUE (%1..%2, rounded to the nearest whole number as\n"
                             "page 3 does) there and reads it back; prints all three, and the audit entry\n"
                             "keeps the value before (a read before that fails does not hold the write\n"
                             "back). SET, and done (0), only when the logger holds the value written.")
                  .arg(device::kLowestRegisterValue)
                  .arg(device::kHighestRegisterValue)
                  .arg(device::kParameterCount - 1)
                  .arg(device::kPointCountParameter),
              {}});
    // ParseArchiveOptions demands --csv under the name it is handed as fileOption, so the two
    // spellings have to agree. A range is needed too: --last alone, or both --from and --to. The
    // closing flags false and true are shared with archive stats, archive sensors, points set,
    // points list and report, whose help speaks of one station.
    c.append({CommandId::ArchiveExport, QStringLiteral("archive export"), {},
              QStringLiteral("the archive's records of the station and range, as CSV"),
              QStringLiteral("Writes the archive's records of the station between --from and --to (or\n"
                             "of --last) into the CSV file and prints the number of records written. A\n"
                             "place without a sensor is an empty cell. With --csv - the CSV goes to\n"
                             "standard output and the summary to stderr."),
              {kTimeFrom, kTimeTo, kLast, Value("csv", "FILE", "the CSV file to write (- for standard output)"), kArchive},
              false, true});
    // Follows the range rules of archive export but has no file option, so the parser passes over
    // its output file step. report has a --corrected too, and both have to stay flags: FindOption
    // returns this entry for the name, as it comes first.
    c.append({CommandId::ArchiveStats, QStringLiteral("archive stats"), {},
              QStringLiteral("the analysis page's statistics table for the station and range"),
              QStringLiteral("Prints the statistics table of the analysis page for the station between --from\n"
                             "and --to (or of --last), as a table or JSON, with the coverage of the range:\n"
                             "the share covered by records at the logger's interval, the stretch missing at\n"
                             "its start and end and every gap inside. Places without a sensor are no\n"
                             "readings and count in none of the figures. A range without records is printed\n"
                             "as such, exit 4."),
              {kTimeFrom, kTimeTo, kLast, kArchive,
               Flag("corrected", "values corrected by each sensor's calibration (default: as recorded)")},
              false, true});
    // The two options depend on each other in one direction: --digest without --link is refused,
    // while --link without --digest only shows the digest. ParseVerifyLink takes a link from 1 up
    // and 64 hex digits in either case. With neither option the command checks the chain alone.
    c.append({CommandId::ArchiveVerify, QStringLiteral("archive verify"), {},
              QStringLiteral("recompute the archive's hash chain"),
              QStringLiteral("Recomputes the archive's hash chain and names the first entry whose content or\n"
                             "link does not match; exit 5 when one is found. --link shows the digest of a\n"
                             "link, the one a report printed for its range; with --digest (the report's) it\n"
                             "also exits 5 when that link is gone or its digest is another."),
              {kArchive, Value("link", "N", "the link whose digest is shown (a report names it)"),
               Value("digest", "HEX", "the digest the report printed for that link")},
              false, false});
    // The range is optional here, and either end may stand alone. The parser therefore returns for
    // this command before the part that demands a range, and it refuses --from and --to only when
    // both are given and --from is not the earlier.
    c.append({CommandId::ArchiveSensors, QStringLiteral("archive sensors"), {},
              QStringLiteral("the sensor serial history of the station"),
              QStringLiteral("Lists every serial table read and serial write the archive keeps for the station,\n"
                             "oldest first: time, channel, position, serial, and whether it was read back,\n"
                             "captured or written (and confirmed). --from and --to narrow it to a range."),
              {kTimeFrom, kTimeTo, kArchive}, false, true});
    // --archive names the server archive the waiting downloads go to, not the outbox, which lies
    // in the program folder's archive.sqlite. The parser returns for this command with nothing but
    // the archive name.
    c.append({CommandId::ArchiveSync, QStringLiteral("archive sync"), {},
              QStringLiteral("send the downloads waiting in the outbox to the server archive"),
              QStringLiteral("While the server archive cannot be reached, downloads wait in the outbox of the\n"
                             "program folder's archive.sqlite. Sends them all in one transaction that either\n"
                             "completes or changes nothing; a download the server took before is not taken\n"
                             "again. Prints what was sent; exit 3 when the server cannot be reached (they\n"
                             "keep waiting). Each is held against the digest it was queued with: one changed\n"
                             "in the outbox since is named, nothing is sent, all keep waiting, exit 5.\n"
                             "The archive is --archive, else archive.set's, else the file."),
              {kArchive}, false, false});
    // Two archives are in play: the positional SOURCE is read from, and --archive is the one
    // written to, so swapping them reverses the import. The parser cuts the blanks around SOURCE
    // and refuses an empty one; the other conditions in the text are not tested at that stage.
    c.append({CommandId::ArchiveImport, QStringLiteral("archive import"), {QStringLiteral("SOURCE")},
              QStringLiteral("bring the loggers and records of another archive into this one"),
              QStringLiteral("Brings every logger of the archive SOURCE (an archive file, say from a field\n"
                             "laptop, or a postgresql:// URL) into the archive: each keeps its site and\n"
                             "station, takes its name and point settings only where the archive has none\n"
                             "(the archive's own are never overwritten), and its records are merged as a\n"
                             "download is, so records already there are not added again and a second import\n"
                             "adds nothing. Its sensor serial table reads and writes come along, each once.\n"
                             "Each logger is one transaction: it comes in whole or not at all, and is one\n"
                             "audit entry (import) with the records read, new and already there; a logger\n"
                             "that fails is audited as failed. SOURCE is only read: never created, changed,\n"
                             "brought up to date or set aside; its hash chain is checked first, and a source\n"
                             "whose chain does not match is not imported from (exit 5), nor one holding rows\n"
                             "no download could make (a station outside 1..255, a control character in a\n"
                             "site, name, caption or unit, value bytes of odd length or none or more than\n"
                             "the point count, a stamp outside 2000..2099): each kind is counted and its\n"
                             "first place named, nothing is imported (exit 5). Exit 1 when SOURCE\n"
                             "is the archive itself, 3 when SOURCE cannot be read as an archive or the\n"
                             "archive cannot be written, 4 when some loggers failed (they are listed). While\n"
                             "a logger comes in, other writers of an archive file wait for it."),
              {kArchive}, false, false});
    // The word monitor is a command and also the first word of monitor pause and monitor resume,
    // so a lookup of the bare word has to find this entry, unlike param, which is only a group.
    // The list holds no --archive; the monitor's own choices come through its configuration file.
    c.append({CommandId::Monitor, QStringLiteral("monitor"), {},
              QStringLiteral("watch every logger around the clock: live alarms, records kept, notifications"),
              QStringLiteral("Runs until it is stopped (SIGTERM, Ctrl-C): polls every station of each line of\n"
                             "the configuration at its interval, reads the records each logger took since the\n"
                             "last download by their numbers and merges them into the archive as the window's\n"
                             "downloads are (same table, same chain, none twice), and raises the alarms of the\n"
                             "points' limits, delays, hysteresis and warning bands kept in the archive (points\n"
                             "set), and of a station that falls silent, a clock that drifts, an archive that\n"
                             "cannot be written, a chain that does not hold and records its memory lost. Each\n"
                             "change of an alarm is an audit entry. SIGHUP reads the configuration again; a\n"
                             "bad one is refused and the one in use kept. A bad configuration at the start is\n"
                             "refused with each fault named (exit 1)."),
              {Value("config", "FILE", "the monitor's INI file (default: monitor.ini in the program folder)")}, false,
              false});
    // LINE is the name inside the section [line.LINE] of the configuration, and the running
    // monitor is reached through --config. Both commands therefore have to be given the same file,
    // unless the default is used for both.
    c.append({CommandId::MonitorPause, QStringLiteral("monitor pause"), {QStringLiteral("LINE")},
              QStringLiteral("let go of a line's port, so the window or another command may use it"),
              QStringLiteral("Tells the monitor of --config, through its control socket (only the monitor's own\n"
                             "user may open it), to let go of the port of [line.LINE] after the exchange in\n"
                             "progress. The line is polled again, and its records caught up, after\n"
                             "monitor resume LINE."),
              {Value("config", "FILE", "the monitor's INI file (default: monitor.ini in the program folder)")}, false,
              false});
    // The counterpart of monitor pause, with the same positional word and option. The text of
    // --config is a separate copy in monitor, pause and resume, so a changed default has to be
    // carried into all three.
    c.append({CommandId::MonitorResume, QStringLiteral("monitor resume"), {QStringLiteral("LINE")},
              QStringLiteral("take a paused line's port again"),
              QStringLiteral("Tells the monitor of --config to open the port of [line.LINE] again, poll its\n"
                             "stations and fill the gap of the pause from the loggers' memory."),
              {Value("config", "FILE", "the monitor's INI file (default: monitor.ini in the program folder)")}, false,
              false});
    // A setting that is not named stays as it is, so --high alone changes one field. The word
    // "none" clears a value, so code that reads these options has to take a word besides numbers.
    // The 64 is typed here, whereas poll takes its bound from device::kMaxPoints; neither follows
    // the other.
    c.append({CommandId::PointsSet, QStringLiteral("points set"), {},
              QStringLiteral("set a point's limits, alarm delay, hysteresis and warning band"),
              QStringLiteral("Sets what the archive keeps for point --point of --station: the limits, the alarm\n"
                             "delay (whole minutes), the hysteresis an alarm must come back by before it\n"
                             "clears and the warning band inside each limit, all in the point's unit with one\n"
                             "decimal. What is not given stays as it is; \"none\" clears a value. The\n"
                             "analysis page, the report and the monitor use the same settings. The change is\n"
                             "an audit entry with the settings before and after."),
              {Value("point", "K", "the point, 1..64"), Value("low", "L", "the lower limit"),
               Value("high", "H", "the upper limit"), Value("delay-min", "D", "the alarm delay in minutes"),
               Value("hysteresis", "X", "how far back inside the limit an alarm clears"),
               Value("warning-band", "W", "a warning this far inside each limit"), kArchive},
              false, true});
    // A point without a setting in the archive does not appear, so a list shorter than the
    // logger's point count is no fault. The settings shown are the ones points set changes.
    c.append({CommandId::PointsList, QStringLiteral("points list"), {},
              QStringLiteral("the points' limits, alarm delays, hysteresis and warning bands of a station"),
              QStringLiteral("Lists every point of --station the archive has a setting for: caption, unit,\n"
                             "limits, alarm delay, hysteresis and warning band."),
              {kArchive}, false, true});
    // Not tied to one station: both closing flags are false, where points list ends in true.
    // --active keeps two of the five states in the text, so an alarm that has cleared but was not
    // acknowledged is left out by it and shows only in the full list.
    c.append({CommandId::AlarmList, QStringLiteral("alarm list"), {},
              QStringLiteral("the monitor's alarms: id, station, point, kind, state, since, value"),
              QStringLiteral("Lists the monitor's alarms from the archive, oldest first: id, station, point,\n"
                             "kind, state (pending, active, acknowledged, cleared, normal), since when, the\n"
                             "value at the last change and who acknowledged it. --active lists only those\n"
                             "whose condition holds now (active or acknowledged)."),
              {Flag("active", "only the alarms whose condition holds now"), kArchive}, false, false});
    // ID is the number alarm list prints, and it identifies the alarm without a station. This
    // entry comes before report in the table, so FindOption("sign") returns the --sign of this
    // command, whose help speaks of an acknowledgement.
    c.append({CommandId::AlarmAck, QStringLiteral("alarm ack"), {QStringLiteral("ID")},
              QStringLiteral("acknowledge an alarm with a comment"),
              QStringLiteral("Acknowledges alarm ID (alarm list shows it), active or cleared, with the\n"
                             "computer's user, the time and --comment: what was found and done. The\n"
                             "monitor stops repeating its notifications. An alarm is acknowledged once.\n"
                             "With --sign MEANING a reviewer signs the acknowledgement electronically: the\n"
                             "password of --user is entered again, and the signature keeps the full name, the\n"
                             "time, the meaning, the digest of the acknowledgement and the chain's head;\n"
                             "archive verify checks it."),
              {Value("comment", "TEXT", "what was found and done"),
               Value("sign", "MEANING",
                     "sign the acknowledgement electronically as the account of --user: reviewed, approved or "
                     "responsible"),
               kArchive},
              false, false});
    // Goes through ParseArchiveOptions with pdf as the file option. --min-coverage is typed as a
    // percentage and kept as a share, 80 as 0.8; when it is absent the field stays unset, so the
    // default in the text is not filled in by the parser. --sign is refused there without --user,
    // and so is a printed name of more than 1000 characters.
    c.append({CommandId::Report, QStringLiteral("report"), {},
              QStringLiteral("the analysis page's PDF report for the station and range"),
              QStringLiteral("Writes the analysis page's PDF report for the station between --from and --to\n"
                             "and prints the file written. Besides the records it lists the archive's audit\n"
                             "entries of the range, the sensor serials of each point (\"unconfirmed\" where no\n"
                             "read covers the range) and the digest of the chain link that covers the range,\n"
                             "which logger-tool archive verify checks later. The last page carries a printed\n"
                             "sign-off block with the names of --prepared-by and --reviewed-by (left out or\n"
                             "empty: a blank line); the signatures are handwritten on paper. Each report\n"
                             "written is audited with the names, in the archive it was made from. The first\n"
                             "page tells the coverage of the range and warns below --min-coverage; a range\n"
                             "without records is written marked \"no records in this range\", exit 4."),
              {kTimeFrom, kTimeTo, kLast, Value("pdf", "FILE", "the PDF file to write (- for standard output)"), kArchive,
               Value("prepared-by", "NAME", "the name printed as who prepared the report (default: a blank line)"),
               Value("reviewed-by", "NAME", "the name printed as who reviewed the report (default: a blank line)"),
               Value("min-coverage", "PERCENT", "warn on the first page below this coverage, 0..100 (default 95)"),
               Flag("corrected", "values corrected by each sensor's calibration (default: as recorded)"),
               Value("sign", "MEANING",
                     "sign the report electronically as the account of --user: reviewed, approved or responsible")},
              false, true});
    // The table has no mark for a required option, so ParseCalibrationOptions itself demands
    // --sensor, --date, --due and --certificate. --correction falls back to "none", and --points
    // may be left out as far as that parser goes. The values pass through it as typed; their form
    // is not judged there.
    c.append({CommandId::CalibrationAdd, QStringLiteral("calibration add"), {},
              QStringLiteral("keep a sensor's calibration record in the archive"),
              QStringLiteral("Keeps one calibration of the sensor with the serial --sensor (16 hex digits): the\n"
                             "day it was calibrated, the day the next one is due, the certificate's number,\n"
                             "the points checked as reference/reading pairs and the correction they imply\n"
                             "(none, offset: the mean of reference - reading, two-point: the line through\n"
                             "two points). The record is an audit entry of the hash chain; nothing changes\n"
                             "or removes it, and a later calibration of the sensor takes over from its day.\n"
                             "Recorded values are never changed: reports show corrected values only when\n"
                             "asked with --corrected. A bad field stores nothing (exit 1)."),
              {Value("sensor", "SERIAL", "the sensor's serial, e.g. 28FF4C1D9316047B"),
               Value("date", "YYYY-MM-DD", "the day it was calibrated"),
               Value("due", "YYYY-MM-DD", "the day the next calibration is due"),
               Value("certificate", "NUMBER", "the calibration certificate's number"),
               Value("correction", "KIND", "none, offset or two-point (default none)"),
               Value("points", "REF/READING;...", "the points checked, in the point's unit"), kArchive},
              false, false});
    // --sensor is treated differently from calibration add: there it is passed on as typed, while
    // here the parser turns it into the canonical serial and refuses text that is none. Left out,
    // the list covers every sensor.
    c.append({CommandId::CalibrationList, QStringLiteral("calibration list"), {},
              QStringLiteral("the calibration records the archive keeps"),
              QStringLiteral("Lists the calibration records, of --sensor or of every sensor, by sensor and\n"
                             "day: the dates, the certificate, the correction and the points, who entered\n"
                             "each and whether its row still says what its audit entry says."),
              {Value("sensor", "SERIAL", "only this sensor's"), kArchive}, false, false});
    // FILE is a positional word, which the parser trims and refuses when empty. The columns hold
    // the same six fields as the options of calibration add, but the two dates go by other names:
    // calibrated_on for --date and due_on for --due.
    c.append({CommandId::CalibrationImport, QStringLiteral("calibration import"), {QStringLiteral("FILE")},
              QStringLiteral("calibration records from a CSV file"),
              QStringLiteral("Reads calibration records from a CSV file (UTF-8) whose header names the columns\n"
                             "sensor, calibrated_on, due_on, certificate, correction and points, checks every\n"
                             "line first and keeps none when one is refused (exit 1, each named). A record\n"
                             "the archive holds already (same sensor, day and certificate) is not kept again,\n"
                             "so a second import adds nothing."),
              {kArchive}, false, false});
    // The meaning comes through --meaning here, while report and alarm ack take it through --sign.
    // The parser tests both spellings with accounts::MeaningOfWord, so a new meaning is accepted
    // by report and report sign alike, but the help texts list the three words by hand.
    c.append({CommandId::ReportSign, QStringLiteral("report sign"), {QStringLiteral("FILE")},
              QStringLiteral("sign a report already written electronically"),
              QStringLiteral("Signs FILE, a report written before, as the account of --user, whose password is\n"
                             "entered again: --meaning reviewed, approved or responsible. The SHA-256 digest of\n"
                             "FILE must be one a report export of the archive recorded, so a file changed\n"
                             "since it was written is refused (exit 5). The signature keeps the full name, the\n"
                             "time, the meaning, the digest, the export's entry and the chain's head; the file\n"
                             "itself is not changed, so its page shows no signature block: report verify FILE\n"
                             "prints every signature of its bytes."),
              {Value("meaning", "MEANING", "what the signature means: reviewed, approved or responsible"), kArchive},
              false, false});
    // Signatures are looked up by the digest of the file's bytes and not by its name, so a renamed
    // or copied report still matches, while one changed byte gives another digest and finds none.
    c.append({CommandId::ReportVerify, QStringLiteral("report verify"), {QStringLiteral("FILE")},
              QStringLiteral("whether a report file is still the one that was signed"),
              QStringLiteral("Computes the SHA-256 digest of FILE and looks for the electronic signatures of that\n"
                             "digest in the archive: each is printed with its full name, time and meaning, and\n"
                             "checked against its entry in the hash chain. Exit 0 when FILE is signed and every\n"
                             "signature holds; 5 when no signature names these bytes (the file was changed\n"
                             "after signing, or never signed here) or a signature does not match its entry."),
              {kArchive}, false, false});
    // Shared by user add and user passwd, the two entries that set a password. It is not the
    // common --password-file: that one holds the password of the account named by --user, this one
    // the password NAME is to get.
    const OptionDef newPassword = Value("new-password-file", "FILE",
                                        "the new password on the first line of FILE, its owner's alone (default: asked twice)");
    // The rules in the text belong together: once an account exists, only an administrator adds
    // more, so a first account with another role would leave nobody able to add the second.
    c.append({CommandId::UserAdd, QStringLiteral("user add"), {QStringLiteral("NAME")},
              QStringLiteral("add a tool account: name, full name, role and password"),
              QStringLiteral("Adds the account NAME with --full-name and --role (operator, reviewer or\n"
                             "administrator) to the archive. Accounts are off until the first is added, which\n"
                             "must be an administrator's; from then on every command the archive records needs\n"
                             "--user, and only an administrator adds accounts. The password is kept only as an\n"
                             "Argon2id hash. Audited."),
              {Value("full-name", "TEXT", "the name printed with the account's signatures"),
               Value("role", "ROLE", "operator, reviewer or administrator"), newPassword, kArchive},
              false, false});
    // The account stays in the archive because entries and signatures refer to its name. Refusing
    // to disable the last administrator keeps someone who can add accounts and end locks.
    c.append({CommandId::UserDisable, QStringLiteral("user disable"), {QStringLiteral("NAME")},
              QStringLiteral("disable an account; it is kept, never deleted"),
              QStringLiteral("Disables the account NAME: it cannot log in any more, and keeps its name and\n"
                             "full name in the entries and signatures it made. An administrator's; the last\n"
                             "administrator is not disabled. Audited."),
              {kArchive}, false, false});
    // NAME is the account that gets the new password, --user the one that logs in to set it. They
    // are the same for one's own password and differ when an administrator sets another's.
    c.append({CommandId::UserPasswd, QStringLiteral("user passwd"), {QStringLiteral("NAME")},
              QStringLiteral("set an account's password"),
              QStringLiteral("Sets a new password for NAME: your own, or as an administrator anyone's (which\n"
                             "also ends a lock). Audited; the password is kept only as an Argon2id hash."),
              {newPassword, kArchive}, false, false});
    // Accounts belong to an archive and not to the program folder, so another --archive shows
    // other accounts.
    c.append({CommandId::UserList, QStringLiteral("user list"), {},
              QStringLiteral("the accounts: name, full name, role, disabled or locked"),
              QStringLiteral("Lists the archive's accounts with their full names and roles, and whether each\n"
                             "is disabled or locked. Never a password or its hash."),
              {kArchive}, false, false});
    // One entry both reads and writes: without a setting it prints, with at least one it sets. The
    // figures live in login.set of the program folder, yet --archive is offered as well, because
    // the archive holds the accounts that decide who may change them. The ranges and defaults in
    // the text are typed by hand.
    c.append({CommandId::UserSettings, QStringLiteral("user settings"), {},
              QStringLiteral("the login settings: the window's idle time and the lock after failed logins"),
              QStringLiteral("Prints the settings of login.set in the program folder, or sets those given: the\n"
                             "minutes without the operator after which the window asks for the login again\n"
                             "(1..240, default 15), the failed logins in a row that lock an account (3..10,\n"
                             "default 5) and the minutes the lock lasts (1..1440, default 15). Once the archive\n"
                             "has accounts, setting them is an administrator's. Audited with the old and the\n"
                             "new figures."),
              {Value("idle-minutes", "N", "the window's idle time"),
               Value("failures-to-lock", "N", "failed logins in a row that lock an account"),
               Value("lock-minutes", "N", "how long a lock lasts"), kArchive},
              false, false});
    return c;
}

}  // namespace

// The list is built on the first call and the same one is returned from then on, so references and
// pointers into it stay valid while the program runs. Names are kept without the leading dashes,
// and the lookups below compare them in that form.
const QList<OptionDef>& CommonOptions()
{
    static const QList<OptionDef> options{
        Value("port", "COMn|DEVICE|ADDRESS",
              "COMn as the window maps it (ports/COM<n>: a link to a device or a file with an address), a device "
              "path, or tcp://HOST:PORT, rfc2217://HOST:PORT, modbus-tcp://HOST:PORT[?unit=N] (default: comm.set)"),
        Value("baud", "RATE", "9600, 19200 or 38400 (default: comm.set)"),
        Value("wait-ms", "MS", "wait at least MS for each reply, for a slow gateway (default: each command's own wait)"),
        Value("connect-pause-ms", "MS", "pause after the line is opened, before the first frame (default 0)"),
        Value("station", "N", "1..255, a list 1,2,5 or a range 1-8 (default: ModSet.set)"),
        Value("program-folder", "DIR", "settings, text files and the default archive (default: see the end of --help)"),
        Flag("json", "machine output on stdout (docs/json.md lists each command's)"),
        Flag("quiet", "nothing on stderr but errors: no progress, notes or warnings"),
        Flag("verbose", "every exchange with the logger on stderr as hex with its outcome, as the traffic window lists it"),
        Value("user", "NAME", "the tool account to log in as, once the archive has accounts"),
        Value("password-file", "FILE",
              "with --user: the password on the first line of FILE, readable by its owner alone (default: asked)"),
        Value("lang", "en|zh", "the language of the human output: en (default) or zh, where a translation exists"),
        Flag("help", "this text; after a command, that command's"),
        Flag("version", "the program's version"),
    };
    return options;
}

// BuildCommands runs once, on the first call; C++ lets one thread build the list while others
// wait. FindCommand and FindOption hand out pointers into it, so it has to stay const and must not
// be rebuilt.
const QList<CommandDef>& Commands()
{
    static const QList<CommandDef> commands = BuildCommands();
    return commands;
}

// The first words of the two-word commands, typed by hand. A further command under one of them
// needs no change here, but a new first word has to be added. monitor and report are listed
// although they are also commands of one word, so a match does not mean that a second word must
// follow.
QStringList CommandGroups()
{
    return {QStringLiteral("param"),   QStringLiteral("archive"), QStringLiteral("calibration"), QStringLiteral("monitor"),
            QStringLiteral("points"),  QStringLiteral("alarm"),   QStringLiteral("report"),      QStringLiteral("user")};
}

// Compares the whole name, case included: "param get" is found, while "param" and "Param get" give
// nullptr. The caller has to join the two words with one space first. Commands() returns a
// reference, so the address taken in the loop points into the lasting list and not into a copy.
const CommandDef* FindCommand(const QString& name)
{
    for (const CommandDef& command : Commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

// Finds an option without knowing its command: the common options first, then the commands in
// table order, and the first match wins. For "from" that is scan's entry with the value name A,
// not the T of archive export. For the help of one command, read that command's own list instead.
const OptionDef* FindOption(const QString& name)
{
    for (const OptionDef& option : CommonOptions())
        if (option.name == name)
            return &option;
    // A name used by two commands has to be a flag in both or take a value in both, as "points"
    // does in poll and calibration add, because this search cannot tell them apart.
    for (const CommandDef& command : Commands())
        for (const OptionDef& option : command.options)
            if (option.name == name)
                return &option;
    // nullptr means that the name is nowhere in the table. An option that exists but belongs to
    // another command is found above, and CommandTakes is the one to tell.
    return nullptr;
}

// Answers for one command what FindOption answers for the whole table. FindOption("csv") finds
// download's entry, yet CommandTakes gives false for poll and "csv", so a known option with the
// wrong command can be told from an unknown one. The name is passed without its dashes.
bool CommandTakes(const CommandDef& command, const QString& option)
{
    for (const OptionDef& o : CommonOptions())
        if (o.name == option)
            return true;  // every command takes them, and checks them, where it uses them or not
    for (const OptionDef& o : command.options)
        if (o.name == option)
            return true;
    return false;
}

}  // namespace cli
