#pragma once
#include <QString>

namespace platform {
class Files;
}

namespace records {

// The operator's choice of "快速下载" for the one-key download, kept in
// download.set in the program folder as the line "fast_download = yes" (or
// "no"); without the file, or with anything else in it, the window keeps
// the specified pause after every block.
inline constexpr char kDownloadSetName[] = "download.set";

bool ReadFastDownload(platform::Files& files, const QString& programFolder);
// Empty when written, else why not.
QString WriteFastDownload(platform::Files& files, const QString& programFolder, bool on);

}  // namespace records
