#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// Text files of the program are 8-bit GBK (code page 936) with CR LF lines.
QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);
// "line" + CR LF, in GBK.
QByteArray GbkLine(const QString& line);

}  // namespace platform
