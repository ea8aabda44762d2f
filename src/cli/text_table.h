#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace cli {

// Columns padded to their widest cell, two blanks apart, header first.
// Chinese characters take two columns, as a terminal shows them.
QString TextTable(const QStringList& header, const QList<QStringList>& rows);

// The columns a text takes on a terminal.
qsizetype DisplayWidth(const QString& text);

}  // namespace cli
