#include "csv.h"

#include "history.h"
#include "row_text.h"

namespace traffic {

QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvRecord(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& field : fields)
        out << CsvField(field);
    return out.join(u',') + QStringLiteral("\r\n");
}

QByteArray HistoryCsv(const History& history, const OutcomeFilter& filter)
{
    QString text = CsvRecord(ColumnTitles());
    for (qint64 seq = history.firstSeq(); seq < history.endSeq(); ++seq)
        if (const Entry& entry = history.entry(seq); filter.accepts(entry.outcome))
            text += CsvRecord(RowTexts(entry));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace traffic
