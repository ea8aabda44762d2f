/*
 * Lays out a header and rows as aligned text: one pass finds each column's width in terminal
 * columns, a second builds the lines with it, so all rows must be at hand before the first line is
 * made.
 */
#include "text_table.h"

#include <QVector>
#include <algorithm>

namespace cli {

qsizetype DisplayWidth(const QString& text)
{
    qsizetype width = 0;
    // UCS-4 joins surrogate pairs, so a character beyond U+FFFF is counted once and can match the
    // last range.
    for (const char32_t c : text.toUcs4()) {
        // East Asian wide and full-width characters take two columns of a terminal.
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
                          || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                          || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

QString TextTable(const QStringList& header, const QList<QStringList>& rows)
{
    QVector<qsizetype> widths(header.size());
    for (int c = 0; c < header.size(); ++c)
        widths[c] = DisplayWidth(header[c]);
    for (const QStringList& row : rows)
        for (int c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    const auto line = [&](const QStringList& cells) {
        QString text;
        for (int c = 0; c < cells.size(); ++c) {
            text += cells[c];
            // The last cell gets no padding. In a column 6 wide, a cell of 4 gets 6 + 2 - 4 = 4
            // blanks.
            if (c + 1 < cells.size())
                text += QString(widths[c] + 2 - DisplayWidth(cells[c]), u' ');
        }
        return text + u'\n';
    };
    QString text = line(header);
    for (const QStringList& row : rows)
        text += line(row);
    return text;
}

}  // namespace cli
