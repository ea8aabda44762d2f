// Prints, for a trail of N audit entries (default 100,000: 8 loggers, every
// kind, one entry every 5 minutes, about a year), the time to add them, the
// file size, and what the audit trail view costs: its first read of the
// whole trail (opening its own connection, the integrity check included),
// a second read on that connection, a read of one logger and one day, the
// same whole read on the window's thread (what the event loop would wait if
// the view read there), and the CSV of the whole trail.
// `bench_trail_view [entries]`; the archive lives in /dev/shm when there is
// one, so the figures are the tool's and not the disk's syncs.
#include "archive/archive.h"
#include "trail_view/trail_csv_file.h"
#include "trail_view/trail_worker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream out(stdout);

const QDateTime kStart(QDate(2025, 1, 1), QTime(0, 0));
constexpr int kLoggers = 8;

archive::AuditEntry Entry(int i)
{
    archive::AuditEntry e;
    e.at = kStart.addSecs(300LL * i);
    e.station = 1 + i % kLoggers;
    e.kind = archive::AuditKind(i % 19);
    e.target = QStringLiteral("working parameter %1 (register %2)").arg(i % 15).arg(150 + i % 15);
    e.oldValue = QString::number(i % 100);
    e.oldValueReadAt = e.at.addSecs(-20);
    e.newValue = QString::number((i + 1) % 100);
    e.outcome = archive::AuditOutcome(i % 7);
    e.detail = QStringLiteral("01 10 00 99 00 01 02 00 0A");
    e.source = QStringLiteral("window");
    return e;
}

// The worker's answer to one read, and how long it took.
std::pair<qsizetype, double> TimedRead(trail_view::TrailWorker& worker, const archive::AuditQuery& query)
{
    QEventLoop loop;
    qsizetype count = -1;
    const auto done = QObject::connect(&worker, &trail_view::TrailWorker::entriesRead, &loop,
                                       [&](const trail_view::TrailWorker::Entries& answer) {
                                           count = answer.ok() ? answer.value.size() : -1;
                                           loop.quit();
                                       });
    QElapsedTimer timer;
    timer.start();
    worker.read(query);
    loop.exec();
    QObject::disconnect(done);
    return {count, timer.nsecsElapsed() / 1e6};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm/bench-trail-XXXXXX")
                                                                     : QDir::tempPath() + QStringLiteral("/bench-trail-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    archive::Options options;
    options.site = QStringLiteral("hall-3");
    archive::Opening opening = archive::Archive::open(path, options);
    if (!opening.archive) {
        out << opening.problem.message() << Qt::endl;
        return 1;
    }
    archive::Archive& store = *opening.archive;

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        if (!store.audit(Entry(i)).ok()) {
            out << "entry " << i << " was not added" << Qt::endl;
            return 1;
        }
    const double fillMs = timer.nsecsElapsed() / 1e6;
    out << QStringLiteral("%1 audit entries added in %2 s (%3 ms an entry), file %4 MB")
               .arg(count)
               .arg(fillMs / 1000, 0, 'f', 1)
               .arg(fillMs / count, 0, 'f', 3)
               .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1)
        << Qt::endl;

    const qint64 logger = store.logger(3).value.id;
    const archive::AuditQuery day{logger, kStart.addDays(10), kStart.addDays(11).addSecs(-1), {}};
    {
        trail_view::TrailWorker worker(path, options);
        const auto [all, firstMs] = TimedRead(worker, {});
        out << QStringLiteral("view, first read of all %1 (own connection opened): %2 ms").arg(all).arg(firstMs, 0, 'f', 0)
            << Qt::endl;
        const auto [again, againMs] = TimedRead(worker, {});
        out << QStringLiteral("view, read of all %1 again: %2 ms").arg(again).arg(againMs, 0, 'f', 0) << Qt::endl;
        const auto [oneDay, dayMs] = TimedRead(worker, day);
        out << QStringLiteral("view, one logger and one day (%1 entries): %2 ms").arg(oneDay).arg(dayMs, 0, 'f', 1)
            << Qt::endl;
    }

    timer.restart();
    const archive::Answer<QVector<archive::AuditEntry>> entries = store.auditEntries({});
    out << QStringLiteral("the same read of all on the window's thread: %1 ms").arg(timer.nsecsElapsed() / 1e6, 0, 'f', 0)
        << Qt::endl;

    timer.restart();
    QString error;
    const QString csv = dir.filePath(QStringLiteral("trail.csv"));
    if (!trail_view::WriteTrailCsv(csv, entries.value, &error)) {
        out << "the CSV was not written: " << error << Qt::endl;
        return 1;
    }
    out << QStringLiteral("CSV of all %1: %2 ms, %3 MB")
               .arg(entries.value.size())
               .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 0)
               .arg(QFileInfo(csv).size() / 1e6, 0, 'f', 1)
        << Qt::endl;
    return 0;
}
