// A child process for the archive tests: does one thing to an archive the
// way the tool would and prints what happened, one line per step.
//
//   archive_probe open PATH
//       opens the archive and merges ten records; as an unprivileged user
//       when started as root, so that file and folder permissions count
//   archive_probe hold PATH
//       takes the archive's write lock, prints "holding", and keeps it until
//       its input is closed
//   archive_probe merge-loop PATH FIRST RECORDS POINTS [DIE_AFTER_MS]
//       merges record sets FIRST, FIRST+1, ... for ever, each RECORDS records
//       of POINTS points in a time range of its own, printing "begin i" and
//       "done i"; with DIE_AFTER_MS it kills itself that long after its start
//   archive_probe merge-full PATH ROOM RECORDS POINTS
//       copies the archive onto a disk of its own (a tmpfs in a private mount
//       namespace) with ROOM bytes free after it, merges RECORDS records of
//       POINTS points there, and copies what the disk holds back to PATH;
//       prints "disk tmpfs". Where no namespace can be had, writes to PATH
//       with files limited to its size plus ROOM instead ("disk limit").
//   archive_probe destination ADDRESS LOCAL POINTS COUNT OFFSET[,OFFSET...] [DIE_AFTER_MS]
//       merges through a destination (its outbox in the archive file LOCAL)
//       one set per offset: COUNT records of POINTS points of station 1
//       from minute OFFSET after the tests' start, whose values tell their
//       minute (testing::MinuteValue), in the order of a record memory that
//       wrapped a third of the way; prints "begin OFFSET" before each and
//       "merged OFFSET ADDED PRESENT QUEUED TELL KIND" after; with
//       DIE_AFTER_MS it kills itself that long after its start
//   archive_probe audit-through ADDRESS LOCAL FIRST [DIE_AFTER_MS]
//       audits entries "entry FIRST", "entry FIRST+1", ... for ever through a
//       destination (its outbox in LOCAL), printing "kept i QUEUED" after
//       each one stored or queued; with DIE_AFTER_MS it kills itself that
//       long after its start
#include "archive_fixture.h"

#include "archive/archive.h"
#include "archive/destination.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <pwd.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

void Say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString Kind(const archive::Problem& problem) { return QString::number(int(problem.kind)); }

// As the tests' own connections open it: the site of a computer that sets none.
archive::Options NoSite()
{
    archive::Options options;
    options.site = QStringLiteral("");
    return options;
}

bool DropRoot()
{
    if (geteuid() != 0)
        return true;
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    return setgid(gid) == 0 && setuid(uid) == 0;
}

// The set of merge i: its own range of minutes, so merges never overlap.
records::RecordSet LoopSet(int i, int count, int points)
{
    return testing::Minutes(1, points, count, testing::kStart.addSecs(60LL * count * i), i);
}

int Open(const QString& path)
{
    if (!DropRoot()) {
        Say(QStringLiteral("cannot drop root"));
        return 2;
    }
    archive::Opening opening = archive::Archive::open(path, NoSite());
    Say(QStringLiteral("open %1 %2").arg(Kind(opening.problem), opening.problem.message()));
    if (!opening.archive)
        return 0;
    const archive::MergeResult merged = opening.archive->merge(testing::Minutes(1, 2, 10), QStringLiteral("probe"));
    Say(QStringLiteral("merge %1 %2 %3").arg(Kind(merged.problem)).arg(merged.added).arg(merged.problem.message()));
    return 0;
}

int Hold(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hold"));
    db.setDatabaseName(path);
    QSqlQuery begin(db);
    if (!db.open() || !begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        Say(QStringLiteral("cannot hold: %1").arg(begin.lastError().text()));
        return 1;
    }
    Say(QStringLiteral("holding"));
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return 0;
}

// Kills the process `ms` after now (never when 0).
void DieAfter(int ms)
{
    if (ms > 0)
        std::thread([ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            std::raise(SIGKILL);
        }).detach();
}

int MergeLoop(const QString& path, int first, int count, int points, int dieAfterMs)
{
    DieAfter(dieAfterMs);
    archive::Opening opening = archive::Archive::open(path, NoSite());
    if (!opening.archive || !opening.problem.ok()) {
        Say(QStringLiteral("open %1 %2").arg(Kind(opening.problem), opening.problem.message()));
        return 1;
    }
    for (int i = first;; ++i) {
        const records::RecordSet set = LoopSet(i, count, points);
        Say(QStringLiteral("begin %1").arg(i));
        const archive::MergeResult merged = opening.archive->merge(set, QStringLiteral("merge %1").arg(i));
        if (!merged.ok()) {
            Say(QStringLiteral("fail %1 %2").arg(i).arg(merged.problem.message()));
            return 1;
        }
        Say(QStringLiteral("done %1 %2").arg(i).arg(merged.added));
    }
}

// A private mount namespace (and a user namespace when not root) where a
// small tmpfs can be mounted without anyone else seeing it.
bool PrivateMounts()
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        const auto write = [](const char* file, const std::string& text) {
            FILE* f = std::fopen(file, "w");
            const bool ok = f && std::fputs(text.c_str(), f) >= 0;
            return (f ? std::fclose(f) == 0 : false) && ok;
        };
        if (!write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

QString Companion(const QString& path, const char* suffix) { return path + QLatin1String(suffix); }

bool Copy(const QString& from, const QString& to)
{
    QFile::remove(to);
    return !QFile::exists(from) || QFile::copy(from, to);
}

void SayMerge(const archive::MergeResult& merged)
{
    Say(QStringLiteral("merge %1 %2 %3").arg(Kind(merged.problem)).arg(merged.added).arg(merged.problem.message()));
}

records::RecordSet FullSet(int count, int points)
{
    return testing::Minutes(1, points, count, testing::kStart.addDays(30));
}

int MergeWithLimit(const QString& path, qint64 room, int count, int points)
{
    Say(QStringLiteral("disk limit"));
    const qint64 limit = QFileInfo(path).size() + room;
    archive::Opening opening = archive::Archive::open(path, NoSite());
    if (!opening.archive) {
        Say(QStringLiteral("open %1 %2").arg(Kind(opening.problem), opening.problem.message()));
        return 1;
    }
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    const rlimit size{rlim_t(limit), rlim_t(limit)};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0)
        return 2;
    SayMerge(opening.archive->merge(FullSet(count, points), QStringLiteral("full")));
    return 0;
}

int MergeFull(const QString& path, qint64 room, int count, int points)
{
    const QString disk = QFileInfo(path).absolutePath() + QStringLiteral("/disk");
    QDir().mkpath(disk);
    const qint64 size = QFileInfo(path).size() + room;
    const std::string options = "size=" + std::to_string(size) + ",mode=0777";
    if (!PrivateMounts() || mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) != 0)
        return MergeWithLimit(path, room, count, points);
    Say(QStringLiteral("disk tmpfs"));
    const QString there = disk + QStringLiteral("/archive.sqlite");
    if (!QFile::copy(path, there))
        return 2;
    {
        archive::Opening opening = archive::Archive::open(there, NoSite());
        if (!opening.archive) {
            Say(QStringLiteral("open %1 %2").arg(Kind(opening.problem), opening.problem.message()));
            return 1;
        }
        archive::MergeResult merged = opening.archive->merge(FullSet(count, points), QStringLiteral("full"));
        merged.problem.detail.replace(there, path);
        merged.problem.path = path;
        SayMerge(merged);
    }
    // What the full disk holds goes back to where the test looks.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (!Copy(Companion(there, suffix), Companion(path, suffix)))
            return 2;
    return 0;
}

int MergeThrough(const QString& address, const QString& local, int points, int count, const QString& offsets,
                 int dieAfterMs)
{
    DieAfter(dieAfterMs);
    archive::Destination destination(address, local, NoSite());
    for (const QString& text : offsets.split(u',')) {
        const int offset = text.toInt();
        records::RecordSet set = testing::MinuteSet(1, points, count, offset);
        std::rotate(set.records.begin(), set.records.begin() + count / 3, set.records.end());
        Say(QStringLiteral("begin %1").arg(offset));
        const archive::Destination::Merged merged = destination.merge(set, QStringLiteral("probe %1").arg(offset));
        Say(QStringLiteral("merged %1 %2 %3 %4 %5 %6 %7")
                .arg(offset)
                .arg(merged.result.added)
                .arg(merged.result.present)
                .arg(int(merged.queued))
                .arg(int(bool(merged.tell)))
                .arg(Kind(merged.result.problem), merged.message()));
    }
    return 0;
}

int AuditThrough(const QString& address, const QString& local, int first, int dieAfterMs)
{
    DieAfter(dieAfterMs);
    archive::Destination destination(address, local, NoSite());
    for (int i = first;; ++i) {
        archive::AuditEntry entry;
        entry.kind = archive::AuditKind::Register;
        entry.target = QStringLiteral("entry %1").arg(i);
        entry.newValue = QString::number(i);
        entry.outcome = archive::AuditOutcome::Confirmed;
        entry.source = QStringLiteral("probe");
        const archive::Destination::Kept kept = destination.audit(entry);
        if (kept.ok() || kept.queued)
            Say(QStringLiteral("kept %1 %2").arg(i).arg(int(kept.queued)));
        else
            Say(QStringLiteral("lost %1 %2").arg(i).arg(kept.message()));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const QString path = args.value(2);
    if (mode == QLatin1String("open") && args.size() == 3)
        return Open(path);
    if (mode == QLatin1String("hold") && args.size() == 3)
        return Hold(path);
    if (mode == QLatin1String("merge-loop") && args.size() >= 6)
        return MergeLoop(path, args[3].toInt(), args[4].toInt(), args[5].toInt(), args.value(6).toInt());
    if (mode == QLatin1String("merge-full") && args.size() == 6)
        return MergeFull(path, args[3].toLongLong(), args[4].toInt(), args[5].toInt());
    if (mode == QLatin1String("merge-limit") && args.size() == 6)
        return MergeWithLimit(path, args[3].toLongLong(), args[4].toInt(), args[5].toInt());
    if (mode == QLatin1String("destination") && args.size() >= 7)
        return MergeThrough(path, args[3], args[4].toInt(), args[5].toInt(), args[6], args.value(7).toInt());
    if (mode == QLatin1String("audit-through") && args.size() >= 5)
        return AuditThrough(path, args[3], args[4].toInt(), args.value(5).toInt());
    Say(QStringLiteral("usage: archive_probe open|hold|merge-loop|merge-full|merge-limit|destination|audit-through PATH ..."));
    return 2;
}
