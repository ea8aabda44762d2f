/*
 * Renders the filtered history as CSV text in memory, walking the sequence numbers upwards.
 */
#include "csv.h"

#include "history.h"
#include "row_text.h"

#include "platform/csv_text.h"

namespace traffic {

QByteArray HistoryCsv(const History& history, const OutcomeFilter& filter)
{
    QString text = platform::CsvRecord(ColumnTitles());
    for (qint64 seq = history.firstSeq(); seq < history.endSeq(); ++seq)
        if (const Entry& entry = history.entry(seq); filter.accepts(entry.outcome))
            text += platform::CsvRecord(RowTexts(entry));
    // The mark is put in front as raw bytes, outside the text that toUtf8 converts.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace traffic
