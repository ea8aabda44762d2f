/*
 * Turns entries into the bytes the chain hashes and computes each link's digest. A form starts
 * with its kind, MergeForm, AuditForm or SerialsForm adds the fields in one fixed order, and
 * AddRecord or AddSerial append the child rows before the bytes go to LinkDigest. Swapping, adding
 * or dropping a field changes the digest of links already stored.
 */
#include "chain_form.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace archive {

void Form::length(qsizetype size)
{
    char be[4];
    qToBigEndian(quint32(size), be);
    data_.append(be, 4);
}

Form& Form::whole(qint64 value)
{
    char be[8];
    qToBigEndian(value, be);
    data_.append('I').append(be, 8);
    return *this;
}

Form& Form::whole(const std::optional<qint64>& value)
{
    if (!value) {
        data_.append('N');
        return *this;
    }
    return whole(*value);
}

// A null and an empty QString give the same bytes, 'T' and a zero length; only the optional
// overload writes 'N'. The text "audit" becomes 'T', 00 00 00 05 and its five letters, ten bytes.
Form& Form::text(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    data_.append('T');
    length(utf8.size());
    data_.append(utf8);
    return *this;
}

Form& Form::text(const std::optional<QString>& value)
{
    if (!value) {
        data_.append('N');
        return *this;
    }
    return text(*value);
}

Form& Form::bytes(const QByteArray& value)
{
    data_.append('B');
    length(value.size());
    data_.append(value);
    return *this;
}

// Takes the previous digest as 32 raw bytes, so callers decode the stored hex first.
QByteArray LinkDigest(const QByteArray& previous, const QByteArray& form)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(previous);
    hash.addData(form);
    return hash.result();
}

Form MergeForm(const MergeContent& m)
{
    Form form(QStringLiteral("merge"));
    form.whole(m.id).whole(m.mergedAtMs).whole(m.logger).text(m.site).whole(m.loggerStation).whole(m.station);
    form.whole(m.added).whole(m.present).whole(m.skipped).whole(m.first).whole(m.last).text(m.command);
    return form;
}

void AddRecord(Form& form, qint64 stamp, int pointCount, const QByteArray& valueWords)
{
    form.whole(stamp).whole(pointCount).bytes(valueWords);
}

Form AuditForm(const AuditRow& r)
{
    Form form(QStringLiteral("audit"));
    form.whole(r.id).whole(r.atMs).whole(r.wall).text(r.user).text(r.host).text(r.site).whole(r.logger).whole(r.station);
    form.text(r.kind).text(r.target).text(r.oldValue).whole(r.oldReadMs).text(r.newValue).text(r.outcome);
    form.text(r.detail).text(r.source);
    // Entries made before accounts existed end at the source: their digests stay as they were.
    if (r.account)
        form.text(*r.account);
    return form;
}

// The count goes in ahead of the serials, so it must be known before AddSerial is first called.
Form SerialsForm(const SerialsContent& s)
{
    Form form(QStringLiteral("serials"));
    form.whole(s.id).whole(s.atMs).whole(s.wall).whole(s.logger).text(s.site).whole(s.station).whole(s.channel);
    form.text(s.how).whole(s.echoed ? 1 : 0).whole(s.audit).text(s.source).whole(s.count);
    return form;
}

void AddSerial(Form& form, int position, const QString& serialText) { form.whole(position).text(serialText); }

}  // namespace archive
