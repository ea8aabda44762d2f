#pragma once
#include <QDateTime>
#include <QString>

namespace platform {
class Files;
}

namespace decoding {

// "12-25-18-5.xls": month, day, hour and minute without leading zeros, so
// exports within one minute go to the same file.
QString WorkbookFileName(const QDateTime& now);

// Creates every missing folder along DirName; false when the folder is not there afterwards.
bool CreateNewDirectory(platform::Files& files, const QString& DirName);

// The file an older export left before the workbook was written: one line
// of text at most, ended or not by a line break.
bool IsOneLineText(const QByteArray& bytes);

// "12-25-18-5 (1).xls", "12-25-18-5 (2).xls", ...: the first name beside path that is free.
QString FreeNameBeside(const platform::Files& files, const QString& path);

}  // namespace decoding
