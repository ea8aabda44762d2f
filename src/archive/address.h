#pragma once
#include <QString>

namespace archive {

// Where the archive lives: a file path for the embedded SQLite archive, the
// default; a postgresql:// URL names a server archive with the same schema.
struct Address {
    enum class Engine { Sqlite, Postgres };
    Engine engine = Engine::Sqlite;
    QString location;  // the absolute file path, or the URL as given
};

inline constexpr char kDefaultFileName[] = "archive.sqlite";

// "archive.sqlite" in the program folder.
QString DefaultArchivePath(const QString& programFolder);

// A postgresql:// (or postgres://) URL, or a file path; a relative path is
// taken from `folder`, an empty text is the default file in `folder`.
Address ParseAddress(const QString& text, const QString& folder);

}  // namespace archive
