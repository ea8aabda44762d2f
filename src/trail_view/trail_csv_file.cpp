#include "trail_csv_file.h"

#include "writers/audit_csv.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>

namespace trail_view {

bool WriteTrailCsv(const QString& path, const QVector<archive::AuditEntry>& entries, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QSaveFile file(path);
    // Unbuffered, so that a write the disk cuts short (full, or over the size a
    // file may have) is seen here; through the buffer, Qt's flush at commit
    // lets such a shortened file replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const QByteArray csv = writers::AuditCsv(entries);
    if (const qint64 written = file.write(csv); written != csv.size())
        return fail(QCoreApplication::translate("trail_view", "只写入了 %1 字节，共 %2 字节（%3）")
                        .arg(std::max<qint64>(written, 0))
                        .arg(csv.size())
                        .arg(file.errorString()));
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

}  // namespace trail_view
