// Figures of a fleet on one PostgreSQL server:
// - 20 processes, each merging a full record memory (328 blocks: 5,466
//   records of 2 points, or 483 of 64) at the same moment: total time and
//   records per second, for 20 loggers and for 20 copies of one logger's
//   memory, straight into the server and through the outbox;
// - a year at one record a minute for 64 points (525,600 records), read for
//   the analysis page's chart: every point, a few points, a month;
// - the cost of publishing a poll's 64 values while the broker is away.
// The server is LOGGER_BENCH_POSTGRES when set, else a durable cluster of its
// own made by scripts/services in a temporary folder.
//
//   bench_fleet                          all figures
//   bench_fleet merges                   the merges with and without the chain only
//                                        (taskset -c 0,1 bench_fleet merges: on 2 cores)
//   bench_fleet child URL STATION POINTS COUNT WAY FOLDER
//                                        one merging process (WAY direct|outbox|nochain)
#include "archive/archive.h"
#include "archive/destination.h"
#include "publish/messages.h"
#include "publish/publisher.h"
#include "support/minute_records.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

QTextStream out(stdout);
const QDateTime kStart(QDate(2025, 1, 1), QTime(0, 0));

archive::Options Site(const QString& site)
{
    archive::Options o;
    o.site = site;
    return o;
}

// One merging process: opens, says "ready", merges when told "go", prints
// "done MS ADDED".
int Child(const QStringList& a)
{
    const QString url = a[2];
    const quint8 station = quint8(a[3].toInt());
    const records::RecordSet set = bench::MinuteRecords(station, a[4].toInt(), a[5].toInt(), kStart);
    const bool outbox = a[6] == u"outbox";
    archive::Options options = Site(QStringLiteral("bench"));
    options.chain = a[6] != u"nochain";  // the same merges without their links, to weigh what the chain costs
    std::unique_ptr<archive::Destination> destination;
    std::unique_ptr<archive::Archive> direct;
    if (outbox) {
        destination = std::make_unique<archive::Destination>(url, a[7] + QStringLiteral("/archive.sqlite"), options);
        if (!destination->archive())
            return std::puts("failed to open"), 1;
    } else {
        archive::Opening opening = archive::Archive::open(url, options);
        if (!opening.archive)
            return std::printf("failed %s\n", qPrintable(opening.problem.message())), 1;
        direct = std::move(opening.archive);
    }
    std::puts("ready");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    QElapsedTimer timer;
    timer.start();
    archive::MergeResult result;
    if (outbox)
        result = destination->merge(set, QStringLiteral("bench")).result;
    else
        result = direct->merge(set, QStringLiteral("bench"));
    std::printf("done %.1f %d %s\n", timer.nsecsElapsed() / 1e6, result.added, qPrintable(result.problem.message()));
    return result.ok() ? 0 : 1;
}

// A durable cluster of scripts/services, stopped at the end.
class OwnServer {
public:
    OwnServer()
    {
        QFile::setPermissions(dir_.path(), QFile::Permissions(0x7755));
        url_ = run(QStringLiteral("start"));
    }
    ~OwnServer() { run(QStringLiteral("stop")); }
    const QString& url() const { return url_; }

private:
    QString run(const QString& action)
    {
        QProcess script;
        script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script.start(QStringLiteral(LOGGER_SERVICES),
                     {QStringLiteral("postgres"), action, dir_.filePath(QStringLiteral("cluster")), QStringLiteral("durable")});
        script.waitForFinished(120000);
        return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
    }
    QTemporaryDir dir_;
    QString url_;
};

// A fresh database on the server of `admin` (its maintenance URL).
QString FreshDatabase(const QString& admin, const QString& name)
{
    for (const QString& sql : {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name),
                               QStringLiteral("CREATE DATABASE %1").arg(name)}) {
        QProcess psql;
        psql.start(QStringLiteral("psql"), {QStringLiteral("-q"), QStringLiteral("-d"), admin, QStringLiteral("-c"), sql});
        psql.waitForFinished(60000);
    }
    const int slash = admin.lastIndexOf(u'/');
    return admin.left(slash + 1) + name;
}

// The 20 merges; their total time in s (0 when they could not run).
double Processes(const QString& admin, int points, int count, bool sameLogger, const QString& way)
{
    constexpr int kProcesses = 20;
    const QString url = FreshDatabase(admin, QStringLiteral("bench_fleet"));
    {
        archive::Opening made = archive::Archive::open(url, Site(QStringLiteral("bench")));  // the schema first
        if (!made.archive) {
            out << made.problem.message() << '\n';
            return 0;
        }
    }
    QTemporaryDir folders;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < kProcesses; ++i) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString folder = folders.filePath(QString::number(i));
        QDir().mkpath(folder);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("child"), url, QString::number(sameLogger ? 1 : i + 1), QString::number(points),
                      QString::number(count), way, folder});
        children.push_back(std::move(child));
    }
    for (auto& child : children) {
        child->waitForReadyRead(60000);
        if (child->readLine().trimmed() != "ready") {
            out << "a child did not open the archive\n";
            return 0;
        }
    }
    QElapsedTimer timer;
    timer.start();
    for (auto& child : children)
        child->write("go\n");
    for (auto& child : children)  // QProcess writes only when asked to wait on it
        child->waitForBytesWritten(10000);
    double slowest = 0;
    qint64 added = 0;
    for (auto& child : children) {
        child->waitForFinished(600000);
        const QList<QByteArray> words = child->readAll().trimmed().split(' ');
        if (words.size() >= 3 && words[0] == "done") {
            slowest = std::max(slowest, words[1].toDouble());
            added += words[2].toLongLong();
        }
    }
    const double totalS = timer.nsecsElapsed() / 1e9;
    const qint64 sent = qint64(kProcesses) * count;
    out << QStringLiteral("%1 %2 of %3 points, %4: %5 records in %6 s = %7 records/s; slowest merge %8 ms; %9 new\n")
               .arg(kProcesses)
               .arg(sameLogger ? QStringLiteral("copies of one memory") : QStringLiteral("loggers"))
               .arg(points)
               .arg(way, -6)
               .arg(sent)
               .arg(totalS, 0, 'f', 2)
               .arg(sent / totalS, 0, 'f', 0)
               .arg(slowest, 0, 'f', 0)
               .arg(added);
    out.flush();
    return totalS;
}

void Year(const QString& admin)
{
    constexpr int kPoints = 64;
    constexpr int kPerDay = 24 * 60;
    constexpr int kDays = 365;
    const QString url = FreshDatabase(admin, QStringLiteral("bench_year"));
    archive::Opening opening = archive::Archive::open(url, Site(QStringLiteral("bench")));
    if (!opening.archive) {
        out << opening.problem.message() << '\n';
        return;
    }
    archive::Archive& a = *opening.archive;
    QElapsedTimer timer;
    timer.start();
    for (int day = 0; day < kDays; ++day)
        if (const auto merged = a.merge(bench::MinuteRecords(1, kPoints, kPerDay, kStart.addDays(day)), QStringLiteral("bench"));
            !merged.ok()) {
            out << merged.problem.message() << '\n';
            return;
        }
    out << QStringLiteral("year of 64 points on the server: %1 records in %2 merges of a day, built in %3 s\n")
               .arg(qint64(kPerDay) * kDays)
               .arg(kDays)
               .arg(timer.nsecsElapsed() / 1e9, 0, 'f', 1);
    const qint64 logger = a.logger(1).value.id;
    const auto chart = [&](const char* what, const archive::RecordQuery& query) {
        for (int run = 0; run < 2; ++run) {
            timer.restart();
            const auto got = a.records(query);
            out << QStringLiteral("chart query, %1 (%2): %3 records, %4 columns in %5 ms\n")
                       .arg(QLatin1String(what))
                       .arg(run == 0 ? QStringLiteral("first") : QStringLiteral("again"))
                       .arg(got.value.size())
                       .arg(got.value.points.size())
                       .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 0);
            out.flush();
        }
    };
    chart("whole year, all 64 points", {logger, {}, {}, {}});
    chart("whole year, 3 points", {logger, {}, {}, {1, 2, 3}});
    chart("one month, all 64 points", {logger, kStart.addMonths(5), kStart.addMonths(6).addSecs(-1), {}});
}

void PublishAway()
{
    publish::PublishSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = 9;  // discard: nothing listens there
    s.queue = 1000;
    publish::Publisher publisher(s);
    publisher.start();
    QVector<publish::Message> poll;
    for (int p = 1; p <= 64; ++p)
        poll.append({publish::ValueTopic(s.prefix, QStringLiteral("bench"), 1, p),
                     publish::ValuePayload(QDateTime::currentDateTime(), 253, QStringLiteral("℃")), 0, false});
    constexpr int kPolls = 10000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kPolls; ++i)
        publisher.publish(poll);
    const double us = timer.nsecsElapsed() / 1e3 / kPolls;
    const publish::Counters c = publisher.counters();
    out << QStringLiteral("publish of a 64-point poll, broker away: %1 us a poll; %2 waiting, %3 dropped\n")
               .arg(us, 0, 'f', 1)
               .arg(c.waiting)
               .arg(c.dropped);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == u"child" && args.size() == 8)
        return Child(args);
    std::unique_ptr<OwnServer> own;
    QString admin = qEnvironmentVariable("LOGGER_BENCH_POSTGRES");
    if (admin.isEmpty()) {
        own = std::make_unique<OwnServer>();
        admin = own->url();
    }
    if (admin.isEmpty()) {
        out << "no PostgreSQL server: set LOGGER_BENCH_POSTGRES or let scripts/services make one\n";
        return 1;
    }
    out << "server " << admin << (own ? " (a durable cluster of its own)" : "") << '\n';
    out << QStringLiteral("on %1 cores\n").arg(QThread::idealThreadCount());
    // What the hash chain costs: the same merges with and without their links.
    bool within = true;
    for (const bool same : {false, true}) {
        const double chained = Processes(admin, 2, 5466, same, QStringLiteral("direct"));
        const double unchained = Processes(admin, 2, 5466, same, QStringLiteral("nochain"));
        const double ratio = unchained > 0 ? chained / unchained : 0;
        out << QStringLiteral("  with the chain / without: %1 (target <= 1.30: %2)\n")
                   .arg(ratio, 0, 'f', 2)
                   .arg(ratio > 0 && ratio <= 1.3 ? QStringLiteral("ok") : QStringLiteral("OVER"));
        within = within && ratio > 0 && ratio <= 1.3;
    }
    out.flush();
    if (args.value(1) == u"merges")
        return within ? 0 : 2;
    for (const char* way : {"direct", "outbox"}) {
        Processes(admin, 2, 5466, false, QLatin1String(way));
        Processes(admin, 64, 483, false, QLatin1String(way));
    }
    Processes(admin, 2, 5466, true, QStringLiteral("direct"));
    Year(admin);
    PublishAway();
    return 0;
}
