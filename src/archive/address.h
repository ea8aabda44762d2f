#pragma once
#include <QString>

namespace archive {

// The parts of a server archive's URL,
//   postgresql://[user@]host[:port]/dbname[?sslmode=MODE]
// each checked against a strict pattern, so that nothing of the address can
// reach the connection's options but these parts. The password is never part
// of it: libpq takes it from ~/.pgpass (PGPASSFILE), the service file
// (PGSERVICE) or PGPASSWORD.
struct ServerAddress {
    QString user;      // empty: libpq's default (PGUSER, else the login name)
    QString host;      // a host name, an IPv4 or IPv6 address, or the folder of the server's Unix socket
    int port = 5432;
    QString database;
    QString sslmode;   // disable, allow, prefer, require, verify-ca or verify-full; empty: libpq's default
    bool operator==(const ServerAddress&) const = default;
};

// Where the archive lives: a file path for the embedded SQLite archive, the
// default; a postgresql:// URL names a server archive with the same schema.
struct Address {
    enum class Engine { Sqlite, Postgres };
    Engine engine = Engine::Sqlite;
    QString location;      // the absolute file path, or the URL as given (a password in it masked)
    ServerAddress server;  // Postgres: the URL's parts
    QString refused;       // Postgres: why the URL cannot be used; empty when it can

    bool usable() const { return refused.isEmpty(); }
};

inline constexpr char kDefaultFileName[] = "archive.sqlite";

// "archive.sqlite" in the program folder.
QString DefaultArchivePath(const QString& programFolder);

// A postgresql:// (or postgres://) URL, or a file path; a relative path is
// taken from `folder`, an empty text is the default file in `folder`.
Address ParseAddress(const QString& text, const QString& folder);

// Whether the text names a server archive (before any check of its parts).
bool IsServerAddress(const QString& text);

}  // namespace archive
