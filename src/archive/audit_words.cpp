/*
 * Turns audit texts into codes that hold no language and back into sentences for showing.
 * AuditCode and AuditCodes build the stored form, a mark followed by compact JSON. AuditShown
 * takes it apart, finds each code's sentence in one table, translates it and puts the arguments
 * in. Text it can't resolve comes back exactly as stored, so showing an entry has no failure to
 * report.
 */
#include "audit_words.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <optional>

namespace archive {
namespace {

struct Wording {
    const char* code;
    const char* text;  // its arguments as %1, %2 ...
};

// Stored entries hold these codes, so renaming one leaves its older entries shown raw. The numbers
// name arguments by position, not by where they stand in the sentence:
// "records-of-station-at-site" shows its second argument first.
constexpr Wording kWordings[] = {
    {"records-of-station", QT_TRANSLATE_NOOP("audit", "站号 %1 的记录")},
    {"merge-counts", QT_TRANSLATE_NOOP("audit", "新增 %1，已有 %2，跳过 %3")},
    {"records-left-out", QT_TRANSLATE_NOOP("audit", "%1 条记录未存入")},
    {"merge", QT_TRANSLATE_NOOP("audit", "合并 %1")},
    {"merge-of-records", QT_TRANSLATE_NOOP("audit", "合并 %1，记录 %2 .. %3")},
    {"report-export", QT_TRANSLATE_NOOP("audit", "导出报告")},
    {"report-of-station", QT_TRANSLATE_NOOP("audit", "站号 %1 的报告，%2 .. %3")},
    {"report-signed", QT_TRANSLATE_NOOP("audit", "编制：%1（%2）；审核：%3（%4）")},
    {"records-of-station-at-site", QT_TRANSLATE_NOOP("audit", "站点“%2”站号 %1 的记录")},
    {"import-counts", QT_TRANSLATE_NOOP("audit", "读取 %1，新增 %2，已有 %3")},
    {"nothing-imported", QT_TRANSLATE_NOOP("audit", "未导入任何记录")},
    {"import-from-empty-chain", QT_TRANSLATE_NOOP("audit", "来自 %1（其数据链为空）")},
    {"import-from-chain", QT_TRANSLATE_NOOP("audit", "来自 %1（其数据链完整，%2 个链节，链头 %3）")},
    {"import-from-chain-before",
     QT_TRANSLATE_NOOP("audit", "来自 %1（其数据链完整，%2 个链节，链头 %3，%4 条记录存入于其数据链之前）")},
    {"import-merges", QT_TRANSLATE_NOOP("audit", "%1 次合并")},
    {"import-name-taken", QT_TRANSLATE_NOOP("audit", "采用其名称“%1”")},
    {"import-settings-taken", QT_TRANSLATE_NOOP("audit", "采用 %1 项测点设置")},
    {"import-serials-taken", QT_TRANSLATE_NOOP("audit", "采用 %1 个序列号事件，%2 个已有")},
    {"import-stopped", QT_TRANSLATE_NOOP("audit", "%1；中止前已读取 %2 条记录")},
};

constexpr char kMark = '@';

// %1 .. %9 replaced in one pass, so an argument holding "%2" stays as it is.
QString Fill(const QString& text, const QJsonArray& parts)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // parts[0] is the code, so %1 is parts[1] and "%0" stays as text. With
        // ["import-merges","3"] the size is 2: %1 becomes 3, while a %2 would be left standing.
        const qsizetype n = i + 1 < text.size() && text[i] == u'%' ? text[i + 1].digitValue() : -1;
        if (n >= 1 && n < parts.size()) {
            out += parts[n].toString();
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

QString AuditCode(const char* code, const QStringList& arguments)
{
    QJsonArray parts{QString::fromLatin1(code)};
    for (const QString& a : arguments)
        parts.append(a);
    return QChar::fromLatin1(kMark) + QString::fromUtf8(QJsonDocument(parts).toJson(QJsonDocument::Compact));
}

QString AuditCodes(const QStringList& codes)
{
    // Each code loses its mark and is parsed again, so the arrays nest as JSON instead of as
    // quoted strings.
    QJsonArray list;
    for (const QString& code : codes)
        list.append(QJsonDocument::fromJson(code.mid(1).toUtf8()).array());
    return QChar::fromLatin1(kMark) + QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

namespace {

std::optional<QString> Shown(const QJsonArray& parts)
{
    if (parts.isEmpty())
        return std::nullopt;
    const QString code = parts.first().toString();
    for (const Wording& w : kWordings)
        if (code == QLatin1String(w.code))
            return Fill(QCoreApplication::translate("audit", w.text), parts);
    return std::nullopt;  // a code of a later version: as stored, never guessed
}

}  // namespace

QString AuditShown(const QString& stored)
{
    if (!stored.startsWith(QChar::fromLatin1(kMark)) || stored.size() < 2 || stored[1] != u'[')
        return stored;
    const QJsonArray parts = QJsonDocument::fromJson(stored.mid(1).toUtf8()).array();
    // The first element tells the two forms apart: a string means one code, an array means a list
    // of them.
    if (parts.isEmpty() || !parts.first().isArray())
        return Shown(parts).value_or(stored);
    QStringList shown;
    for (const QJsonValue& part : parts) {
        const std::optional<QString> one = Shown(part.toArray());
        // One unknown code returns the whole field as stored, so no entry is shown with a part
        // missing.
        if (!one)
            return stored;
        shown << *one;
    }
    return shown.join(QCoreApplication::translate("audit", "；"));
}

}  // namespace archive
