#pragma once
// Real archive files in a temporary folder, and a plain second connection to
// look into them or change them behind the archive's back.
#include "archive/archive.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

namespace testing {

struct ArchiveFolder {
    QTemporaryDir dir;
    QDateTime clock = QDateTime(QDate(2025, 4, 2), QTime(9, 30), QTimeZone::utc());

    QString path() const { return dir.filePath(QStringLiteral("archive.sqlite")); }
    archive::Options options(const QString& site = {}) const
    {
        archive::Options o;
        o.site = site;
        o.busyTimeoutMs = 200;
        o.now = [this] { return clock; };
        return o;
    }
    archive::Opening open(const QString& site = {}) const { return archive::Archive::open(path(), options(site)); }
};

// A connection of its own to an SQLite file, closed with the object.
class RawConnection {
public:
    explicit RawConnection(const QString& path)
        : name_(QStringLiteral("raw-%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name_); }
    bool exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name_));
        return query.exec(sql);
    }
    // The first value of the first row, or an invalid variant.
    QVariant value(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name_));
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

private:
    QString name_;
};

}  // namespace testing
