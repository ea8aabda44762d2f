/*
 * Builds the CSV in memory by walking the history's sequence numbers from firstSeq() up to, but
 * not including, endSeq().
 */
#include "traffic_csv.h"

#include "csv_text.h"

#include "traffic/history.h"
#include "traffic/row_text.h"

namespace writers {

QByteArray HistoryCsv(const traffic::History& history, const traffic::OutcomeFilter& filter)
{
    QString text = CsvRecord(traffic::ColumnKeys());
    for (qint64 seq = history.firstSeq(); seq < history.endSeq(); ++seq)
        if (const traffic::Entry& entry = history.entry(seq); filter.accepts(entry.outcome))
            text += CsvRecord(traffic::RowTexts(entry));
    // The mark goes in front of the encoded bytes and lets spreadsheet programs recognise UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace writers
