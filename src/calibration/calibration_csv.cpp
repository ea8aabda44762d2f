/*
 * Turns the bytes of a CSV file into checked calibration records and a list of refusals. Rows
 * splits the decoded text into records, ReadCalibrationCsv finds the columns through the header,
 * and CheckEntry judges the rows after it. A fault in the quoting or the header ends the import
 * with no records, while a bad row costs only itself.
 */
#include "calibration_csv.h"

#include <array>

namespace calibration {

namespace {

// ReadCalibrationCsv fills its Entry by position, so this order must stay that of Entry's fields.
const std::array<QString, 6> kColumns = {QStringLiteral("sensor"),      QStringLiteral("calibrated_on"),
                                         QStringLiteral("due_on"),      QStringLiteral("certificate"),
                                         QStringLiteral("correction"), QStringLiteral("points")};

// The records of the text, each its fields and the line it starts on.
struct CsvRow {
    int line = 0;
    QStringList fields;
};

QVector<CsvRow> Rows(const QString& text, QString* problem)
{
    QVector<CsvRow> rows;
    CsvRow row{1, {}};
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    int line = 1;
    // A quoted field keeps its outer blanks, a bare one is trimmed.
    const auto endField = [&] {
        row.fields << (wasQuoted ? field : field.trimmed());
        field.clear();
        wasQuoted = false;
    };
    // A row of one empty field is a blank line and is dropped, as is the empty row left after a
    // final line break.
    const auto endRow = [&] {
        endField();
        if (!(row.fields.size() == 1 && row.fields[0].isEmpty()))
            rows.append(row);
        row = CsvRow{line, {}};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one. The second must be skipped, or it
            // would close the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;
        } else if (c == u'\n') {
            ++line;
            endRow();
        } else {
            field += c;
        }
    }
    if (quoted)
        *problem = QStringLiteral("line %1: a quoted field is not closed").arg(row.line);
    else
        endRow();
    return rows;
}

}  // namespace

QString CalibrationCsvHeader()
{
    QStringList names;
    for (const QString& c : kColumns)
        names << c;
    return names.join(u',');
}

CsvCalibrations ReadCalibrationCsv(const QByteArray& bytes)
{
    CsvCalibrations out;
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QString problem;
    const QVector<CsvRow> rows = Rows(QString::fromUtf8(body), &problem);
    // After an unclosed quote the row borders are unknown, so the rows read before it are dropped
    // too.
    if (!problem.isEmpty()) {
        out.refusals << problem;
        return out;
    }
    if (rows.isEmpty()) {
        out.refusals << QStringLiteral("the file holds no header line: %1").arg(CalibrationCsvHeader());
        return out;
    }
    std::array<qsizetype, 6> at{};
    // Names must match exactly, case included; of a repeated column the first counts.
    for (size_t k = 0; k < kColumns.size(); ++k) {
        at[k] = rows[0].fields.indexOf(kColumns[k]);
        if (at[k] < 0) {
            out.refusals << QStringLiteral("line %1: the header has no column %2 (it needs %3)")
                                .arg(rows[0].line)
                                .arg(kColumns[k], CalibrationCsvHeader());
            return out;
        }
    }
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList& f = rows[r].fields;
        // value() gives an empty string past the end, so a short row reaches CheckEntry with empty
        // fields.
        const Entry entry{f.value(at[0]), f.value(at[1]), f.value(at[2]), f.value(at[3]), f.value(at[4]), f.value(at[5])};
        const Checked checked = CheckEntry(entry);
        if (checked.record)
            out.records.append(*checked.record);
        else
            out.refusals << QStringLiteral("line %1: %2").arg(rows[r].line).arg(checked.refusal);
    }
    return out;
}

}  // namespace calibration
