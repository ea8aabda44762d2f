#pragma once
// A writer run on a disk that fills: an older file is in a new folder, and
// the writer may make files there only up to `room` bytes. What the test
// looks at afterwards: whether the writer said it wrote, its reason, what
// the older file holds now and which files the folder holds.
#include "file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace testing {

inline const QByteArray kOlderFile("the export before\r\n");

struct FullDiskWrite {
    bool limited = false;  // the size limit could be set
    bool written = true;
    QString error;
    QByteArray after;   // the file's content after the write
    QStringList files;  // the folder's files, hidden ones too
};

inline FullDiskWrite WriteOnFullDisk(const QString& name, rlim_t room,
                                     const std::function<bool(const QString& path, QString* error)>& write)
{
    FullDiskWrite result;
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        QFile older(path);
        if (!older.open(QIODevice::WriteOnly) || older.write(kOlderFile) != kOlderFile.size())
            return result;
    }
    {
        const FileSizeLimit full(room);
        result.limited = full.ok();
        if (result.limited)
            result.written = write(path, &result.error);
    }
    QFile after(path);
    if (after.open(QIODevice::ReadOnly))
        result.after = after.readAll();
    result.files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    return result;
}

}  // namespace testing

// The writer refused, said plainly that the disk had no room, and left the
// older file as it was and nothing beside it.
#define VERIFY_OLDER_FILE_KEPT(result, name)                                                      \
    do {                                                                                          \
        QVERIFY((result).limited);                                                                \
        QVERIFY(!(result).written);                                                               \
        QVERIFY2((result).error.contains(QLatin1String("no space left on the disk, nothing was written")), \
                 qPrintable((result).error));                                                     \
        QCOMPARE((result).after, testing::kOlderFile);                                            \
        QCOMPARE((result).files, QStringList{QStringLiteral(name)});                              \
    } while (false)
