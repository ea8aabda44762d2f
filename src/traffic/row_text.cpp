/*
 * Turns history entries into the text that the table, the clipboard and the CSV export show.
 * CellText formats one cell, RowTexts gathers the cells of an entry in column order, and
 * RowsAsText joins such rows into lines. Titles come from one list of literals, taken either
 * translated or as written. The loops cast 0 to kColumnCount - 1 to Column, so the count must
 * match the enum, whose order becomes the column order.
 */
#include "row_text.h"

#include "outcomes.h"

#include "bus/hex.h"

#include <QCoreApplication>

namespace traffic {

namespace {

// The titles as written, which the CSV file keeps as its column keys
// whatever the window's language.
const char* ColumnSource(Column column)
{
    // QT_TRANSLATE_NOOP marks a literal for the translation tools and leaves it unchanged;
    // ColumnTitle looks it up at run time, which works only while both use the same context.
    switch (column) {
    case Column::Time: return QT_TRANSLATE_NOOP("traffic", "时间");
    case Column::Station: return QT_TRANSLATE_NOOP("traffic", "站号");
    case Column::Function: return QT_TRANSLATE_NOOP("traffic", "功能码");
    case Column::Request: return QT_TRANSLATE_NOOP("traffic", "请求");
    case Column::Reply: return QT_TRANSLATE_NOOP("traffic", "应答");
    case Column::Outcome: return QT_TRANSLATE_NOOP("traffic", "结果");
    case Column::Duration: return QT_TRANSLATE_NOOP("traffic", "耗时(ms)");
    }
    return "";
}

}  // namespace

QString ColumnTitle(Column column) { return QCoreApplication::translate("traffic", ColumnSource(column)); }

QStringList ColumnTitles()
{
    QStringList titles;
    for (int c = 0; c < kColumnCount; ++c)
        titles << ColumnTitle(Column(c));
    return titles;
}

QStringList ColumnKeys()
{
    QStringList keys;
    for (int c = 0; c < kColumnCount; ++c)
        keys << QString::fromUtf8(ColumnSource(Column(c)));
    return keys;
}

// mid(1) drops the first character of ShowHex's text; an empty text simply stays empty.
QString HexText(const QByteArray& bytes) { return bus::ShowHex(bytes).mid(1); }

QString OutcomeText(const Entry& entry)
{
    // Entry's default of -1 stands for no exception code; 0 and above go into the wording.
    if (entry.exceptionCode >= 0)
        return device::OutcomeWord(entry.outcome, entry.exceptionCode);
    return device::OutcomeWord(entry.outcome);
}

QString CellText(const Entry& entry, Column column)
{
    switch (column) {
    case Column::Time: return entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case Column::Station: return QString::number(entry.station);
    case Column::Function: return QStringLiteral("0x") + bus::FormatHex(entry.function);
    case Column::Request: return HexText(entry.request);
    case Column::Reply: return HexText(entry.reply);
    case Column::Outcome: return OutcomeText(entry);
    case Column::Duration: return QString::number(entry.durationMs);
    }
    return {};
}

QStringList RowTexts(const Entry& entry)
{
    QStringList cells;
    for (int c = 0; c < kColumnCount; ++c)
        cells << CellText(entry, Column(c));
    return cells;
}

QString RowsAsText(const QList<const Entry*>& entries)
{
    QString text;
    // Each line ends with a newline, the last one included, and no entries give an empty text.
    for (const Entry* entry : entries)
        text += RowTexts(*entry).join(u'\t') + u'\n';
    return text;
}

}  // namespace traffic
