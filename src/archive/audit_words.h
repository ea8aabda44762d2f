#pragma once
#include <QString>
#include <QStringList>

namespace archive {

// An audit entry's target, values, detail or source in a form that holds no
// language: "@" and a JSON array of a code and its arguments, e.g.
// @["records-of-station","2"]. The trail shows it in the language of the
// texts shown; what was stored before the codes, plain sentences, never
// begins so and is shown as stored. The hash chain covers the stored form.
QString AuditCode(const char* code, const QStringList& arguments = {});
// Several codes in one field, @[["a",...],["b",...]]: shown one after the
// other, each in the language shown. Takes what AuditCode made.
QString AuditCodes(const QStringList& codes);
QString AuditShown(const QString& stored);

}  // namespace archive
