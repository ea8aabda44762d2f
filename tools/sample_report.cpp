// sample-report: the PDF report of a week of a cold store (cold_store_week.h)
// as sample-report.pdf in the folder given, for the README's pictures of a
// report's first and last page. The week goes through a records archive of
// its own, with its sensors' serial reads and one audited write, so that the
// report shows the trail, the serials, the chain digest and the sign-off as
// an operator's does.
#include "cold_store_week.h"

#include "analysis/recording.h"
#include "archive/archive.h"
#include "writers/calibration_input.h"
#include "writers/pdf_report.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QDateTime kGeneratedAt(QDate(2024, 6, 10), QTime(9, 30));

// The recording interval set to five minutes on the week's first morning.
archive::AuditEntry IntervalWrite()
{
    archive::AuditEntry entry;
    entry.at = tools::kColdStoreStart.addSecs(8 * 3600 + 12 * 60);
    entry.user = QStringLiteral("operator");
    entry.host = QStringLiteral("cold-store-pc");
    entry.station = tools::kColdStoreStation;
    entry.kind = archive::AuditKind::Parameter;
    entry.target = QStringLiteral("working parameter 10, the recording interval (register 160)");
    entry.oldValue = QStringLiteral("600 (0x0258)");
    entry.oldValueReadAt = entry.at.addSecs(-40);
    entry.newValue = QStringLiteral("300 (0x012C)");
    entry.outcome = archive::AuditOutcome::Confirmed;
    entry.source = QStringLiteral("window");
    return entry;
}

bool Fail(const QString& what)
{
    std::fprintf(stderr, "sample-report: %s\n", qPrintable(what));
    return false;
}

bool WriteSample(const QString& path)
{
    using namespace analysis;
    QTemporaryDir folder;
    archive::Options options;
    options.site = QStringLiteral("cold-store");
    options.now = [] { return kGeneratedAt.addSecs(-600); };
    archive::Opening opening = archive::Archive::open(folder.filePath(QStringLiteral("archive.sqlite")), options);
    if (!opening.archive)
        return Fail(opening.problem.message());
    archive::Archive& store = *opening.archive;
    const archive::MergeResult merged = store.merge(tools::ColdStoreWeek(), QStringLiteral("示例"));
    if (!merged.ok())
        return Fail(merged.problem.message());
    if (!store.audit(IntervalWrite()).ok())
        return Fail(QStringLiteral("the audit entry was not stored"));
    for (const archive::SerialTableRead& read : tools::ColdStoreSerialReads())
        if (!store.noteSerialTable(read).ok())
            return Fail(QStringLiteral("the serial reads were not stored"));
    for (const archive::CalibrationRecord& record : tools::ColdStoreCalibrations())
        if (!store.noteCalibration(record, {}).ok())
            return Fail(QStringLiteral("the calibrations were not stored"));

    const Recording week = FromRecordSet(tools::ColdStoreWeek(), tools::ColdStorePoints(), tools::kColdStoreName);
    writers::ReportInput input =
        writers::PrepareReport(week, {week.times.first(), week.times.last()}, TemperatureScale::Celsius, kGeneratedAt);
    QVector<int> points;
    for (const PointInfo& point : tools::ColdStorePoints())
        points.append(point.number);
    const archive::Answer<archive::ReportTrail> trail = store.reportTrail(
        merged.logger, tools::kColdStoreStart, tools::kColdStoreStart.addDays(7).addSecs(-1), points);
    if (!trail.ok())
        return Fail(trail.problem.message());
    input.trail = trail.value;
    input.archivePath = QStringLiteral("D:/logger-tool/archive.sqlite");  // as on the operator's computer
    input.site = QStringLiteral("hall-3");
    writers::SetCalibrations(input, tools::ColdStoreCalibrations());
    input.signOff = writers::ReportSignOff(QStringLiteral("王工"), QStringLiteral("李主管"), kGeneratedAt);
    QString error;
    if (!writers::WritePdfReport(path, input, &error))
        return Fail(path + QStringLiteral(": ") + error);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: sample-report <folder>\n");
        return 2;
    }
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    return WriteSample(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("sample-report.pdf"))) ? 0 : 1;
}
