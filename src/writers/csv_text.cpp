/*
 * Builds CSV text: CsvRecord passes each field through CsvField before joining, so commas inside a
 * field cannot split it.
 */
#include "csv_text.h"

namespace writers {

QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    // The inner quotes are doubled before the outer ones are added.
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

}  // namespace writers
