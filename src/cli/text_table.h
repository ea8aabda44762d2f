#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace cli {

// Columns padded to their widest cell, two blanks apart, header first.
QString TextTable(const QStringList& header, const QList<QStringList>& rows);

}  // namespace cli
