#pragma once
// The test server of scripts/test (scripts/services): its URL comes in
// LOGGER_TEST_POSTGRES; each test makes databases of its own on it.
#include "../support/test_servers.h"

#include "archive/address.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QtTest>

namespace testing {

// The engine an archive test runs on: SQLite files, or the test server when
// CTest runs its "_postgres" twin (LOGGER_ARCHIVE_ENGINE=postgres).
enum class Engine { Sqlite, Postgres };
inline Engine TestEngine()
{
    return qEnvironmentVariable("LOGGER_ARCHIVE_ENGINE") == QLatin1String("postgres") ? Engine::Postgres : Engine::Sqlite;
}

inline QString TestServerUrl() { return qEnvironmentVariable("LOGGER_TEST_POSTGRES"); }

// In initTestCase of an archive test: the server when it runs on that engine.
#define REQUIRE_TEST_ENGINE()                                        \
    do {                                                             \
        if (testing::TestEngine() == testing::Engine::Postgres)      \
            REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");             \
    } while (false)

// The URL of database `name` on the server of `parts`.
inline QString ServerUrl(const archive::ServerAddress& parts, const QString& name)
{
    QString host = parts.host;
    host.replace(u'/', QLatin1String("%2F"));
    const QString user = parts.user.isEmpty() ? QString() : parts.user + u'@';
    // Not through arg(): the host's "%2F" would be taken for a marker.
    return QStringLiteral("postgresql://") + user + host + u':' + QString::number(parts.port) + u'/' + name;
}

// A QPSQL connection named `name` to the database of `url`, not yet open.
inline QSqlDatabase ConnectServer(const QString& name, const QString& url)
{
    const archive::Address address = archive::ParseAddress(url, {});
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(address.server.host);
    db.setPort(address.server.port);
    db.setUserName(address.server.user);
    db.setDatabaseName(address.server.database);
    return db;
}

// Runs statements on the database of `url` as the server's superuser; the
// first failure is answered, empty when all ran.
inline QString RunOnServer(const QString& url, const QStringList& statements)
{
    static QAtomicInteger<quint64> counter;
    const QString name = QStringLiteral("admin-%1").arg(counter.fetchAndAddRelaxed(1));
    QString failure;
    {
        QSqlDatabase db = ConnectServer(name, url);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            for (const QString& statement : statements) {
                QSqlQuery query(db);
                if (!query.exec(statement)) {
                    failure = statement + QStringLiteral(": ") + query.lastError().text();
                    break;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return failure;
}

// An empty database of its own on the test server, dropped with the object
// (and with it whatever still connects to it).
class ServerDatabase {
public:
    ServerDatabase()
    {
        static QAtomicInteger<quint64> counter;
        name_ = QStringLiteral("archive_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
        const archive::Address base = archive::ParseAddress(TestServerUrl(), {});
        url_ = ServerUrl(base.server, name_);
        error_ = RunOnServer(TestServerUrl(), {QStringLiteral("CREATE DATABASE %1").arg(name_)});
        if (!error_.isEmpty())
            qWarning() << "test database" << name_ << error_;
    }
    ~ServerDatabase() { RunOnServer(TestServerUrl(), {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_)}); }
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    const QString& url() const { return url_; }
    const QString& name() const { return name_; }
    const QString& error() const { return error_; }

private:
    QString name_;
    QString url_;
    QString error_;
};

}  // namespace testing
