/*
 * Turns audit entries into one CSV text, a header line and then a line per entry in the order
 * given. Free text passes through Text first and then through CsvRecord, so the apostrophe against
 * formulas ends up inside any quotes. The text is gathered as a QString and becomes UTF-8 once, at
 * the end.
 */
#include "audit_csv.h"

#include "csv_text.h"

#include "archive/audit_words.h"

#include <QStringList>
#include <QTimeZone>

namespace writers {
namespace {

// Looks at the first character alone: "=1+1" becomes "'=1+1", while "a=1" stays as it is.
QString Text(const QString& text)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && kFormulaStarts.contains(text.front()))
        return u'\'' + text;
    return text;
}

QString Local(const QDateTime& at)
{
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QString Utc(const QDateTime& at)
{
    return at.isValid() ? at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")) : QString();
}

}  // namespace

QByteArray AuditCsv(const QVector<archive::AuditEntry>& entries)
{
    // The order here must match the fields of each entry's line below, 16 in both.
    const QStringList header = {
        QStringLiteral("entry"),    QStringLiteral("time"),   QStringLiteral("time (UTC)"),
        QStringLiteral("user"),     QStringLiteral("host"),   QStringLiteral("site"),
        QStringLiteral("station"),  QStringLiteral("kind"),   QStringLiteral("target"),
        QStringLiteral("old value (last read)"), QStringLiteral("old value read at"), QStringLiteral("new value"),
        QStringLiteral("outcome"),  QStringLiteral("detail"), QStringLiteral("source"),
        QStringLiteral("digest"),
    };
    QString text;
    const auto line = [&text](const QStringList& fields) { text += CsvRecord(fields); };
    line(header);
    for (const archive::AuditEntry& e : entries) {
        // A missing station or old value leaves its field empty, so the later columns keep their
        // places.
        line({QString::number(e.id), Local(e.at), Utc(e.at), Text(e.user), Text(e.host), Text(e.site),
              e.station ? QString::number(*e.station) : QString(), KindWord(e.kind), Text(archive::AuditShown(e.target)),
              e.oldValue ? Text(*e.oldValue) : QString(), Local(e.oldValueReadAt), Text(archive::AuditShown(e.newValue)),
              OutcomeWord(e.outcome), Text(archive::AuditShown(e.detail)), Text(archive::AuditShown(e.source)), e.digest});
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace writers
