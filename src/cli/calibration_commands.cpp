// calibration add | list | import: sensors' calibration records in the
// archive, each an audit entry of the hash chain. No line.
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"
#include "text_table.h"

#include "calibration/calibration_csv.h"
#include "calibration/calibration_import.h"
#include "platform/clock.h"
#include "calibration/correction.h"

#include <QFile>

namespace cli {
namespace {

// The archive to write into: made when there is none yet, as a download makes it.
Checked<std::unique_ptr<archive::Archive>> OpenForWriting(Session& session, const QString& option)
{
    const archive::ArchiveChoice choice = ArchiveOf(session, option);
    archive::Opening opening = archive::Archive::open(choice.address, choice.options());
    if (!opening.archive)
        return Refusal{ExitCode::File, opening.problem.message()};
    // An old archive that was set aside does not stop the command, since there is an open one to
    // write into; the user is only warned.
    if (!opening.setAside.isEmpty())
        session.warn(opening.problem.message());
    // A calibration changes what the values mean: an administrator's, once there are accounts.
    if (const auto refused = session.logIn(*opening.archive, accounts::Action::ChangeCalibration))
        return *refused;
    // The pointer is a member of a local object, not a local itself, so it would not be moved
    // implicitly, and a unique_ptr cannot be copied.
    return std::move(opening.archive);
}

// The part of an audit entry that is the same for adding and importing: the local time of the
// session's clock and the session's source. The import adds its own detail afterwards.
archive::AuditEntry EntryOf(const Session& session)
{
    archive::AuditEntry entry;
    entry.at = session.clock.localNow();
    entry.source = session.source;
    return entry;
}

// Used for a single added record and for each one of the list, so both have the same keys. Offset
// and slope are computed from the record through the calibration functions; "matches_trail" is
// given for good records as well, so a script can test it without parsing text.
QJsonObject RecordJson(const archive::CalibrationRecord& r)
{
    QJsonArray points;
    for (const archive::CheckedPoint& p : r.points)
        points.append(QJsonObject{{QStringLiteral("reference"), p.reference}, {QStringLiteral("reading"), p.reading}});
    return {{QStringLiteral("id"), r.id},
            {QStringLiteral("sensor"), r.sensor},
            {QStringLiteral("calibrated_on"), r.calibratedOn.toString(Qt::ISODate)},
            {QStringLiteral("due_on"), r.dueOn.toString(Qt::ISODate)},
            {QStringLiteral("certificate"), r.certificate},
            {QStringLiteral("correction"), archive::CorrectionWord(r.correction)},
            {QStringLiteral("offset"), calibration::Offset(r)},
            {QStringLiteral("slope"), calibration::Slope(r)},
            {QStringLiteral("points"), points},
            {QStringLiteral("audit_entry"), r.audit},
            {QStringLiteral("entered_by"), r.enteredBy},
            {QStringLiteral("matches_trail"), r.matchesTrail}};
}

// The cells must keep the order of kHeader, seven in each. A record that differs from its audit
// entry shows the warning with the entry's number in place of who entered it, so the name is not
// shown as if it could be relied on; the JSON form has both.
QStringList RecordRow(const archive::CalibrationRecord& r)
{
    return {r.sensor,
            r.calibratedOn.toString(Qt::ISODate),
            r.dueOn.toString(Qt::ISODate),
            r.certificate,
            calibration::CorrectionText(r),
            r.points.isEmpty() ? QStringLiteral("-") : archive::PointsText(r.points),
            r.matchesTrail ? r.enteredBy : QStringLiteral("DOES NOT MATCH ITS AUDIT ENTRY %1").arg(r.audit)};
}

const QStringList kHeader = {QStringLiteral("SENSOR"),     QStringLiteral("CALIBRATED"), QStringLiteral("DUE"),
                             QStringLiteral("CERTIFICATE"), QStringLiteral("CORRECTION"), QStringLiteral("POINTS"),
                             QStringLiteral("ENTERED BY")};

}  // namespace

// The entry is checked in full before the archive is opened, so a refused one neither creates an
// archive nor gets as far as the login. Both messages start with "nothing stored" because one
// record is either kept or not.
ExitCode RunCalibrationAdd(Session& session, const CalibrationOptions& options)
{
    const calibration::Checked checked = calibration::CheckEntry(
        {options.sensor, options.date, options.due, options.certificate, options.correction, options.points});
    if (!checked.record)
        return session.fail(UsageError(QStringLiteral("nothing stored: ") + checked.refusal));
    Checked<std::unique_ptr<archive::Archive>> opened = OpenForWriting(session, options.archive);
    if (!opened)
        return session.fail(opened.refusal());
    const archive::Answer<archive::CalibrationRecord> kept = (*opened)->noteCalibration(*checked.record, EntryOf(session));
    if (!kept.ok())
        return session.fail({ExitCode::File, QStringLiteral("nothing stored: ") + kept.problem.message()});
    // Prints the record that noteCalibration returned, not the one that was typed in, so the
    // output shows what the archive answered, its id and audit entry included.
    if (session.common.json)
        PrintJson(session.console.out, RecordJson(kept.value));
    else
        session.console.out << TextTable(kHeader, {RecordRow(kept.value)});
    session.console.out.flush();
    return ExitCode::Done;
}

// Opens for reading, so a missing archive is refused instead of being made, and unlike adding and
// importing it asks for no login here.
ExitCode RunCalibrationList(Session& session, const CalibrationOptions& options)
{
    const ReadArchive opened = OpenForReading(ArchiveOf(session, options.archive));
    if (opened.refused)
        return session.fail(*opened.refused);
    const archive::Answer<QVector<archive::CalibrationRecord>> all = opened.archive->calibrations(options.sensor);
    if (!all.ok())
        return session.fail({ExitCode::File, all.problem.message()});
    // Both forms are filled in one pass and only one is printed. An empty result is no error: JSON
    // prints an empty array, the text form prints nothing.
    QJsonArray records;
    QList<QStringList> rows;
    for (const archive::CalibrationRecord& r : all.value) {
        records.append(RecordJson(r));
        rows.append(RecordRow(r));
    }
    if (session.common.json)
        PrintJson(session.console.out, records);
    else if (!rows.isEmpty())
        session.console.out << TextTable(kHeader, rows);
    session.console.out.flush();
    return ExitCode::Done;
}

// Works in two steps: the whole file is read and checked, and only then is the archive opened and
// written to.
ExitCode RunCalibrationImport(Session& session, const CalibrationOptions& options)
{
    QFile file(options.file);
    if (!file.open(QIODevice::ReadOnly))
        return session.fail({ExitCode::File, QStringLiteral("cannot read %1: %2").arg(options.file, file.errorString())});
    const calibration::CsvCalibrations read = calibration::ReadCalibrationCsv(file.readAll());
    // One refused line stops the entire import. If 2 of 10 lines are refused, both are named as
    // warnings and the other 8 are not stored either, so the file can be corrected and imported
    // again as a whole.
    if (!read.refusals.isEmpty()) {
        for (const QString& why : read.refusals)
            session.warn(QStringLiteral("%1: %2").arg(options.file, why));
        return session.fail(UsageError(QStringLiteral("nothing imported from %1: %2 of its lines refused")
                                           .arg(options.file, QString::number(read.refusals.size()))));
    }
    Checked<std::unique_ptr<archive::Archive>> opened = OpenForWriting(session, options.archive);
    if (!opened)
        return session.fail(opened.refusal());
    // One entry is prepared for the whole batch, its detail naming the file the records came from.
    archive::AuditEntry entry = EntryOf(session);
    entry.detail = QStringLiteral("imported from %1").arg(options.file);
    const calibration::KeptCalibrations kept = calibration::KeepCalibrations(**opened, read.records, entry);
    const int added = kept.added;
    const int present = kept.present;
    // A problem part way does not take back what was already added, so the message says how far it
    // got, such as "3 of 10 imported, then: ...". The problem's text is filled in by the last arg
    // call, so a percent sign in it is not taken for a placeholder.
    if (!kept.problem.ok())
        return session.fail({ExitCode::File, QStringLiteral("%1 of %2 imported, then: %3")
                                                 .arg(added)
                                                 .arg(read.records.size())
                                                 .arg(kept.problem.message())});
    // In the text form all four values go into a single arg call, which replaces them in one pass;
    // a file name containing "%2" therefore stays as it is.
    if (session.common.json)
        PrintJson(session.console.out, QJsonObject{{QStringLiteral("file"), options.file},
                                                   {QStringLiteral("read"), int(read.records.size())},
                                                   {QStringLiteral("added"), added},
                                                   {QStringLiteral("present"), present}});
    else
        session.console.out << QStringLiteral("%1: %2 calibrations read, %3 new, %4 already there\n")
                                   .arg(options.file, QString::number(read.records.size()), QString::number(added),
                                        QString::number(present));
    session.console.out.flush();
    return ExitCode::Done;
}

}  // namespace cli
