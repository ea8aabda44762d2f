#include "text_table.h"

#include <QVector>
#include <algorithm>

namespace cli {

QString TextTable(const QStringList& header, const QList<QStringList>& rows)
{
    QVector<qsizetype> widths(header.size());
    for (int c = 0; c < header.size(); ++c)
        widths[c] = header[c].size();
    for (const QStringList& row : rows)
        for (int c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    const auto line = [&](const QStringList& cells) {
        QString text;
        for (int c = 0; c < cells.size(); ++c)
            text += c + 1 < cells.size() ? cells[c].leftJustified(widths[c] + 2) : cells[c];
        return text + u'\n';
    };
    QString text = line(header);
    for (const QStringList& row : rows)
        text += line(row);
    return text;
}

}  // namespace cli
