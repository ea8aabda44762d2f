/*
 * Writes JSON results to a stream and formats times for machines and for people. The two PrintJson
 * overloads share one helper.
 */
#include "json_output.h"

#include <QJsonDocument>

namespace cli {
namespace {

void PrintDocument(QTextStream& out, const QJsonDocument& document)
{
    // Compact output has no line breaks of its own, so each document takes exactly one line, and
    // the flush lets a reader of the stream have it at once.
    out << QString::fromUtf8(document.toJson(QJsonDocument::Compact)) << '\n';
    out.flush();
}

}  // namespace

void PrintJson(QTextStream& out, const QJsonObject& object) { PrintDocument(out, QJsonDocument(object)); }

void PrintJson(QTextStream& out, const QJsonArray& array) { PrintDocument(out, QJsonDocument(array)); }

QString ComputerTimeJson(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

QString LoggerTimeJson(const QDateTime& reading)
{
    // The fields as read: taken as they stand, whatever zone the QDateTime carries.
    return QDateTime(reading.date(), reading.time()).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QString TextTime(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

}  // namespace cli
