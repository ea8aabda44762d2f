#pragma once
#include "command_options.h"
#include "station_end.h"

#include "records/download_core.h"
#include "records/page_file.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>

namespace archive {
class Archive;
class Destination;
}
namespace platform {
class Files;
}

namespace cli {

// What one station's download is run with besides the link.
struct DownloadPlan {
    DownloadOptions options;
    QString programFolder;
    QDateTime started;                 // {date} and {time} of the file names
    archive::Destination* destination = nullptr;  // where the records go; none: --no-archive
    archive::Archive* archive = nullptr;  // to read the points' names from; none while it cannot be reached
    QVector<int> kinds;                // ModSet.set's kinds, for the CSV's point names
    qint64 pageLimit = records::kDefaultPageLimit;  // files.set's: page.txt is kept aside above it
    std::function<bool()> stop;                           // Ctrl-C, asked before every block
    std::function<void(int block, int blocks)> progress;  // before block `block` (from 0) of `blocks`
    std::function<QString(const QByteArray&)> toStdout;   // where a file named "-" goes; empty when it went
};

// How one station's download ended.
struct StationDownload {
    int station = 0;
    std::optional<records::RecordInfo> info;
    int blocksRead = 0;
    QVector<int> failedBlocks;     // read wrong or not answered, after the tries
    bool stopped = false;          // Ctrl-C before the last block
    qint64 unreachable = 0;        // records beyond the last block a read can address
    int records = 0;               // decoded
    int leftOut = 0;               // decoded, but not whole or of a block read wrong: not merged
    std::optional<int> added;      // merged into the archive: new, already there, skipped
    int present = 0;
    int skipped = 0;
    QString xls;                   // written
    QString csv;
    bool cleared = false;          // the count read back after the clear is 0
    bool clearUnknown = false;     // the clear went out, but no count came back to show what it did
    QString notCleared;            // with --clear-after: why the memory was left as it was, or may have been
    QStringList problems;          // one sentence each, for stderr
    StationEnd end;
};

// The one-key download of one station through the download core, as the
// window runs it (page.txt takes every block read), then its records into
// the archive in one transaction, the workbook and the CSV, and with
// --clear-after the clearing of the record memory, only when every block was
// read without a fault, the logger took no record meanwhile and the
// archive's commit succeeded.
StationDownload DownloadStation(bus::Link& link, platform::Files& files, quint8 station, const DownloadPlan& plan);

}  // namespace cli
