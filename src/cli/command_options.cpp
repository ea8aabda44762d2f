/*
 * Turns a parsed command line into the option structs the commands run with, or into one message
 * that says what is wrong with it. A parser begins with the struct's defaults, overwrites a field
 * when its option is present, and returns at the first fault, so a caller gets either a complete
 * struct or a refusal. ParseArchiveOptions serves several commands: it branches on the command's
 * id, and what falls through the branches is a command that needs a range, such as export, stats
 * or report. ParsePollOptions also reads mqtt.set through ParseMqtt, but only when --mqtt is
 * given.
 */
#include "command_options.h"
#include "accounts/meaning.h"

#include <QCoreApplication>

#include "calibration/calibration_entry.h"

#include <QDir>
#include <QFile>

#include "option_values.h"
#include "standard_output.h"
#include "scan.h"
#include "station_list.h"
#include "device/geometry.h"
#include "device/parameters.h"
#include "panel/numbers.h"

#include <QRegularExpression>

#include <tuple>
#include <utility>

namespace cli {
namespace {

constexpr int kLastModbusStation = 247;  // the scan's default end: the last unicast Modbus address

// Tells a missing option from an empty one: only the missing one is refused. An option given with
// an empty value passes, and judging that text is left to the parser the caller hands it to.
Checked<QString> Required(const Invocation& inv, const QString& option)
{
    if (!inv.has(option))
        return UsageError(QStringLiteral("%1 needs --%2").arg(inv.command->name, option));
    return inv.value(option);
}

// archive verify --link N [--digest HEX]: a link's digest shown, and checked
// against the one a report printed.
Checked<ArchiveOptions> ParseVerifyLink(const Invocation& inv, ArchiveOptions o)
{
    if (inv.has(QStringLiteral("digest")) && !inv.has(QStringLiteral("link")))
        return UsageError(QStringLiteral("--digest needs --link: the link the digest was printed for"));
    // toLongLong clears ok for text that is not a number or does not fit 64 bits. 0 is refused as
    // well, since ArchiveOptions keeps it for "none"; 1 is the lowest link that passes.
    if (inv.has(QStringLiteral("link"))) {
        bool ok = false;
        o.link = inv.value(QStringLiteral("link")).toLongLong(&ok);
        if (!ok || o.link < 1)
            return UsageError(QStringLiteral("--link \"%1\" is not a link number (1 or more)")
                                  .arg(inv.value(QStringLiteral("link"))));
    }
    if (inv.has(QStringLiteral("digest"))) {
        // Blanks are cut and capitals lowered before the test, so a digest copied in upper case is
        // accepted and o.digest holds the lower-case form. The message quotes the text as typed.
        const QString digest = inv.value(QStringLiteral("digest")).trimmed().toLower();
        static const QRegularExpression kHex(QStringLiteral("^[0-9a-f]{64}$"));
        if (!kHex.match(digest).hasMatch())
            return UsageError(QStringLiteral("--digest \"%1\" is not a SHA-256 digest (64 hex digits)")
                                  .arg(inv.value(QStringLiteral("digest"))));
        o.digest = digest;
    }
    return o;
}

}  // namespace

// Builds the list of stations and the wait for each. The stations come either from --station, in
// its order, or from a rising range whose missing end takes its default: --from 200 alone gives
// 200..247, 48 stations.
Checked<ScanOptions> ParseScanOptions(const Invocation& inv, const CommonSettings& common)
{
    ScanOptions o;
    const bool range = inv.has(QStringLiteral("from")) || inv.has(QStringLiteral("to"));
    if (range && common.stationsGiven)
        return UsageError(QStringLiteral("scan takes either --station or --from/--to, not both"));
    // Only a --station that was given replaces the range; without it the scan covers 1..247
    // whatever common.stations holds.
    if (common.stationsGiven) {
        o.stations = common.stations;
    } else {
        int from = 1;
        int to = kLastModbusStation;
        if (inv.has(QStringLiteral("from"))) {
            const Checked<int> a = ParseStation(inv.value(QStringLiteral("from")), QStringLiteral("--from"));
            if (!a)
                return a.refusal();
            from = *a;
        }
        if (inv.has(QStringLiteral("to"))) {
            const Checked<int> b = ParseStation(inv.value(QStringLiteral("to")), QStringLiteral("--to"));
            if (!b)
                return b.refusal();
            to = *b;
        }
        // Both ends belong to the range, so --from 5 --to 5 scans one station and only a reversed
        // pair is refused.
        if (from > to)
            return UsageError(QStringLiteral("--from %1 is after --to %2").arg(from).arg(to));
        for (int s = from; s <= to; ++s)
            o.stations.append(s);
    }
    // A gateway adds its own time to every reply: a round trip over the
    // network and its turnaround, which the line time does not hold.
    constexpr int kGatewayAllowanceMs = 100;
    o.waitMs = ScanWaitMs(common.baud) + (common.port.network() ? kGatewayAllowanceMs : 0);
    // A wait given by hand replaces the computed one whole, without the gateway allowance. It may
    // not be under the line time, because the reply could not be in by then; that bound leaves the
    // allowance out on a network line too.
    if (inv.has(QStringLiteral("wait-ms"))) {
        const Checked<int> wait = ParseWhole(QStringLiteral("--wait-ms"), inv.value(QStringLiteral("wait-ms")), 1, 65535);
        if (!wait)
            return wait.refusal();
        const int line = ScanLineTimeMs(common.baud);
        if (*wait < line)
            return UsageError(QStringLiteral("--wait-ms %1 is shorter than the %2 ms the read and its reply take on "
                                             "the line at %3 baud")
                                  .arg(*wait)
                                  .arg(line)
                                  .arg(common.baud));
        o.waitMs = *wait;
    }
    return o;
}

namespace {

// --mqtt URL over the program folder's mqtt.set (when there is one).
Checked<publish::PublishSettings> ParseMqtt(const QString& url, const QString& programFolder)
{
    // The file's settings are laid down first and the URL applied on top. The order matters:
    // assigning parse.settings after ApplyMqttUrl would wipe out what the URL set. Without the
    // file the URL is applied to the defaults of PublishSettings.
    publish::PublishSettings settings;
    QFile file(QDir(programFolder).filePath(QString::fromLatin1(publish::kMqttSetName)));
    // A missing mqtt.set is no fault, but one that exists and cannot be opened or parsed is
    // refused, so the poll does not publish with other settings than the file gives.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return UsageError(QStringLiteral("--mqtt: %1 cannot be read (%2)").arg(file.fileName(), file.errorString()));
        const publish::MqttSetParse parse = publish::ParseMqttSet(file.readAll());
        if (!parse.wellFormed)
            return UsageError(QStringLiteral("--mqtt: %1: %2").arg(file.fileName(), parse.problem));
        settings = parse.settings;
    }
    if (const QString problem = publish::ApplyMqttUrl(url, settings); !problem.isEmpty())
        return UsageError(QStringLiteral("--mqtt: %1").arg(problem));
    return settings;
}

}  // namespace

// Leaves points, count and mqtt unset when their options are absent. Unset has a meaning of its
// own for each of them, so no default number is filled in here.
Checked<PollOptions> ParsePollOptions(const Invocation& inv, const CommonSettings& common)
{
    PollOptions o;
    if (inv.has(QStringLiteral("mqtt"))) {
        const Checked<publish::PublishSettings> mqtt = ParseMqtt(inv.value(QStringLiteral("mqtt")), common.programFolder);
        if (!mqtt)
            return mqtt.refusal();
        o.mqtt = *mqtt;
    }
    if (inv.has(QStringLiteral("points"))) {
        const Checked<int> n = ParseWhole(QStringLiteral("--points"), inv.value(QStringLiteral("points")), 1,
                                           device::kMaxPoints);
        if (!n)
            return n.refusal();
        o.points = *n;
    }
    if (inv.has(QStringLiteral("count"))) {
        const Checked<int> k = ParseWhole(QStringLiteral("--count"), inv.value(QStringLiteral("count")), 1, 999999999);
        if (!k)
            return k.refusal();
        o.count = *k;
    }
    if (inv.has(QStringLiteral("interval-ms"))) {
        const Checked<int> t =
            ParseWhole(QStringLiteral("--interval-ms"), inv.value(QStringLiteral("interval-ms")), 1, 65535);
        if (!t)
            return t.refusal();
        o.intervalMs = *t;
    }
    return o;
}

// Checks the flags against each other first, then the archive, the output files and the pause, so
// a contradiction is named before a value is judged.
Checked<DownloadOptions> ParseDownloadOptions(const Invocation& inv, const CommonSettings& common, const QDateTime& now)
{
    DownloadOptions o;
    o.noArchive = inv.has(QStringLiteral("no-archive"));
    o.clearAfter = inv.has(QStringLiteral("clear-after"));
    if (o.noArchive && inv.has(QStringLiteral("archive")))
        return UsageError(QStringLiteral("--archive and --no-archive contradict each other"));
    // The memory is cleared only after the archive commit; without the
    // archive nothing would hold the records but a file.
    if (o.noArchive && o.clearAfter)
        return UsageError(QStringLiteral("--clear-after clears only after the archive commit; it cannot go with "
                                         "--no-archive"));
    // An empty value is refused rather than passed on, because an empty o.archive stands for the
    // default archive and the records would land there unasked.
    if (inv.has(QStringLiteral("archive"))) {
        o.archive = inv.value(QStringLiteral("archive"));
        if (o.archive.isEmpty())
            return UsageError(QStringLiteral("--archive needs the archive's file"));
    }
    // One pass for both files: the option's name decides whether the checked name goes to o.xls or
    // o.csv. An absent option leaves its field empty, which means that file is not written.
    for (const QString& option : {QStringLiteral("xls"), QStringLiteral("csv")}) {
        if (!inv.has(option))
            continue;
        const Checked<QString> file =
            CheckOutputFile(QStringLiteral("--") + option, inv.value(option), common.stations, now);
        if (!file)
            return file.refusal();
        (option == u"xls" ? o.xls : o.csv) = *file;
    }
    // Compares the names as CheckOutputFile returned them. The first test is needed because two
    // absent options leave two equal empty strings.
    if (!o.xls.isEmpty() && o.xls == o.csv)
        return UsageError(QStringLiteral("--xls and --csv name the same file %1").arg(o.xls));
    for (const auto& [option, file] : {std::pair{QStringLiteral("--xls"), o.xls}, std::pair{QStringLiteral("--csv"), o.csv}})
        if (common.json && IsStandardOutput(file))
            return UsageError(QStringLiteral("%1 - and --json both write to standard output; give %1 a file name").arg(option));
    // 0 is accepted here, unlike for --wait-ms and --interval-ms, which begin at 1. Only pauseMs
    // is replaced; the rest of the pace stays as BlockPace::Paced() made it.
    if (inv.has(QStringLiteral("block-pause-ms"))) {
        const Checked<int> pause =
            ParseWhole(QStringLiteral("--block-pause-ms"), inv.value(QStringLiteral("block-pause-ms")), 0, 65535);
        if (!pause)
            return pause.refusal();
        o.pace.pauseMs = *pause;
    }
    return o;
}

// Keeps the drift with its fraction. RunClock rounds it down: 1.5 becomes 1, and as drifts are
// whole seconds the first one over it is 2.
Checked<ClockOptions> ParseClockOptions(const Invocation& inv)
{
    ClockOptions o;
    o.sync = inv.has(QStringLiteral("sync"));
    if (inv.has(QStringLiteral("max-drift"))) {
        if (!o.sync)
            return UsageError(QStringLiteral("--max-drift only goes with --sync"));
        const Checked<double> drift = ParseSeconds(QStringLiteral("--max-drift"), inv.value(QStringLiteral("max-drift")));
        if (!drift)
            return drift.refusal();
        o.maxDriftSeconds = *drift;
    }
    return o;
}

// Shared by param get and param set; for get, o.value stays unset. positionals.value(i) gives an
// empty string when the word is missing, so the number parsers see empty text instead of a read
// past the list.
Checked<ParamOptions> ParseParamOptions(const Invocation& inv)
{
    ParamOptions o;
    const Checked<int> index =
        ParseWhole(inv.command->name + QStringLiteral(": parameter N"), inv.positionals.value(0), 0,
                   device::kParameterCount - 1);
    if (!index)
        return index.refusal();
    o.index = *index;
    if (inv.command->id == CommandId::ParamSet) {
        // The point count is a valid index for param get, so it passes the range test above and
        // has to be refused here by itself.
        if (o.index == device::kPointCountParameter)
            return UsageError(QStringLiteral("param set: parameter %1, the number of measuring points in use, is "
                                             "only read: the window has no 设置 for it either")
                                  .arg(device::kPointCountParameter));
        // As page 3 takes it: a register value once rounded, halves to even.
        const QString text = inv.positionals.value(1);
        // The limits apply to the rounded number, not to the text: 20.5 becomes 20 and 21.5
        // becomes 22; 65535.4 passes as 65535, while 65535.5 rounds to 65536 and is refused.
        const auto value = panel::ToWhole(text, panel::Rounding::HalfEven);
        if (!value || *value < device::kLowestRegisterValue || *value > device::kHighestRegisterValue)
            return UsageError(QStringLiteral("param set: VALUE %1: expected a number %2..%3")
                                  .arg(text, QString::number(device::kLowestRegisterValue),
                                       QString::number(device::kHighestRegisterValue)));
        o.value = int(*value);
    }
    return o;
}

// The order of the branches matters: commands that can do without a range return before the part
// that demands --last or both --from and --to. A new command of that kind needs its own early
// return.
Checked<ArchiveOptions> ParseArchiveOptions(const Invocation& inv, const CommonSettings& common, const QDateTime& now,
                                            const QString& fileOption)
{
    ArchiveOptions o;
    if (inv.has(QStringLiteral("archive"))) {
        o.archive = inv.value(QStringLiteral("archive"));
        if (o.archive.isEmpty())
            return UsageError(QStringLiteral("--archive needs the archive's file"));
    }
    if (inv.command->id == CommandId::ArchiveVerify)
        return ParseVerifyLink(inv, o);
    if (inv.command->id == CommandId::ArchiveSync)
        return o;
    if (inv.command->id == CommandId::ReportSign) {
        o.source = inv.positionals.value(0);
        if (o.source.isEmpty())
            return UsageError(QCoreApplication::translate("cli::Options", "report sign: FILE needs the report's file"));
        o.meaning = inv.value(QStringLiteral("meaning"));
        if (!accounts::MeaningOfWord(o.meaning))
            return UsageError(QCoreApplication::translate("cli::Options", "--meaning %1: the meaning is one of %2")
                                  .arg(o.meaning, accounts::MeaningWords().join(QStringLiteral(", "))));
        return o;
    }
    if (inv.command->id == CommandId::ReportVerify) {
        o.source = inv.positionals.value(0);
        if (o.source.isEmpty())
            return UsageError(QStringLiteral("report verify: FILE needs the report's file"));
        return o;
    }
    if (inv.command->id == CommandId::ArchiveImport) {
        o.source = inv.positionals.value(0).trimmed();
        if (o.source.isEmpty())
            return UsageError(QStringLiteral("archive import: SOURCE needs the archive to import from"));
        return o;
    }
    if (inv.command->id == CommandId::ArchiveSensors) {
        // Either end may be left open.
        for (const auto& [option, bound, end] : {std::tuple{QStringLiteral("from"), TimeBound::Start, &o.range.from},
                                                 std::tuple{QStringLiteral("to"), TimeBound::End, &o.range.to}}) {
            if (!inv.has(option))
                continue;
            // The bound tells ParseTime which end it is reading, and the result goes through the
            // pointer of the same tuple, so option, bound and field stay together.
            const Checked<QDateTime> time = ParseTime(inv.value(option), now, bound, QStringLiteral("--") + option);
            if (!time)
                return time.refusal();
            *end = *time;
        }
        // An end that was not given is an invalid QDateTime, so the order is tested only with both
        // present. Equal ends are refused as well.
        if (o.range.from.isValid() && o.range.to.isValid() && o.range.from >= o.range.to)
            return UsageError(QStringLiteral("--from \"%1\" is not before --to \"%2\"")
                                  .arg(inv.value(QStringLiteral("from")), inv.value(QStringLiteral("to"))));
        return o;
    }
    if (inv.has(QStringLiteral("last"))) {
        // Back from the logger's last record, not from now: each station's own range.
        if (inv.has(QStringLiteral("from")) || inv.has(QStringLiteral("to")))
            return UsageError(QStringLiteral("--last gives the whole range; it goes without --from and --to"));
        const Checked<qint64> last = ParseLast(inv.value(QStringLiteral("last")));
        if (!last)
            return last.refusal();
        // o.range stays unset in this branch. The length is kept in seconds: 24h is 86400.
        o.lastSeconds = *last;
    } else {
        // Unlike archive sensors, these commands take no open end; with both missing, the message
        // names --from.
        const Checked<QString> from = Required(inv, QStringLiteral("from"));
        if (!from)
            return from.refusal();
        const Checked<QString> to = Required(inv, QStringLiteral("to"));
        if (!to)
            return to.refusal();
        const Checked<TimeRange> range = ParseTimeRange(*from, *to, now);
        if (!range)
            return range.refusal();
        o.range = *range;
    }
    if (!fileOption.isEmpty()) {
        const Checked<QString> name = Required(inv, fileOption);
        if (!name)
            return name.refusal();
        const Checked<QString> file = CheckOutputFile(QStringLiteral("--") + fileOption, *name, common.stations, now);
        if (!file)
            return file.refusal();
        if (common.json && IsStandardOutput(*file))
            return UsageError(QStringLiteral("--%1 - and --json both write to standard output; give --%1 a file name")
                                  .arg(fileOption));
        o.file = *file;
    }
    // Trimmed before the length test, so blanks at the ends cost nothing and a name of blanks only
    // counts as not given.
    o.preparedBy = inv.value(QStringLiteral("prepared-by")).trimmed();
    o.reviewedBy = inv.value(QStringLiteral("reviewed-by")).trimmed();
    // Both names and their meanings go into one audit text of the archive's
    // size: a name longer than its share is refused before a file is written.
    constexpr int kMostNameCharacters = 1000;
    // size() counts UTF-16 units: 1000 pass, 1001 are refused, and a character outside the basic
    // plane takes two.
    for (const auto& [option, name] : {std::pair{"--prepared-by", o.preparedBy}, std::pair{"--reviewed-by", o.reviewedBy}})
        if (name.size() > kMostNameCharacters)
            return UsageError(QStringLiteral("%1 holds %2 characters, at most %3 are kept; nothing was written")
                                  .arg(QLatin1String(option))
                                  .arg(name.size())
                                  .arg(kMostNameCharacters));
    if (inv.has(QStringLiteral("min-coverage"))) {
        bool ok = false;
        const QString text = inv.value(QStringLiteral("min-coverage")).trimmed();
        const double percent = text.toDouble(&ok);
        if (!ok || !(percent >= 0 && percent <= 100))
            return UsageError(QStringLiteral("--min-coverage \"%1\" is not a share from 0 to 100").arg(text));
        o.minCoverage = percent / 100.0;
    }
    o.corrected = inv.has(QStringLiteral("corrected"));
    if (inv.has(QStringLiteral("sign"))) {
        o.meaning = inv.value(QStringLiteral("sign"));
        if (!accounts::MeaningOfWord(o.meaning))
            return UsageError(QStringLiteral("--sign %1: the meaning is one of %2")
                                  .arg(o.meaning, accounts::MeaningWords().join(QStringLiteral(", "))));
        // Only the presence of a name is tested; the login itself is not done here.
        if (common.user.isEmpty())
            return UsageError(QStringLiteral("--sign needs the signer's login: --user NAME"));
    }
    return o;
}

// For add, the text of the fields is passed on as typed and only their presence is checked; list
// brings its sensor into the canonical form. Other commands get the archive name alone.
Checked<CalibrationOptions> ParseCalibrationOptions(const Invocation& inv)
{
    CalibrationOptions o;
    if (inv.has(QStringLiteral("archive"))) {
        o.archive = inv.value(QStringLiteral("archive"));
        if (o.archive.isEmpty())
            return UsageError(QStringLiteral("--archive needs the archive's file"));
    }
    switch (inv.command->id) {
    case CommandId::CalibrationAdd:
        for (const char* name : {"sensor", "date", "due", "certificate"})
            if (!inv.has(QString::fromLatin1(name)))
                return UsageError(QStringLiteral("calibration add needs --%1").arg(QLatin1String(name)));
        o.sensor = inv.value(QStringLiteral("sensor"));
        o.date = inv.value(QStringLiteral("date"));
        o.due = inv.value(QStringLiteral("due"));
        o.certificate = inv.value(QStringLiteral("certificate"));
        // Assigned only when given, so that the struct's default "none" survives an absent option.
        if (inv.has(QStringLiteral("correction")))
            o.correction = inv.value(QStringLiteral("correction"));
        o.points = inv.value(QStringLiteral("points"));
        break;
    case CommandId::CalibrationList:
        if (inv.has(QStringLiteral("sensor"))) {
            // An empty result means the text was no serial. It must not be passed on, since an
            // empty o.sensor lists every sensor.
            o.sensor = calibration::SensorOfText(inv.value(QStringLiteral("sensor")));
            if (o.sensor.isEmpty())
                return UsageError(QStringLiteral("--sensor \"%1\" is not a serial of 16 hex digits")
                                      .arg(inv.value(QStringLiteral("sensor"))));
        }
        break;
    case CommandId::CalibrationImport:
        o.file = inv.positionals.value(0).trimmed();
        if (o.file.isEmpty())
            return UsageError(QStringLiteral("calibration import: FILE needs the CSV file to import"));
        break;
    default: break;
    }
    return o;
}

}  // namespace cli
