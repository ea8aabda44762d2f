#pragma once
#include "arguments.h"
#include "common_settings.h"
#include "refusal.h"
#include "time_syntax.h"
#include "publish/settings.h"
#include "records/block_loop_core.h"

#include <QDateTime>
#include <optional>

namespace cli {

// Each command's own options, checked: what its operation core is called
// with, once per station.

struct ScanOptions {
    QVector<int> stations;  // in the order they are asked
    int waitMs = 0;         // per station
};

struct PollOptions {
    std::optional<int> points;  // registers to read; unset: the logger's point count (register 161)
    std::optional<int> count;   // polls per station; unset: until Ctrl-C
    int intervalMs = 1000;      // the window's initial 定时(ms)
    std::optional<publish::PublishSettings> mqtt;  // --mqtt over mqtt.set's settings: publish each value too
};

struct DownloadOptions {
    QString xls;      // file name pattern ({station}, {date}, {time}); empty: no workbook
    QString csv;      // likewise for the CSV
    QString archive;  // empty: the program folder's default archive
    bool noArchive = false;
    bool clearAfter = false;
    records::BlockPace pace = records::BlockPace::Paced();  // --block-pause-ms N: N ms after every block
};

struct ClockOptions {
    bool sync = false;
    std::optional<double> maxDriftSeconds;  // with sync: only over this drift
};

struct ParamOptions {
    int index = 0;             // a working parameter, device::ParameterRegister(index)
    std::optional<int> value;  // param set: 0..65535
};

struct ArchiveOptions {
    TimeRange range;  // archive export, stats and report
    std::optional<qint64> lastSeconds;  // --last: the range is this long and ends at each logger's last record
    QString archive;  // empty: the program folder's default archive
    QString file;     // export: the CSV; report: the PDF
    QString preparedBy;  // report: the names printed on its sign-off block (empty: a blank line)
    QString reviewedBy;
    std::optional<double> minCoverage;  // report: the share below which its first page warns, 0..1
    bool corrected = false;             // stats, report: values corrected by the sensors' calibrations
    qint64 link = 0;  // archive verify: the link whose digest is shown (0: none)
    QString digest;   // archive verify: what that link's digest must be (lower-case hex; empty: shown only)
    QString source;   // archive import: the archive to import from, as given; report verify: the file
    QString meaning;  // report --sign: "reviewed", "approved" or "responsible"; empty: not signed
};

// calibration add, list and import.
struct CalibrationOptions {
    QString archive;
    QString sensor;  // list: only this sensor's (canonical serial text); add: as typed
    QString date;
    QString due;
    QString certificate;
    QString correction = QStringLiteral("none");
    QString points;
    QString file;  // import
};
Checked<CalibrationOptions> ParseCalibrationOptions(const Invocation& inv);

Checked<ScanOptions> ParseScanOptions(const Invocation& inv, const CommonSettings& common);
Checked<PollOptions> ParsePollOptions(const Invocation& inv, const CommonSettings& common);
Checked<DownloadOptions> ParseDownloadOptions(const Invocation& inv, const CommonSettings& common, const QDateTime& now);
Checked<ClockOptions> ParseClockOptions(const Invocation& inv);
Checked<ParamOptions> ParseParamOptions(const Invocation& inv);
// `fileOption` is "csv" for archive export, "pdf" for report, empty otherwise.
Checked<ArchiveOptions> ParseArchiveOptions(const Invocation& inv, const CommonSettings& common, const QDateTime& now,
                                            const QString& fileOption);

}  // namespace cli
