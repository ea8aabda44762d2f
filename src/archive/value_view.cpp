// record_values: one row per value, for dashboard tools that chart the
// archive without knowing its schema. The same view on both engines; the
// dialect spells how a word is read out of a record and how a clock reading
// becomes a time ({word}, {clock}).
#include "schema_steps.h"

#include "device/value_word.h"

namespace archive {

// Columns: site, station, name (the logger's, or NULL), point (1..64),
// caption (the point's, else its number, as the live grid captions it),
// unit (the point's, or NULL), stamp (logger clock seconds, the key: filter
// on it for speed), time (the logger clock's reading, no zone) and value (in
// the point's unit: the word by the logger's sign rule, records::SignedTenths,
// divided by 10; NULL for the no-sensor word from version 6 on). A record holds the points of its download; a short one
// has no rows for the points it lacks.
namespace {

// The view's query; `value` spells the value column from v.word.
QString ViewQuery(const QString& value)
{
    return QStringLiteral(
               "WITH points (point) AS (VALUES (1), (2), (3), (4), (5), (6), (7), (8), (9), (10), (11), (12), (13), (14), (15), (16), (17), (18), (19), (20), (21), (22), (23), (24), (25), (26), (27), (28), (29), (30), (31), (32), (33), (34), (35), (36), (37), (38), (39), (40), (41), (42), (43), (44), (45), (46), (47), (48), (49), (50), (51), (52), (53), (54), (55), (56), (57), (58), (59), (60), (61), (62), (63), (64)) "
               "SELECT v.site, v.station, v.name, v.point, v.caption, v.unit, v.stamp, {clock} AS time, ")
           + value
           + QStringLiteral(
               " AS value "
               "FROM (SELECT l.site, l.station, l.name, p.point, "
               "COALESCE(s.caption, CAST(p.point AS TEXT)) AS caption, s.unit, r.stamp, {word} AS word "
               "FROM records r "
               "JOIN loggers l ON l.id = r.logger "
               "JOIN points p ON p.point <= length(r.tenths) / 2 "
               "LEFT JOIN point_settings s ON s.logger = r.logger AND s.point = p.point) v");
}

// A high byte above 0x30 is negative: words from 0x3100 (12544) on.
const QString kSignedValue = QStringLiteral("(CASE WHEN v.word >= 12544 THEN v.word - 65536 ELSE v.word END) / 10.0");

}  // namespace

QStringList ValueViewStep() { return {QStringLiteral("CREATE VIEW record_values AS ") + ViewQuery(kSignedValue)}; }

QStringList NoSensorViewStep()
{
    // The same columns in the same order and types, so that PostgreSQL
    // replaces the view in place and a dashboard's grant stays.
    const QString value = QStringLiteral("CASE WHEN v.word = %1 THEN NULL ELSE %2 END").arg(device::kNoSensorWord).arg(kSignedValue);
    return {QStringLiteral("{drop_replaced_view}"),
            QStringLiteral("{replace_view} record_values AS ") + ViewQuery(value)};
}

}  // namespace archive
