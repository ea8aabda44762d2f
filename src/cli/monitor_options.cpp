/*
 * Turns the parsed command line of the monitor, points and alarm commands into option structs, or
 * into a refusal that says what to correct. Each parser returns at the first fault, so a struct
 * that comes back has passed its checks. No archive or configuration is opened here; only the text
 * is judged. For points set, a setting can be left out, cleared with "none" or given a value, and
 * these three cases are kept apart up to the returned change.
 */
#include "monitor_options.h"

#include "accounts/meaning.h"

#include <QCoreApplication>

#include <QDir>
#include <QRegularExpression>

namespace cli {
namespace {

// Seven days, 10080 minutes; in seconds that is 604800, well within int.
constexpr int kMaxDelayMinutes = 7 * 24 * 60;

// The refusal comes back through the pointer, so a caller must look at it before using the
// returned name. An absent option gives an empty name and no refusal.
QString ArchiveOption(const Invocation& inv, std::optional<Refusal>* refused)
{
    if (!inv.has(QStringLiteral("archive")))
        return {};
    const QString archive = inv.value(QStringLiteral("archive"));
    if (archive.isEmpty())
        *refused = UsageError(QStringLiteral("--archive needs the archive's file"));
    return archive;
}

// A value in tenths (a band: 0 or above, within what the archive keeps), or "none".
std::optional<Refusal> TenthsChange(const Invocation& inv, const QString& option, bool band, alarms::SettingChange<int>& change)
{
    if (!inv.has(option))
        return std::nullopt;
    // Set before the text is read, so "none" leaves given true with no value, meaning clear it,
    // while an absent option leaves given false, meaning keep it.
    change.given = true;
    const QString text = inv.value(option).trimmed();
    if (text == u"none")
        return std::nullopt;
    // Values are kept as whole tenths, 2.5 as 25, which is why the message divides the largest
    // band by 10 to show it in the operator's units.
    change.value = band ? alarms::ParseBandTenths(text) : alarms::ParseTenths(text);
    if (!change.value)
        return UsageError(QStringLiteral("--%1 \"%2\" is not %3 with one decimal at most, or none")
                              .arg(option, text, band ? QStringLiteral("a number from 0 to %1").arg(archive::kMaxBandTenths / 10)
                                                      : QStringLiteral("a number")));
    return std::nullopt;
}

}  // namespace

Checked<MonitorOptions> ParseMonitorOptions(const Invocation& inv, const CommonSettings& common)
{
    MonitorOptions o;
    o.config = inv.has(QStringLiteral("config")) ? inv.value(QStringLiteral("config"))
                                                : QDir(common.programFolder).filePath(QStringLiteral("monitor.ini"));
    // Reached by --config with an empty value; the default path always ends in monitor.ini.
    if (o.config.isEmpty())
        return UsageError(QStringLiteral("--config needs the monitor's configuration file"));
    // For plain monitor the line stays empty and pause false; RunMonitor reads neither.
    if (inv.command->id == CommandId::MonitorPause || inv.command->id == CommandId::MonitorResume) {
        o.pause = inv.command->id == CommandId::MonitorPause;
        o.line = inv.positionals.value(0).trimmed();
        // No blank may be in the name, as the control request is split at its first one. A missing
        // name arrives as an empty string and fails the minimum of one character.
        static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_.-]{1,64}$"));
        if (!name.match(o.line).hasMatch())
            return UsageError(QStringLiteral("\"%1\" is not a line's name (the NAME of [line.NAME])").arg(o.line));
    }
    return o;
}

Checked<PointsOptions> ParsePointsOptions(const Invocation& inv, const CommonSettings& common)
{
    PointsOptions o;
    std::optional<Refusal> refused;
    o.archive = ArchiveOption(inv, &refused);
    if (refused)
        return *refused;
    // One station in the list is not enough by itself: stationsGiven must be set too.
    if (!common.stationsGiven || common.stations.size() != 1)
        return UsageError(QStringLiteral("%1 takes one station: --station N").arg(inv.command->name));
    o.station = common.stations.first();
    // points list needs no more than the station, so the point and the settings are not looked at.
    if (inv.command->id == CommandId::PointsList)
        return o;
    const QString point = inv.value(QStringLiteral("point"));
    bool ok = false;
    o.point = point.toInt(&ok);
    if (!inv.has(QStringLiteral("point")) || !ok || o.point < 1 || o.point > 64)
        return UsageError(QStringLiteral("points set needs --point K, 1..64"));
    // Each option is tied to its field and to whether it is a band: low and high may be below
    // zero, hysteresis and warning band may not. The first bad value ends the parse.
    for (const auto& [option, band, change] :
         {std::tuple{QStringLiteral("low"), false, &o.change.lowTenths}, std::tuple{QStringLiteral("high"), false, &o.change.highTenths},
          std::tuple{QStringLiteral("hysteresis"), true, &o.change.hysteresisTenths},
          std::tuple{QStringLiteral("warning-band"), true, &o.change.warningBandTenths}})
        if (std::optional<Refusal> r = TenthsChange(inv, option, band, *change))
            return *r;
    if (inv.has(QStringLiteral("delay-min"))) {
        // Given without a value stands for "none", as in TenthsChange. Otherwise minutes become
        // seconds: 30 is stored as 1800, and 0 is a real value, not the same as "none".
        o.change.delaySeconds.given = true;
        const QString text = inv.value(QStringLiteral("delay-min")).trimmed();
        if (text != u"none") {
            const int minutes = text.toInt(&ok);
            if (!ok || minutes < 0 || minutes > kMaxDelayMinutes)
                return UsageError(QStringLiteral("--delay-min \"%1\" is not a whole number of minutes, 0..%2, or none")
                                      .arg(text)
                                      .arg(kMaxDelayMinutes));
            o.change.delaySeconds.value = minutes * 60;
        }
    }
    // "none" counts as a change here, because any() is asked after each given option has been
    // marked.
    if (!o.change.any())
        return UsageError(QStringLiteral("points set changes nothing: give --low, --high, --delay-min, --hysteresis "
                                         "or --warning-band"));
    return o;
}

Checked<AlarmOptions> ParseAlarmOptions(const Invocation& inv)
{
    AlarmOptions o;
    std::optional<Refusal> refused;
    o.archive = ArchiveOption(inv, &refused);
    if (refused)
        return *refused;
    o.active = inv.has(QStringLiteral("active"));
    if (inv.command->id == CommandId::AlarmAck) {
        bool ok = false;
        o.id = inv.positionals.value(0).toLongLong(&ok);
        // Ids start at 1. ok catches text that is no number or is too large for 64 bits.
        if (!ok || o.id < 1)
            return UsageError(QStringLiteral("\"%1\" is not an alarm's id (alarm list shows them)").arg(inv.positionals.value(0)));
        o.comment = inv.value(QStringLiteral("comment")).trimmed();
        // Trimmed first, so a comment of blanks alone is refused like a missing one.
        if (o.comment.isEmpty())
            return UsageError(QStringLiteral("alarm ack needs --comment TEXT: what was found and done"));
        // The word is looked up whenever --sign is present, even with an empty value; only leaving
        // the option out means an unsigned acknowledgement.
        if (inv.has(QStringLiteral("sign"))) {
            o.meaning = inv.value(QStringLiteral("sign"));
            if (!accounts::MeaningOfWord(o.meaning))
                return UsageError(QCoreApplication::translate("cli::AlarmOptions", "--sign %1: the meaning is one of %2")
                                      .arg(o.meaning, accounts::MeaningWords().join(QStringLiteral(", "))));
        }
    }
    return o;
}

}  // namespace cli
