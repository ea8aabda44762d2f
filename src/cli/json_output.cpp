#include "json_output.h"

#include <QJsonDocument>

namespace cli {
namespace {

void PrintDocument(QTextStream& out, const QJsonDocument& document)
{
    out << QString::fromUtf8(document.toJson(QJsonDocument::Compact)) << '\n';
    out.flush();
}

}  // namespace

void PrintJson(QTextStream& out, const QJsonObject& object) { PrintDocument(out, QJsonDocument(object)); }

void PrintJson(QTextStream& out, const QJsonArray& array) { PrintDocument(out, QJsonDocument(array)); }

QString JsonTime(const QDateTime& time) { return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs); }

QString TextTime(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

}  // namespace cli
