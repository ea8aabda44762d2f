// archive import of a year at one record a minute with 64 points (525,600
// records, the field laptop's archive): the time of the first import into an
// empty archive, of a second one that adds nothing, the merges it takes, and
// the resident memory the import adds while it streams the records.
#include "../analysis_page/year_archive.h"

#include "archive/import.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Shared by all the reports below. Nothing flushes it explicitly, so text may stay in its buffer
// until the stream is destroyed at exit.
QTextStream out(stdout);

// The resident set now, in MB (Linux: /proc/self/statm).
double ResidentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    // Without a readable /proc the result is 0, and the imports are still timed.
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages, taken here as 4096 bytes each: 25,000 pages give
    // 102.4 MB.
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / 1e6 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Declared before the archives, so it is destroyed after them and the folder is removed only
    // once both are gone.
    QTemporaryDir dir;
    const QString sourcePath = dir.filePath(QStringLiteral("laptop.sqlite"));
    QElapsedTimer timer;
    timer.start();
    QString problem;
    if (!bench::MakeYearArchive(sourcePath, &problem)) {
        out << problem << '\n';
        return 1;
    }
    out << QStringLiteral("source: %1 records of %2 points, built in %3 s\n")
               .arg(bench::kYearRecords)
               .arg(bench::kYearPoints)
               .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1);

    archive::Opening source = archive::Archive::openSource(sourcePath);
    archive::Opening target = archive::Archive::open(dir.filePath(QStringLiteral("central.sqlite")));
    if (!source.archive || !target.archive) {
        out << source.problem.message() << ' ' << target.problem.message() << '\n';
        return 1;
    }
    // Read after the source is built and both archives are open, so what those steps left resident
    // belongs to the baseline, not to the imports.
    const double before = ResidentMb();
    double peak = before;
    // Both passes use the same source and target: the first fills the empty archive, the second
    // meets records that are already there.
    for (const char* which : {"first import", "second import"}) {
        timer.restart();
        const archive::ImportResult result =
            archive::Import::run(*target.archive, *source.archive, QStringLiteral("bench"));
        const double ms = timer.nsecsElapsed() / 1e6;
        // Sampled once each import has returned. Starting from the baseline, the printed figure
        // can never fall below the one before.
        peak = std::max(peak, ResidentMb());
        // The source holds one logger, so any other count is a failure. The size is tested before
        // element 0 is read.
        if (!result.ok() || result.loggers.size() != 1 || !result.loggers[0].ok()) {
            out << which << " failed: " << result.problem.message()
                << (result.loggers.isEmpty() ? QString() : result.loggers[0].problem.message()) << '\n';
            return 1;
        }
        const archive::ImportedLogger& l = result.loggers[0];
        out << QStringLiteral("%1: %2 read, %3 new, %4 already there, in %5 merges, %6 s (source chain checked)\n")
                   .arg(QString::fromLatin1(which))
                   .arg(l.read)
                   .arg(l.added)
                   .arg(l.present)
                   .arg(l.merges)
                   .arg(ms / 1000, 0, 'f', 1);
    }
    out << QStringLiteral("resident memory: %1 MB before, %2 MB after the imports (at most %3 records in memory)\n")
               .arg(before, 0, 'f', 1)
               .arg(peak, 0, 'f', 1)
               .arg(archive::Import::kRecordsPerMerge);
    timer.restart();
    // Timed apart from the imports. The outcome is printed and does not change the exit code.
    const auto check = target.archive->verifyChain();
    out << QStringLiteral("the archive's chain after the imports: %1, %2 links, verified in %3 s\n")
               .arg(check.ok() && check.value.intact() ? QStringLiteral("intact") : QStringLiteral("NOT intact"))
               .arg(check.value.links)
               .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1);
    return 0;
}
