// Calibration records: each kept with its audit entry in one transaction, the
// entry's text the one the hash chain covers.
#include "archive.h"
#include "audit_rows.h"
#include "rows.h"
#include "transaction.h"

#include <QSqlQuery>

namespace archive {

// Stores the audit entry first, then the calibration row that points to it, and commits only when
// both went in. Every failure before that returns its problem without reaching the commit.
Answer<CalibrationRecord> Archive::noteCalibration(const CalibrationRecord& record, const AuditEntry& entry)
{
    if (record.sensor.isEmpty() || !record.calibratedOn.isValid() || !record.dueOn.isValid() ||
        record.certificate.trimmed().isEmpty())
        return {{}, {Problem::Kind::BadInput, path_, QStringLiteral("a calibration needs its sensor, dates and certificate")}};
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {{}, transaction.problem()};
    // The caller's time, user, host, source and detail stay. The fields set below are overwritten
    // whatever the caller passed, so the entry always describes this record. Its new value must be
    // CalibrationText, because calibrations() compares each row with that text.
    AuditEntry audited = entry;
    audited.kind = AuditKind::Calibration;
    audited.station.reset();
    audited.target = QStringLiteral("calibration of sensor %1").arg(record.sensor);
    audited.oldValue.reset();
    audited.newValue = CalibrationText(record);
    audited.outcome = AuditOutcome::Done;
    // This has to come before the insert: the row's audit column needs the id given here.
    const Answer<AuditEntry> stored = storeAudit(c, audited);
    if (!stored.ok())
        return {{}, stored.problem};

    QSqlQuery insert(c.db);
    if (Problem p = Prepare(insert, c,
                            QStringLiteral("INSERT INTO calibrations (sensor, calibrated_on, due_on, certificate, "
                                           "correction, points, audit) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id"));
        !p.ok())
        return {{}, p};
    insert.addBindValue(record.sensor);
    // ISO dates such as 2024-01-10 sort as text in the order of the calendar, which the ORDER BY
    // in calibrations() relies on.
    insert.addBindValue(record.calibratedOn.toString(Qt::ISODate));
    insert.addBindValue(record.dueOn.toString(Qt::ISODate));
    insert.addBindValue(record.certificate);
    insert.addBindValue(CorrectionWord(record.correction));
    // The points are rounded to three decimals here and in the audit text alike: a reading of
    // 0.1204 is 0.120 in both, so rounding alone makes no mismatch when the row is read back. The
    // record returned to the caller keeps the unrounded values.
    insert.addBindValue(NotNull(PointsText(record.points)));  // none: no points checked
    insert.addBindValue(stored.value.id);
    if (Problem p = Exec(insert, c); !p.ok())
        return {{}, p};
    // RETURNING makes the insert yield a row, and the new id can be read only after stepping onto
    // it.
    if (!insert.next())
        return {{}, {Problem::Kind::Failed, path_, QStringLiteral("the calibration got no id")}};
    CalibrationRecord kept = record;
    kept.id = insert.value(0).toLongLong();
    // Ends the statement, which is still active after a single next(), before the transaction
    // commits.
    insert.finish();
    if (Problem p = transaction.commit(); !p.ok())
        return {{}, p};
    kept.audit = stored.value.id;
    kept.enteredAt = stored.value.at;
    kept.enteredBy = stored.value.user + u'@' + stored.value.host;
    kept.matchesTrail = true;
    return {kept, {}};
}

// An empty sensor lists the calibrations of all sensors. The left join keeps a calibration whose
// audit entry is not found; its new_value is then NULL, so the record is returned with
// matchesTrail false instead of vanishing from the list.
Answer<QVector<CalibrationRecord>> Archive::calibrations(const QString& sensor) const
{
    QString sql = QStringLiteral(
        "SELECT c.id, c.sensor, c.calibrated_on, c.due_on, c.certificate, c.correction, c.points, c.audit, "
        "a.at_ms, a.user_name, a.host, a.new_value FROM calibrations c LEFT JOIN audit_entries a ON a.id = c.audit");
    QVariantList values;
    if (!sensor.isEmpty()) {
        sql += QStringLiteral(" WHERE c.sensor = ?");
        values << sensor;
    }
    // Within a sensor the latest calibration comes last; of two on the same day, the one with the
    // higher id.
    sql += QStringLiteral(" ORDER BY c.sensor, c.calibrated_on, c.id");
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c, sql, values); !p.ok())
        return {{}, p};
    QVector<CalibrationRecord> records;
    while (query.next()) {
        CalibrationRecord r;
        r.id = query.value(0).toLongLong();
        r.sensor = query.value(1).toString();
        r.calibratedOn = QDate::fromString(query.value(2).toString(), Qt::ISODate);
        r.dueOn = QDate::fromString(query.value(3).toString(), Qt::ISODate);
        r.certificate = query.value(4).toString();
        // Both stay optional so that an unreadable word or point list is still known below. The
        // record falls back to no correction or no points, but matchesTrail turns false even if
        // the rebuilt text happened to agree.
        const std::optional<CorrectionKind> kind = CorrectionOfWord(query.value(5).toString());
        const std::optional<QVector<CheckedPoint>> points = PointsOfText(query.value(6).toString());
        r.correction = kind.value_or(CorrectionKind::None);
        r.points = points.value_or(QVector<CheckedPoint>{});
        r.audit = query.value(7).toLongLong();
        r.enteredAt = QDateTime::fromMSecsSinceEpoch(query.value(8).toLongLong());
        r.enteredBy = query.value(9).toString() + u'@' + query.value(10).toString();
        // A row that no longer says what its chained entry says is shown, marked, and never used to correct.
        r.matchesTrail = kind && points && !query.value(11).isNull() && query.value(11).toString() == CalibrationText(r);
        records.append(r);
    }
    return {records, {}};
}

}  // namespace archive
