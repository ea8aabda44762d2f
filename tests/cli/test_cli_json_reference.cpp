// docs/json.md, the reference of the command line's JSON, held against what
// each command prints: every command run in this process on the simulated
// logger and on real archive files, its output's keys compared with the
// reference's tables. A key printed but not listed, a key listed as always
// but missing, a value of another type, a time in the other clock's form, or
// a listed key that no run prints, fails.
#include "archive_files.h"
#include "command_rig.h"
#include "record_memory.h"

#include "archive/archive.h"
#include "archive/address.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace testing;

namespace {

// Checks the printed JSON against a Markdown reference in both directions. ReadReference turns the
// tables into a map from section and key path to the allowed types, and Checker walks the output
// of each run, noting differences in problems and the paths met in seen_. After the last run,
// unseen() names the listed keys that did not turn up. The long test therefore has to bring about
// the faults, silent stations and refused writes that make rare keys appear, and its commands
// build on the state left by earlier ones.
struct KeyDoc {
    QStringList types;  // "string", "number", "boolean", "array", "object", "null"
    // Applies wherever the object around the key is printed, except in an object that carries an
    // "error" key.
    bool always = false;
};
// Section ("param set") -> key path ("points[].min") -> what the reference says.
using Reference = QMap<QString, QMap<QString, KeyDoc>>;

// Reads line by line and assigns a table row to the last heading in backticks above it. Other
// headings do not end a section, so rows below them still belong to it. A key listed twice in a
// section keeps its last row.
Reference ReadReference(const QString& path)
{
    QFile file(path);
    Reference reference;
    // A file that cannot be opened gives an empty reference, and the first output checked against
    // it then fails for want of its section.
    if (!file.open(QIODevice::ReadOnly))
        return reference;
    static const QRegularExpression heading(QStringLiteral("^## `([^`]+)`\\s*$"));
    // Captures the key, the types and the third cell. Markdown writes a pipe inside a cell as \|,
    // so the second cell may contain that pair without ending there. The table's header and
    // separator lines have no key in backticks and do not match.
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\| ([^|]*(?:\\\\\\|[^|]*)*) \\| ([^|]*) \\|"));
    QString section;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (const auto m = heading.match(line); m.hasMatch()) {
            section = m.captured(1);
            continue;
        }
        // Rows above the first heading have no section and are passed over.
        if (const auto m = row.match(line); m.hasMatch() && !section.isEmpty()) {
            KeyDoc doc;
            // The cell number\|null becomes number|null and is then split into two types. Just the
            // cell as a whole is trimmed, so the types have to be written without spaces around
            // the pipe.
            doc.types = m.captured(2).trimmed().replace(QStringLiteral("\\|"), QStringLiteral("|")).split(u'|');
            doc.always = m.captured(3).trimmed() == u"always";
            // A section comes into being with its first row, so a heading without a table counts
            // as missing.
            reference[section].insert(m.captured(1), doc);
        }
    }
    return reference;
}

// The names returned must be spelled as in the reference, since they are compared as text. Whole
// numbers and fractions are both "number", because JSON does not tell them apart.
QString TypeOf(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("boolean");
    case QJsonValue::Double: return QStringLiteral("number");
    case QJsonValue::String: return QStringLiteral("string");
    case QJsonValue::Array: return QStringLiteral("array");
    case QJsonValue::Object: return QStringLiteral("object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("undefined");
}

// Holds the outputs of the runs to the reference and keeps the keys seen.
class Checker {
public:
    // Takes the reference by value and moves it in, so a caller's own copy is not touched by the
    // checks.
    explicit Checker(Reference reference) : reference_(std::move(reference)) {}

    // One run's standard output: a document a line.
    void output(const QString& section, const CommandRun& run)
    {
        // A failed check in this method marks the test as failed and returns from this method, not
        // from the test, so the commands after it still run.
        QVERIFY2(reference_.contains(section), qPrintable(QStringLiteral("docs/json.md has no section %1").arg(section)));
        const QStringList lines = run.lines();
        QVERIFY2(!lines.isEmpty(), qPrintable(section + QStringLiteral(": no JSON printed; stderr: ") + run.err));
        // Lines are parsed one at a time, so a document spread over several lines would fail here.
        for (const QString& line : lines) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
            QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(section + QStringLiteral(": ") + line));
            // An array of stations and a lone object share the same tables: the elements start
            // with an empty prefix, so "station" has the same path in both forms.
            if (document.isArray()) {
                for (const QJsonValue& element : document.array()) {
                    QVERIFY2(element.isObject(), qPrintable(section + QStringLiteral(": an array of no objects")));
                    object(section, QString(), element.toObject());
                }
            } else {
                object(section, QString(), document.object());
            }
        }
    }

    // Every key the reference lists, printed by one run at least.
    QStringList unseen() const
    {
        // In this const method seen_[...] gives an empty set for a section that no run has reached
        // and inserts nothing, so the keys of such a section are all listed.
        QStringList keys;
        for (auto s = reference_.cbegin(); s != reference_.cend(); ++s)
            for (auto k = s->cbegin(); k != s->cend(); ++k)
                if (!seen_[s.key()].contains(k.key()))
                    keys << s.key() + QStringLiteral(": ") + k.key();
        return keys;
    }

    // Differences are collected instead of failing at once, so that one test run shows them
    // together.
    QStringList problems;

private:
    // Calls itself for nested values, and the prefix grows on the way: an object under "a" gives
    // "a.", an array under "points" gives "points[].", so its key min has the path points[].min.
    void object(const QString& section, const QString& prefix, const QJsonObject& o)
    {
        static const QRegularExpression snake(QStringLiteral("^[a-z][a-z0-9]*(_[a-z0-9]+)*$"));
        // The logger's clock has no zone and no fractions, as in 2025-03-01T08:00:00. The
        // computer's time below has milliseconds and a Z.
        static const QRegularExpression loggerTime(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
        static const QRegularExpression computerTime(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}Z$"));
        // output() has already made sure that the section exists, so this lookup does not add an
        // empty one.
        const QMap<QString, KeyDoc>& keys = reference_[section];
        const auto tell = [&](const QString& what) { problems << section + QStringLiteral(": ") + what; };
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString path = prefix + it.key();
            // Noted before the checks, so a listed key with a wrong type still counts as printed
            // and is not reported a second time by unseen().
            seen_[section].insert(path);
            if (!snake.match(it.key()).hasMatch())
                tell(path + QStringLiteral(" is not snake_case"));
            // An unlisted key is reported once and its contents are not entered, otherwise
            // everything below it would be reported as well.
            if (!keys.contains(path)) {
                tell(path + QStringLiteral(" is printed but not in docs/json.md"));
                continue;
            }
            const QJsonValue v = it.value();
            if (!keys[path].types.contains(TypeOf(v)))
                tell(QStringLiteral("%1 is %2, docs/json.md says %3").arg(path, TypeOf(v), keys[path].types.join(u'|')));
            // Matches by the end of the name, so a key with a word in front of logger_time is held
            // to the same form. A null is left to the type check above.
            if (it.key().endsWith(QLatin1String("logger_time")) && v.isString() && !loggerTime.match(v.toString()).hasMatch())
                tell(QStringLiteral("%1 \"%2\" is no zone-less reading of the logger's clock").arg(path, v.toString()));
            if (it.key().endsWith(QLatin1String("computer_time")) && v.isString()
                && !computerTime.match(v.toString()).hasMatch())
                tell(QStringLiteral("%1 \"%2\" is no UTC instant with Z").arg(path, v.toString()));
            if (v.isObject())
                object(section, path + u'.', v.toObject());
            // Elements that are not objects have no keys and are passed over. An empty array shows
            // none of its element keys, so some other run has to print them.
            if (v.isArray())
                for (const QJsonValue& element : v.toArray())
                    if (element.isObject())
                        object(section, path + QStringLiteral("[]."), element.toObject());
        }
        // What was not done may lack the keys that are always there otherwise.
        if (o.contains(QStringLiteral("error")))
            return;
        // Looks at the direct children of this object. For the prefix "points[]." the key
        // points[].min leaves "min", which must be in o. From the top level the same key still
        // contains a dot and is skipped, so it is demanded just where an element of points exists.
        for (auto k = keys.cbegin(); k != keys.cend(); ++k) {
            const QString rest = k.key().mid(prefix.size());
            if (k->always && k.key().startsWith(prefix) && !rest.contains(u'.') && !o.contains(rest))
                tell(k.key() + QStringLiteral(" is listed as always but missing"));
        }
    }

    Reference reference_;
    // Section to the key paths met in it, gathered over all outputs given to this checker.
    QMap<QString, QSet<QString>> seen_;
};

// An archive whose chain does not hold: one audit entry changed behind its back.
QString TamperedArchive(const QTemporaryDir& dir)
{
    // Builds a valid archive through the archive's own interface, then alters it through a raw
    // database connection. The result is an empty path if the archive cannot be opened.
    const QString path = dir.filePath(QStringLiteral("tampered.sqlite"));
    {
        // The block closes the archive before the raw connection opens the same file.
        archive::Opening opening = archive::Archive::open(path);
        if (!opening.archive)
            return {};
        records::RecordSet set;
        set.station = 2;
        set.pointCount = 1;
        set.records.append({QDateTime(QDate(2025, 3, 1), QTime(8, 0)), {qint16(200)}, 0, -1});
        opening.archive->merge(set, QStringLiteral("download"));
        archive::AuditEntry entry;
        entry.at = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
        entry.station = 2;
        entry.kind = archive::AuditKind::Parameter;
        entry.target = QStringLiteral("working parameter 3 (register 153)");
        entry.newValue = QStringLiteral("12 (0x000C)");
        entry.outcome = archive::AuditOutcome::Confirmed;
        opening.archive->audit(entry);
    }
    RawConnection raw(path);
    QSqlQuery q(raw.db());
    // The trigger goes first so that it cannot stop the UPDATE. The entry then says 13 where 12
    // was recorded, and nothing else in the chain is adjusted to it.
    q.exec(QStringLiteral("DROP TRIGGER audit_entries_no_update"));
    q.exec(QStringLiteral("UPDATE audit_entries SET new_value = '13 (0x000D)'"));
    return path;
}

}  // namespace

class TestCliJsonReference : public QObject {
    Q_OBJECT
private slots:
    // The order of the commands is part of the test. The logger is read before its memory is
    // cleared, the download fills the archive that the later commands use, and the accounts come
    // last because the commands above run without a user.
    void everyCommandHoldsToTheReference()
    {
        // The path comes from the build as a macro, which has to be a string literal for
        // QStringLiteral to accept it.
        Checker check(ReadReference(QStringLiteral(LOGGER_JSON_REFERENCE)));
        CommandRig c;
        sim::RecordMemory::Fill(c.rig.model, 2, 25);
        QTemporaryDir files;
        // Adds --json and hands the output to the checker under the given section, so one section
        // gathers the keys of several runs: a good one, a silent station, a refusal.
        const auto json = [&](const QString& section, const QStringList& args) {
            const CommandRun run = c.run(args + QStringList{QStringLiteral("--json")});
            check.output(section, run);
            return run;
        };

        json("ports", {"ports"});
        json("scan", {"scan", "--from", "1", "--to", "3"});
        // This fault stays in force until it is reset two lines below; without the reset the
        // commands that follow would meet it too.
        c.rig.model.faults = {.exceptionCode = 2};
        json("scan", {"scan", "--station", "2"});
        c.rig.model.faults = {};

        json("info", {"info"});
        // These faults are used up one per request: the empty entry lets the first request
        // through, the second entry silences the next one.
        c.rig.model.nextFaults = {{}, {.noReply = true}};  // the clock does not answer
        json("info", {"info"});
        json("info", {"info", "--station", "3"});          // a silent station
        json("poll", {"poll", "--count", "2"});
        json("clock", {"clock"});
        json("clock", {"clock", "--sync"});
        json("clock", {"clock", "--station", "3"});
        json("param get", {"param", "get", "3"});
        json("param get", {"param", "get", "3", "--station", "3"});
        json("param set", {"param", "set", "3", "200"});
        json("param set", {"param", "set", "3", "200", "--station", "3"});
        // This run clears the logger's memory, so commands that need its records have to come
        // before it.
        json("download", {"download", "--clear-after", "--csv", files.filePath("r.csv")});
        json("download", {"download", "--station", "3"});

        // The archive of the program folder now holds station 2: a later
        // record after a gap, and a serial table read.
        const QString archivePath = c.rig.folder.filePath(QStringLiteral("archive.sqlite"));
        {
            // The archive is changed directly here and closed at the end of the block, before the
            // next command opens it.
            archive::Opening opening = archive::Archive::open(archivePath);
            QVERIFY(opening.archive);
            records::RecordSet later;
            later.station = 2;
            later.pointCount = 2;
            later.records.append({sim::RecordMemory::TimeOf(0).addDays(1), {qint16(100), qint16(200)}, 0, -1});
            QVERIFY(opening.archive->merge(later, QStringLiteral("download")).ok());
            // The same sensor that "calibration add" names below as 280A000000000001, so the
            // calibration belongs to a sensor the archive knows.
            const archive::Serial serial{0x28, 0x0A, 0, 0, 0, 0, 0, 0x01};
            QVERIFY(opening.archive->noteSerialTable({2, 1, QDateTime(QDate(2025, 3, 1), QTime(8, 0)), {serial},
                                                      QStringLiteral("window")})
                        .ok());
        }
        const QStringList range{"--from", "2015-12-25", "--to", "2015-12-27"};
        json("archive export", QStringList{"archive", "export", "--csv", files.filePath("e.csv")} + range);
        // Station 7 has nothing in the archive, which brings out what is printed for a station
        // without records. The stats and report runs below do the same.
        json("archive export", QStringList{"archive", "export", "--csv", files.filePath("e.csv"), "--station", "7"} + range);
        json("archive stats", QStringList{"archive", "stats"} + range);
        json("archive stats", QStringList{"archive", "stats", "--station", "7"} + range);
        json("archive stats", QStringList{"archive", "stats", "--corrected"} + range);
        json("calibration add", {"calibration", "add", "--sensor", "280A000000000001", "--date", "2015-01-01", "--due",
                                 "2016-01-01", "--certificate", "K-1", "--correction", "offset", "--points", "0/0.1"});
        {
            // The block closes the file, so its text is written out before the import reads it.
            QFile csv(files.filePath(QStringLiteral("c.csv")));
            QVERIFY(csv.open(QIODevice::WriteOnly));
            // A second sensor, ending in 02, written with spaces between the bytes and with no
            // correction, so its points field stays empty.
            csv.write("sensor,calibrated_on,due_on,certificate,correction,points\n28 0A 00 00 00 00 00 02,2015-01-01,"
                      "2016-01-01,K-2,none,\n");
        }
        json("calibration import", {"calibration", "import", files.filePath(QStringLiteral("c.csv"))});
        json("calibration list", {"calibration", "list"});
        json("archive sensors", {"archive", "sensors"});
        json("archive verify", {"archive", "verify", "--link", "1", "--digest", QString(64, u'0')});
        // The untouched archive was verified on the line above; this one brings out the keys for a
        // chain that does not hold.
        json("archive verify", {"archive", "verify", "--archive", TamperedArchive(files)});
        json("archive sync", {"archive", "sync"});
        json("report", QStringList{"report", "--pdf", files.filePath("r.pdf")} + range);
        json("report", QStringList{"report", "--pdf", files.filePath("r.pdf"), "--station", "7"} + range);

        // An import of that archive, into one that takes it and one that does not.
        const QString source = files.filePath(QStringLiteral("source.sqlite"));
        // The import reads a copy, so source and target are different files and the archive used
        // by later commands stays as it is.
        QVERIFY(QFile::copy(archivePath, source));
        json("archive import", {"archive", "import", source, "--archive", files.filePath("into.sqlite")});
        const QString refusing = files.filePath(QStringLiteral("refusing.sqlite"));
        // Opening the archive once creates the file and its tables, and the temporary closes it
        // again at the end of the statement, before the raw connection works on the records table.
        QVERIFY(archive::Archive::open(refusing).archive);
        {
            RawConnection raw(refusing);
            QVERIFY(raw.refuseInserts(QStringLiteral("records")));
            json("archive import", {"archive", "import", source, "--archive", refusing});
        }

        // A point's alarm settings, and the monitor's alarms: one acknowledged, one of the monitor itself.
        json("points set", {"points", "set", "--station", "2", "--point", "1", "--high", "8", "--delay-min", "5",
                            "--hysteresis", "0.5"});
        json("points list", {"points", "list", "--station", "2"});
        {
            archive::Opening opening = archive::Archive::open(archivePath);
            QVERIFY(opening.archive);
            // 85 tenths are 8.5, above the high limit of 8 set for this point just before.
            archive::AlarmRow high;
            high.station = 2;
            high.point = 1;
            high.kind = QStringLiteral("high");
            high.state = QStringLiteral("active");
            high.since = QDateTime(QDate(2025, 3, 1), QTime(8, 0));
            high.valueTenths = 85;
            // A copy of the first alarm without station and value, so those two fields are also
            // seen in their empty form.
            archive::AlarmRow chain = high;
            chain.station.reset();
            chain.point = 0;
            chain.kind = QStringLiteral("chain-broken");
            chain.valueTenths.reset();
            archive::AuditEntry entry;
            entry.kind = archive::AuditKind::Alarm;
            // The high alarm has to be kept first, because "alarm ack 1" below means the first
            // one.
            QVERIFY(opening.archive->keepAlarm(high, entry).ok());
            QVERIFY(opening.archive->keepAlarm(chain, entry).ok());
        }
        json("alarm ack", {"alarm", "ack", "1", "--comment", "door closed"});
        json("alarm list", {"alarm", "list"});
        // A signed report and its check; the accounts behind it.
        {
            // Writes a password file, limits it to its owner and returns its path. It is closed
            // before the path is handed out, so the command finds the whole password in it.
            const auto secret = [&](const QString& name, const QByteArray& password) {
                QFile f(files.filePath(name));
                if (f.open(QIODevice::WriteOnly))
                    f.write(password);
                f.close();
                f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
                return f.fileName();
            };
            const QString pw = secret(QStringLiteral("admin.pw"), "Verwalter-2025");
            // The first account is made without credentials, as there is nobody yet to sign in.
            // The account changes after it carry the admin's name and password file.
            json("user add", {"user", "add", "admin", "--full-name", "Quality Admin", "--role", "administrator",
                              "--new-password-file", pw});
            const QStringList admin{"--user", "admin", "--password-file", pw};
            // The new password is the same as the old one, read from the same file, so the admin
            // arguments stay valid for the commands below.
            json("user passwd", QStringList{"user", "passwd", "admin", "--new-password-file", pw} + admin);
            json("user add", QStringList{"user", "add", "otto", "--full-name", "Otto Krause", "--role", "operator",
                                         "--new-password-file", pw} + admin);
            json("user disable", QStringList{"user", "disable", "otto"} + admin);
            json("user list", QStringList{"user", "list"});
            json("user settings", QStringList{"user", "settings"});
            json("user settings", QStringList{"user", "settings", "--idle-minutes", "10"} + admin);
            json("report", QStringList{"report", "--pdf", files.filePath("s.pdf"), "--sign", "approved"} + range + admin);
            json("report verify", {"report", "verify", files.filePath("s.pdf")});
            // This report is made without --sign, so that "report sign" has an unsigned file to
            // work on; s.pdf above was signed as it was made.
            json("report", QStringList{"report", "--pdf", files.filePath("u.pdf")} + range + admin);
            json("report sign", QStringList{"report", "sign", files.filePath("u.pdf"), "--meaning", "reviewed"} + admin);
            // Verified once more, now that the account and signing commands have run on this
            // archive.
            json("archive verify", {"archive", "verify"});
        }

        // The same difference can come from several runs or array elements and is shown once.
        check.problems.removeDuplicates();
        QVERIFY2(check.problems.isEmpty(), qPrintable(check.problems.join(u'\n')));
        // Comes last, since a key counts as missing from the output only after the final command
        // has run.
        QVERIFY2(check.unseen().isEmpty(),
                 qPrintable(QStringLiteral("listed in docs/json.md, printed by no run:\n") + check.unseen().join(u'\n')));
    }

    // The checker itself: it finds a key the reference does not list, a
    // missing one, a wrong type and a time of the wrong clock.
    void theCheckerFindsWhatDiffers()
    {
        // A reference built by hand with one key that is always there and one that is not, so the
        // checker is tested without the Markdown file.
        Reference reference;
        reference[QStringLiteral("x")].insert(QStringLiteral("station"), {{QStringLiteral("number")}, true});
        reference[QStringLiteral("x")].insert(QStringLiteral("logger_time"), {{QStringLiteral("string")}, false});
        Checker check(reference);
        CommandRun run;
        // The first document gives four problems: the form of logger_time, the type of station,
        // and two for stationName, its spelling and its absence from the reference. The empty
        // second document lacks station, the fifth.
        run.out = QStringLiteral("{\"station\":\"2\",\"logger_time\":\"2024-01-01T00:00:00.000Z\",\"stationName\":1}\n{}\n");
        check.output(QStringLiteral("x"), run);
        QCOMPARE(check.problems.size(), 5);
        QVERIFY(check.problems.join(u'\n').contains(QStringLiteral("stationName is not snake_case")));
        QVERIFY(check.problems.join(u'\n').contains(QStringLiteral("stationName is printed but not in docs/json.md")));
        QVERIFY(check.problems.join(u'\n').contains(QStringLiteral("station is string, docs/json.md says number")));
        QVERIFY(check.problems.join(u'\n').contains(QStringLiteral("no zone-less reading")));
        QVERIFY(check.problems.join(u'\n').contains(QStringLiteral("station is listed as always but missing")));
        // Both listed keys appeared in the first document. That their values were wrong does not
        // make them unseen.
        QVERIFY(check.unseen().isEmpty());
    }
};

QTEST_MAIN(TestCliJsonReference)  // the report needs fonts: a QGuiApplication
#include "test_cli_json_reference.moc"
