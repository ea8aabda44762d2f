#pragma once
#include <QByteArray>
#include <QString>

namespace panel {
struct Context;
}

namespace records {

// page.txt: every block read, one quoted line. data.txt: after every record
// read, the whole list of records so far as one quoted item. Both GBK with
// CR LF, appended, created when missing.
QByteArray QuotedLine(const QString& text);
// Appends to the file in the program folder. On failure the status line
// says why and the reason is returned; empty when the line was written.
QString AppendQuoted(panel::Context& ctx, const QString& fileName, const QString& text);

}  // namespace records
