#pragma once
#include <QByteArray>
#include <QString>

namespace platform {
class Files;
}

namespace records {

// page.txt: every block read, one quoted line. data.txt: after every record
// read, the whole list of records so far as one quoted item. Both GBK with
// CR LF, appended, created when missing.
QByteArray QuotedLine(const QString& text);
// Appends one quoted line to the file at path: the reason when it could
// not, empty when the line was written.
QString AppendQuotedLine(platform::Files& files, const QString& path, const QString& text);

}  // namespace records
